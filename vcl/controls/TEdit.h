// A single-line answer box: sunken border, no limit on the length of its text, and the whole
// text selected whenever the focus arrives by keyboard (a click only places the caret).
// The selection shows only while the box has the focus, also when the window loses it for a while.
// Enter and Esc are swallowed here, so they press nothing anywhere else. Its height is one line of
// its font plus 8 pixels, whatever geometry it is given; its width and place stay as set.
//
// The editing itself is LineEditor's, over the whole text. The box lays out only the slice of the
// text around what shows (TextView), so that typing, caret moves and the caret's blinking cost
// the same in a text of a million characters as in a short one.
#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <utility>

#include "LineEditor.h"
#include "PendingPastes.h"
#include "TControl.h"

class QMenu;
class QMimeData;
class TextView;

class TEdit : public TControl<QWidget, QPalette::Text>
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText USER true)

public:
    explicit TEdit(QWidget *parent = nullptr);
    ~TEdit() override;

    // The whole text, exactly as typed or pasted.
    String Text() const { return fromQString(m_editor.text()); }
    void SetText(const String &text) { setText(toQString(text)); }
    QString text() const { return m_editor.text(); }
    void setText(const QString &text);
    // Puts `text` in place of the selection, as typing or pasting would.
    void insert(const QString &text);
    void clear();

    int cursorPosition() const { return int(m_editor.cursor()); }
    void setCursorPosition(int position) { m_editor.moveCursor(position); }
    bool hasSelectedText() const { return m_editor.hasSelection(); }
    QString selectedText() const { return m_editor.selectedText(); }
    // -1 when nothing is selected.
    int selectionStart() const;
    int selectionLength() const;
    void setSelection(int start, int length) { m_editor.setSelection(start, start + length); }
    void selectAll() { m_editor.selectAll(); }
    void deselect() { m_editor.deselect(); }
    void home(bool select) { m_editor.home(select); }
    void end(bool select) { m_editor.end(select); }

    void undo();
    void redo();
    void cut();
    void copy() const;
    // Pastes the clipboard's text, or the primary selection's, once it comes: the box goes on
    // meanwhile, and a paste that never comes changes nothing. Each paste goes where the caret
    // or the selection was when it was asked for, carried along by the edits made while it
    // waits, and in the order they were asked for.
    void paste();
    void pasteSelection();

    // The editing logic, for the accessibility interface.
    LineEditor &editor() { return m_editor; }
    const LineEditor &editor() const { return m_editor; }
    // Where the text at `position` shows, in the box's coordinates; empty when it is scrolled
    // out of sight.
    QRect characterRect(qsizetype position) const;
    // The text position nearest to `point` (in the box's coordinates).
    qsizetype positionAt(const QPoint &point) const;
    // Scrolls so that `position` shows.
    void scrollTo(qsizetype position);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Keys that the box acts on itself; the rest go on to the page and the form.
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void textChanged(const LineEditor::Change &change);
    // A paste of the clipboard's text (or the primary selection's), asked for now.
    void askPaste(bool primary);
    void pasteAnswered(PendingPastes::Ticket ticket, const std::optional<QString> &text,
                       bool primary);
    void putPaste(const PendingPastes::Ready &paste);
    void cursorChanged();
    // Offers the selection as the X11 primary selection, read only when someone asks.
    void offerPrimarySelection();
    QRect textArea() const;
    // The top-left of the text's line: its left edge and the top of the centred line.
    QPointF textOrigin() const;
    QRect caretRect() const;
    // The laid-out slice, brought up to date with the caret first.
    const TextView &view() const;
    int autoHeight() const;
    // The height always follows the font, whatever geometry someone sets from outside.
    void fitHeight();
    // In a drag that began with a double click: selects whole words from that word to `position`.
    void selectWordsTo(qsizetype position);
    void restartBlinking();
    void stopBlinking();
    bool showsSelection() const;
    QMenu *createContextMenu();

    LineEditor m_editor;
    PendingPastes m_pastes;
    // Whether the change of the text being made is a paste's.
    bool m_putting = false;
    std::unique_ptr<TextView> m_view;
    mutable bool m_viewDirty = true;
    QBasicTimer m_blink;
    QBasicTimer m_tripleClick;
    QPoint m_tripleClickAt;
    bool m_caretOn = false;
    bool m_dragging = false;
    // Whether the text reads right to left: its first letter of a strong direction does.
    bool m_rightToLeft = false;
    // The word that a double click selected, while the drag after it goes on; else -1, -1.
    std::pair<qsizetype, qsizetype> m_draggedWord{-1, -1};
    // The selection put away while the window is inactive: anchor and caret, or -1.
    qsizetype m_keptAnchor = -1;
    qsizetype m_keptCursor = 0;
    // The input method's text being composed, shown at the caret but not yet part of the text.
    QString m_preedit;
    int m_preeditCursor = 0;
    QPointer<QMimeData> m_primary;
    // The caret and selection last announced to accessibility clients.
    qsizetype m_reportedCursor = 0;
    qsizetype m_reportedStart = 0;
    qsizetype m_reportedEnd = 0;
};
