#include "TEdit.h"

#include "AnswerBox.h"

#include "Accessibility.h"
#include "Announcements.h"
#include "ClipboardText.h"
#include "FaceMetrics.h"
#include "FontFitting.h"
#include "MemoryShortage.h"
#include "QtTexts.h"
#include "TextBoundaries.h"
#include "TextView.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>

#include <cstdlib>
#include <new>
#include <optional>
#include <utility>

namespace {

// Room between the sunken frame and the text, left and right.
constexpr int kHorizontalMargin = 2;
// How much of the text around the caret an input method sees.
constexpr qsizetype kSurrounding = 256;

// The selected text offered as the X11 primary selection. It is read from the box only when
// another program asks for it, so that selecting with Shift+arrows in a huge text copies
// nothing; before the text changes under it, it takes a copy of what was selected.
class PrimarySelection : public QMimeData
{
public:
    PrimarySelection(const TEdit *edit, qsizetype start, qsizetype end)
        : m_edit(edit), m_start(start), m_end(end)
    {
    }

    void settle()
    {
        if (m_edit) {
            m_text = read();
            m_edit = nullptr;
        }
    }

    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString &mimeType) const override
    {
        return mimeType == QLatin1String("text/plain");
    }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType) const override
    {
        if (mimeType != QLatin1String("text/plain"))
            return {};
        return m_edit ? read() : m_text;
    }

private:
    QString read() const { return m_edit->text().mid(m_start, m_end - m_start); }

    QPointer<const TEdit> m_edit;
    qsizetype m_start;
    qsizetype m_end;
    QString m_text;
};

enum class KeyAction {
    None, Swallow, Undo, Redo, Copy, Cut, Paste, SelectAll, DeleteWordBackward,
    DeleteWordForward, DeleteBackward, DeleteForward, Left, Right, WordLeft, WordRight, Home,
    End, Type,
};

// Whether a key's text is typed into the box, as a line edit takes it: formatting characters
// (joiners, direction marks) always, even with Ctrl held, as some layouts send them; otherwise,
// without Ctrl, printable text, private-use characters and letters beyond the 16-bit range.
bool typesText(const QString &text, bool ctrl)
{
    if (text.isEmpty())
        return false;
    const char32_t first = text.at(0).isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate()
        ? QChar::surrogateToUcs4(text.at(0), text.at(1))
        : text.at(0).unicode();
    const QChar::Category category = QChar::category(first);
    if (category == QChar::Other_Format)
        return true;
    if (ctrl)
        return false;
    return QChar::isPrint(first) || category == QChar::Other_PrivateUse || first > 0xffff;
}

KeyAction keyAction(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const bool alt = mods & (Qt::AltModifier | Qt::MetaModifier);
    const int key = event->key();

    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
        return KeyAction::Swallow;
    if (event->matches(QKeySequence::Undo))
        return KeyAction::Undo;
    if (event->matches(QKeySequence::Redo) || (ctrl && !alt && key == Qt::Key_Y && !shift)
        || (ctrl && shift && !alt && key == Qt::Key_Z))
        return KeyAction::Redo;
    if (event->matches(QKeySequence::Copy) || (ctrl && !shift && !alt && key == Qt::Key_Insert))
        return KeyAction::Copy;
    if (event->matches(QKeySequence::Cut) || (shift && !ctrl && !alt && key == Qt::Key_Delete))
        return KeyAction::Cut;
    if (event->matches(QKeySequence::Paste) || (shift && !ctrl && !alt && key == Qt::Key_Insert))
        return KeyAction::Paste;
    if (event->matches(QKeySequence::SelectAll))
        return KeyAction::SelectAll;
    if (alt)
        return KeyAction::None;
    switch (key) {
    case Qt::Key_Backspace:
        return ctrl ? KeyAction::DeleteWordBackward : KeyAction::DeleteBackward;
    case Qt::Key_Delete:
        return ctrl ? KeyAction::DeleteWordForward : KeyAction::DeleteForward;
    case Qt::Key_Left:
        return ctrl ? KeyAction::WordLeft : KeyAction::Left;
    case Qt::Key_Right:
        return ctrl ? KeyAction::WordRight : KeyAction::Right;
    case Qt::Key_Home:
        return KeyAction::Home;
    case Qt::Key_End:
        return KeyAction::End;
    default:
        break;
    }
    return typesText(event->text(), ctrl) ? KeyAction::Type : KeyAction::None;
}

