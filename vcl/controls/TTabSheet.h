// One page of a TPageControl: a plain panel in the button-face colour with a caption that the
// page control shows on the page's button.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QKeyEvent;
class TPageControl;

class TTabSheet : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)

public:
    // Created with a TPageControl as its parent, the sheet becomes that control's last page.
    explicit TTabSheet(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    TPageControl *pageControl() const;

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
