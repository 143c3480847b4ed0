// A page control in the flat-button style: one row of flat page buttons along the top, the
// active one drawn pressed, and below it the page area, which the active TTabSheet fills. There
// are no tabs and no frame. The control itself takes the focus for its row of buttons.
//
// Switching pages, by a click on a page button or by Ctrl+Tab, moves a focus that was on a control
// of the page being left to the first control of the new page, its whole text selected; a focus
// on the row stays there.
//
// Pages are the TTabSheet children, in the order in which they were created. Form descriptions
// set the font with the standard `font` property plus FontHeight (character height in pixels,
// negative or positive) and FontColor (the colour of the captions).
//
// A page, TTabSheet, is a plain panel in the button-face colour with a caption that the page
// control shows on the page's button.
#pragma once

#include "TControl.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QKeyEvent;
class TPageControl;

class TTabSheet : public TControl<QWidget>
{
    Q_OBJECT

public:
    // Created with a TPageControl as its parent, the sheet becomes that control's last page.
    explicit TTabSheet(QWidget *parent = nullptr);

    String Caption() const { return fromQString(m_caption); }
    void SetCaption(const String &caption) { SetCaption(toQString(caption)); }
    void SetCaption(const QString &caption);
    QString caption() const { return m_caption; }

    TPageControl *PageControl() const;

    // The controls on this page that Tab stops at, in focus-chain order.
    QList<QWidget *> tabControls() const;
    // Gives the focus to the page's first tab stop; false when it has none.
    bool focusFirstControl(Qt::FocusReason reason);
    // Moves the focus from `from` to the next (or previous) tab stop of this page, wrapping
    // round at either end; false when `from` is not one of them.
    bool focusNeighbour(QWidget *from, bool forward);
    // The same for the page that holds `control`, if any.
    static bool moveFocusFrom(QWidget *control, bool forward);
    // The keys that a push button on a page answers itself: Enter clicks it, as Space does,
    // and the arrow keys go round the controls of its page. True when the key was used.
    static bool buttonKey(QAbstractButton *button, QKeyEvent *event);

private:
    QString m_caption;
};

class TPageControl : public TControl<QWidget>
{
    Q_OBJECT

public:
    explicit TPageControl(QWidget *parent = nullptr);

    int PageCount() const { return int(m_pages.size()); }
    TTabSheet *Pages(int index) const;
    int indexOf(const TTabSheet *page) const;

    TTabSheet *ActivePage() const { return Pages(m_active); }
    int ActivePageIndex() const { return m_active; }
    void SetActivePageIndex(int index);
    void SetActivePage(TTabSheet *page);
    // Ctrl+Tab and Ctrl+Shift+Tab: the next or previous page, wrapping round.
    void SelectNextPage(bool forward);
    // What a left click on the button of page `index` does; accessibility clients select a
    // page through this too.
    void clickPageButton(int index);

    // The captions' colour is the control's own: its pages and their controls do not take it.
    void SetFont(const TFont &font);
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &color);

    // Geometry, in the control's own coordinates.
    QRect pageArea() const;
    QRect buttonRect(int index) const;
    int pageAt(const QPoint &pos) const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void childEvent(QChildEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    friend class TTabSheet;
    void insertPage(TTabSheet *page);
    void pageCaptionChanged();
    // Whether the window's focus is on a control of `page`, also while the window is inactive.
    bool focusOnPage(const TTabSheet *page) const;

    // The buttons and the page area follow the font and the captions. They are worked out when
    // next needed, not at each change, so that building a form measures only the final font.
    void invalidateLayout();
    void ensureLayout() const;
    void layoutPages();

    QList<TTabSheet *> m_pages;
    mutable QList<QRect> m_buttons;
    mutable bool m_layoutValid = false;
    int m_active = -1;
    // A page asked for before it was added (form descriptions set properties before children).
    int m_wanted = -1;
    mutable int m_rowHeight = 0;
    QColor m_fontColor;
};