// The sunken frame, as the style both draws it and places the text within it.
QStyleOptionFrame frameOption(const QWidget *edit)
{
    QStyleOptionFrame panel;
    panel.initFrom(edit);
    panel.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, edit);
    return panel;
}

QString menuText(const char *text, QKeySequence::StandardKey key)
{
    QString label = QtTexts::translate("QLineEdit", text);
    if (QGuiApplication::styleHints()->showShortcutsInContextMenus())
        label += QLatin1Char('\t') + QtTexts::shortcut(QKeySequence(key));
    return label;
}

} // namespace

TEdit::TEdit(QWidget *parent)
    : TControl(parent), m_view(std::make_unique<TextView>(m_editor.text(), m_editor.longRun()))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_editor.onAboutToChangeText = [this] {
        if (auto *primary = static_cast<PrimarySelection *>(m_primary.data()))
            primary->settle();
    };
    m_editor.onTextChanged = [this](const LineEditor::Change &change) { textChanged(change); };
    m_editor.onCursorChanged = [this] { cursorChanged(); };
    m_view->setFont(font());
    m_view->setWidth(textArea().width());
    fitHeight();
}

TEdit::~TEdit()
{
    // The clipboard may outlive the box: what it offers must no longer point here.
    if (auto *primary = static_cast<PrimarySelection *>(m_primary.data()))
        primary->settle();
    m_editor.onTextChanged = nullptr;
    m_editor.onCursorChanged = nullptr;
    m_editor.onAboutToChangeText = nullptr;
}

void TEdit::setText(const QString &text)
{
    // Text set from outside takes the place of everything, also of what would have been pasted.
    m_pastes.clear();
    m_editor.setText(text);
}

void TEdit::insert(const QString &text)
{
    m_editor.insert(text);
}

void TEdit::clear()
{
    m_editor.selectAll();
    m_editor.removeSelection();
}

int TEdit::selectionStart() const
{
    return m_editor.hasSelection() ? int(m_editor.selectionStart()) : -1;
}

int TEdit::selectionLength() const
{
    return int(m_editor.selectionEnd() - m_editor.selectionStart());
}

void TEdit::undo()
{
    m_editor.undo();
}

void TEdit::redo()
{
    m_editor.redo();
}

void TEdit::cut()
{
    if (!m_editor.hasSelection())
        return;
    copy();
    m_editor.removeSelection();
}

void TEdit::copy() const
{
    if (m_editor.hasSelection())
        QGuiApplication::clipboard()->setText(m_editor.selectedText());
}

void TEdit::paste()
{
    askPaste(false);
}

void TEdit::pasteSelection()
{
    askPaste(true);
}

void TEdit::askPaste(bool primary)
{
    const PendingPastes::Ticket ticket = m_pastes.ask(m_editor.selectionStart(),
                                                      m_editor.selectionEnd());
    ClipboardText::read(primary ? ClipboardText::Source::Selection : ClipboardText::Source::Clipboard,
                        [self = QPointer<TEdit>(this), ticket, primary](const std::optional<QString> &text) {
                            if (self)
                                self->pasteAnswered(ticket, text, primary);
                        });
}

void TEdit::pasteAnswered(PendingPastes::Ticket ticket, const std::optional<QString> &text,
                          bool primary)
{
    // Empty text replaces a selection from the clipboard, as in a line edit; from the primary
    // selection it does nothing.
    if (text && text->isEmpty() && primary)
        m_pastes.answer(ticket, std::nullopt);
    else
        m_pastes.answer(ticket, text);
    while (const std::optional<PendingPastes::Ready> paste = m_pastes.takeReady())
        putPaste(*paste);
}

void TEdit::putPaste(const PendingPastes::Ready &paste)
{
    if (paste.text.isEmpty() && paste.start == paste.end)
        return;
    // The caret and the anchor as they would be had the paste come when asked for: before the
    // paste they stay, within or at either end of what it replaces they go to its end, after it
    // they move with the text.
    const auto carried = [&](qsizetype place) {
        if (place < paste.start)
            return place;
        if (place <= paste.end)
            return paste.start + paste.text.size();
        return place - (paste.end - paste.start) + paste.text.size();
    };
    const qsizetype anchor = carried(m_editor.anchor());
    const qsizetype cursor = carried(m_editor.cursor());
    m_putting = true;
    try {
        m_editor.setSelection(paste.start, paste.end);
        m_editor.insert(paste.text);
    } catch (const std::bad_alloc &) {
        // The text may be half changed: there is no going on from here.
        MemoryShortage::end();
    }
    m_putting = false;
    m_editor.setSelection(anchor, cursor);
}

int TEdit::autoHeight() const
{
    return core::answerBoxHeight(FaceMetrics::lineHeight(font()));
}

void TEdit::fitHeight()
{
    if (FontFitting::postpone(this, [this] { fitHeight(); }))
        return;
    const int height = autoHeight();
    if (this->height() != height)
        resize(width(), height);
}

QRect TEdit::textArea() const
{
    const QStyleOptionFrame panel = frameOption(this);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    return r.adjusted(kHorizontalMargin, 0, -kHorizontalMargin, 0);
}

const TextView &TEdit::view() const
{
    if (m_viewDirty) {
        m_viewDirty = false;
        m_view->follow(m_editor.cursor());
    }
    return *m_view;
}

QPointF TEdit::textOrigin() const
{
    const QRect area = textArea();
    const int lineHeight = FaceMetrics::lineHeight(font());
    return QPointF(area.left(), area.top() + (area.height() - lineHeight + 1) / 2);
}

QRect TEdit::caretRect() const
{
    const QPointF origin = textOrigin();
    const qreal x = view().caretX();
    return QRect(qRound(origin.x() + x) - 1, int(origin.y()), 3, FaceMetrics::lineHeight(font()));
}

QRect TEdit::characterRect(qsizetype position) const
{
    const TextView &shown = view();
    qreal left = 0, right = 0;
    if (!shown.xOf(position, &left))
        return {};
    if (!shown.xOf(TextBoundaries::nextGrapheme(m_editor.text(), position, m_editor.longRun()), &right))
        right = left;
    const QPointF origin = textOrigin();
    const QRectF r(origin.x() + std::min(left, right), origin.y(), std::abs(right - left),
                   FaceMetrics::lineHeight(font()));
    return r.toAlignedRect().intersected(textArea());
}

qsizetype TEdit::positionAt(const QPoint &point) const
{
    return view().positionAt(point.x() - textOrigin().x());
}

void TEdit::scrollTo(qsizetype position)
{
    view();
    m_view->scrollTo(position);
    update();
}

QSize TEdit::sizeHint() const
{
    const QFontMetrics fm(font());
    return QSize(fm.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * kHorizontalMargin + 4,
                 autoHeight());
}

QSize TEdit::minimumSizeHint() const
{
    return QSize(2 * kHorizontalMargin + 8, autoHeight());
}

bool TEdit::showsSelection() const
{
    return hasFocus() && isActiveWindow();
}

void TEdit::restartBlinking()
{
    if (!hasFocus() || !isActiveWindow()) {
        stopBlinking();
        return;
    }
    m_caretOn = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (flash >= 2)
        m_blink.start(flash / 2, this);
    else
        m_blink.stop();
}

void TEdit::stopBlinking()
{
    m_blink.stop();
    m_caretOn = false;
}

void TEdit::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_blink.timerId()) {
        m_caretOn = !m_caretOn;
        // Only the caret's few pixels are drawn again, from the slice already laid out.
        update(caretRect());
    } else if (event->timerId() == m_tripleClick.timerId()) {
        m_tripleClick.stop();
    }
    QWidget::timerEvent(event);
}

void TEdit::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    MemoryShortage::requireActive(p);
    QStyleOptionFrame panel = frameOption(this);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    panel.features = QStyleOptionFrame::None;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);

    // An empty box with no caret shows only its frame: its line is laid out when there is
    // something to place on it.
    const bool caret = m_caretOn && hasFocus();
    if (m_editor.text().isEmpty() && m_preedit.isEmpty() && !caret)
        return;

    // Letters cut by the edges may show in the margins, up to the frame.
    const QRect area = textArea().adjusted(-kHorizontalMargin, 0, kHorizontalMargin, 0);
    p.setClipRect(area, Qt::IntersectClip);
    p.setFont(font());
    const TextView &shown = view();
    const QPointF origin = textOrigin();
    const bool selection = showsSelection();
    shown.draw(p, origin, area, selection ? m_editor.selectionStart() : 0,
               selection ? m_editor.selectionEnd() : 0, palette());
    if (caret) {
        p.setPen(palette().color(QPalette::Text));
        shown.drawCaret(p, origin);
    }
}

void TEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_view->setWidth(textArea().width());
    m_viewDirty = true;
    fitHeight();
}

void TEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_view->setFont(font());
        m_viewDirty = true;
        fitHeight();
        update();
    } else if (event->type() == QEvent::StyleChange) {
        m_view->setWidth(textArea().width());
        m_viewDirty = true;
    }
    QWidget::changeEvent(event);
}

bool TEdit::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // Keys the box uses itself are not taken away by shortcuts; the others (Alt+F4...) are.
        auto *key = static_cast<QKeyEvent *>(event);
        if (keyAction(key) != KeyAction::None) {
            key->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void TEdit::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    const qsizetype keptAnchor = std::exchange(m_keptAnchor, -1);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::PopupFocusReason:
        break;
    case Qt::ActiveWindowFocusReason:
        // Back in an active window: the selection it had before shows again.
        if (keptAnchor >= 0)
            m_editor.setSelection(keptAnchor, m_keptCursor);
        break;
    default:
        m_editor.selectAll();
        break;
    }
    restartBlinking();
    update();
}

void TEdit::focusOutEvent(QFocusEvent *event)
{
    // While the window is inactive no selection shows; it comes back with the window.
    if (event->reason() == Qt::ActiveWindowFocusReason && m_editor.hasSelection()) {
        m_keptAnchor = m_editor.anchor();
        m_keptCursor = m_editor.cursor();
        m_editor.deselect();
    }
    if (event->reason() != Qt::PopupFocusReason)
        m_editor.closeUndoStep();
    stopBlinking();
    update();
    QWidget::focusOutEvent(event);
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    const KeyAction action = keyAction(event);
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (action) {
    case KeyAction::None:
        // Tab with Ctrl, Up, Down, F-keys...: for the page and the form.
        event->ignore();
        return;
    case KeyAction::Swallow:
        break;
    case KeyAction::Undo:
        m_editor.undo();
        break;
    case KeyAction::Redo:
        m_editor.redo();
        break;
    case KeyAction::Copy:
        copy();
        break;
    case KeyAction::Cut:
        cut();
        break;
    case KeyAction::Paste:
        paste();
        break;
    case KeyAction::SelectAll:
        m_editor.selectAll();
        offerPrimarySelection();
        break;
    case KeyAction::DeleteWordBackward:
        m_editor.deleteWordBackward();
        break;
    case KeyAction::DeleteWordForward:
        m_editor.deleteWordForward();
        break;
    case KeyAction::DeleteBackward:
        m_editor.deleteBackward();
        break;
    case KeyAction::DeleteForward:
        m_editor.deleteForward();
        break;
    case KeyAction::Left:
    case KeyAction::Right:
        // In a right-to-left text the arrows step the other way through it, so that the caret
        // moves as they point; there, as in a line edit, a selection does not collapse to one
        // of its ends but goes, and the caret steps on from where it is.
        if (m_rightToLeft && !shift)
            m_editor.deselect();
        m_editor.stepGrapheme((action == KeyAction::Right) != m_rightToLeft, shift);
        break;
    case KeyAction::WordLeft:
    case KeyAction::WordRight:
        m_editor.stepWord((action == KeyAction::WordRight) != m_rightToLeft, shift);
        break;
    case KeyAction::Home:
        m_editor.home(shift);
        break;
    case KeyAction::End:
        m_editor.end(shift);
        break;
    case KeyAction::Type:
        m_editor.type(event->text());
        break;
    }
    if (shift && action >= KeyAction::Left && action <= KeyAction::End)
        offerPrimarySelection();
    event->accept();
}

void TEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const qsizetype cursor = m_editor.cursor();
    if (event->replacementLength() > 0 || event->replacementStart() != 0) {
        const qsizetype from = std::clamp<qsizetype>(cursor + event->replacementStart(), 0,
                                                     m_editor.size());
        m_editor.setSelection(from, from + event->replacementLength());
    }
    if (!event->commitString().isEmpty())
        m_editor.type(event->commitString());
    else if (event->replacementLength() > 0)
        m_editor.removeSelection();

    m_preedit = event->preeditString();
    m_preeditCursor = int(m_preedit.size());
    for (const QInputMethodEvent::Attribute &a : event->attributes()) {
        if (a.type == QInputMethodEvent::Cursor)
            m_preeditCursor = a.start;
        else if (a.type == QInputMethodEvent::Selection && m_preedit.isEmpty())
            m_editor.setSelection(a.start, a.start + a.length);
    }
    m_view->setPreedit(m_preedit, m_editor.cursor(), m_preeditCursor);
    m_viewDirty = true;
    update();
    event->accept();
}

QVariant TEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const qsizetype cursor = m_editor.cursor();
    const qsizetype from = std::max<qsizetype>(cursor - kSurrounding, 0);
    const qsizetype to = std::min(cursor + kSurrounding, m_editor.size());
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled();
    case Qt::ImCursorRectangle:
        return caretRect();
    case Qt::ImAnchorRectangle: {
        const QRect r = characterRect(m_editor.anchor());
        return r.isValid() ? r : caretRect();
    }
    case Qt::ImFont:
        return font();
    case Qt::ImAbsolutePosition:
        return int(cursor);
    case Qt::ImCursorPosition:
        return int(cursor - from);
    case Qt::ImAnchorPosition:
        return int(std::clamp(m_editor.anchor(), from, to) - from);
    case Qt::ImSurroundingText:
        return m_editor.text().mid(from, to - from);
    case Qt::ImTextBeforeCursor:
        return m_editor.text().mid(from, cursor - from);
    case Qt::ImTextAfterCursor:
        return m_editor.text().mid(cursor, to - cursor);
    case Qt::ImCurrentSelection:
        return m_editor.selectedText();
    case Qt::ImMaximumTextLength:
        return QVariant();
    case Qt::ImHints:
        return int(inputMethodHints());
    case Qt::ImReadOnly:
        return false;
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void TEdit::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    if (event->button() == Qt::LeftButton && m_tripleClick.isActive()
        && (at - m_tripleClickAt).manhattanLength() < QApplication::startDragDistance()) {
        m_editor.selectAll();
        offerPrimarySelection();
        return;
    }
    const bool extend = event->button() == Qt::LeftButton
        && (event->modifiers() & Qt::ShiftModifier);
    m_editor.moveCursor(positionAt(at), extend);
    m_dragging = event->button() == Qt::LeftButton;
    m_draggedWord = {-1, -1};
}

void TEdit::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = event->position().toPoint();
    qsizetype position = positionAt(at);
    // Past either edge the text scrolls on, one letter per move.
    const TextView &shown = view();
    const QRect area = textArea();
    // Right to left, the text's start is past the right edge.
    const bool pastStart = m_rightToLeft ? at.x() > area.right() : at.x() < area.left();
    const bool pastEnd = m_rightToLeft ? at.x() < area.left() : at.x() > area.right();
    if (pastStart && position <= shown.sliceStart() && position > 0)
        position = TextBoundaries::previousGrapheme(m_editor.text(), position, m_editor.longRun());
    else if (pastEnd && position >= shown.sliceEnd())
        position = TextBoundaries::nextGrapheme(m_editor.text(), position, m_editor.longRun());
    if (m_draggedWord.first >= 0)
        selectWordsTo(position);
    else
        m_editor.moveCursor(position, true);
}

void TEdit::selectWordsTo(qsizetype position)
{
    // From the double-clicked word to the whole word under the pointer, either way.
    const auto [wordStart, wordEnd] = m_draggedWord;
    const auto [start, end] = TextBoundaries::wordAt(m_editor.text(), position);
    if (position < wordStart)
        m_editor.setSelection(wordEnd, start);
    else if (position > wordEnd)
        m_editor.setSelection(wordStart, end);
    else
        m_editor.setSelection(wordStart, wordEnd);
}

void TEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = false;
        m_draggedWord = {-1, -1};
        offerPrimarySelection();
    } else if (event->button() == Qt::MiddleButton) {
        pasteSelection();
    }
}

void TEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const auto [start, end] = TextBoundaries::wordAt(m_editor.text(),
                                                     positionAt(event->position().toPoint()));
    m_editor.setSelection(start, end);
    m_tripleClick.start(QApplication::doubleClickInterval(), this);
    m_tripleClickAt = event->position().toPoint();
    // A drag that goes on from here extends the selection by whole words.
    m_dragging = true;
    m_draggedWord = {start, end};
    offerPrimarySelection();
}

QMenu *TEdit::createContextMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool selected = m_editor.hasSelection();
    QAction *action = menu->addAction(menuText("&Undo", QKeySequence::Undo), this, &TEdit::undo);
    action->setEnabled(m_editor.canUndo());
    action = menu->addAction(menuText("&Redo", QKeySequence::Redo), this, &TEdit::redo);
    action->setEnabled(m_editor.canRedo());
    menu->addSeparator();
    action = menu->addAction(menuText("Cu&t", QKeySequence::Cut), this, &TEdit::cut);
    action->setEnabled(selected);
    action = menu->addAction(menuText("&Copy", QKeySequence::Copy), this, &TEdit::copy);
    action->setEnabled(selected);
    action = menu->addAction(menuText("&Paste", QKeySequence::Paste), this, &TEdit::paste);
    action->setEnabled(ClipboardText::mayHaveText(ClipboardText::Source::Clipboard));
    action = menu->addAction(QtTexts::translate("QLineEdit", "Delete"), this,
                             [this] { m_editor.removeSelection(); });
    action->setEnabled(selected);
    menu->addSeparator();
    action = menu->addAction(menuText("Select All", QKeySequence::SelectAll), this, [this] {
        m_editor.selectAll();
        offerPrimarySelection();
    });
    action->setEnabled(m_editor.size() > 0
                       && (m_editor.selectionStart() > 0 || m_editor.selectionEnd() < m_editor.size()));
    return menu;
}

void TEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TEdit::offerPrimarySelection()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!m_editor.hasSelection() || !clipboard->supportsSelection())
        return;
    auto *primary = new PrimarySelection(this, m_editor.selectionStart(), m_editor.selectionEnd());
    m_primary = primary;
    clipboard->setMimeData(primary, QClipboard::Selection);
}

void TEdit::textChanged(const LineEditor::Change &change)
{
    m_pastes.textChanged(change.position, change.removed.size(), change.inserted.size(), m_putting);
    m_view->textChanged(change.position, change.removed.size(), change.inserted.size());
    m_rightToLeft = m_editor.text().isRightToLeft();
    m_view->setRightToLeft(m_rightToLeft);
    m_viewDirty = true;
    update();
    if (Accessibility::listened())
        Announcements::textChanged(this, change.position, change.removed, change.inserted);
}

void TEdit::cursorChanged()
{
    m_viewDirty = true;
    restartBlinking();
    update();
    const qsizetype start = m_editor.selectionStart();
    const qsizetype end = m_editor.selectionEnd();
    if (Accessibility::listened()) {
        if (start != m_reportedStart || end != m_reportedEnd)
            Announcements::selectionChanged(this, start, end, m_editor.cursor());
        if (m_editor.cursor() != m_reportedCursor)
            Announcements::cursorMoved(this, m_editor.cursor());
    }
    m_reportedCursor = m_editor.cursor();
    m_reportedStart = start;
    m_reportedEnd = end;
}
