// The program's modal message box: the application title as its caption, the text on one line,
// one "OK" button that is both the default and the cancel button (Enter, Escape, a click on it
// and the title bar's close all close the box). A plain message has no icon and makes no sound;
// an error shows the error icon.
//
// The box is sized to fit its text and its button, and at least wide enough for its caption to
// show in full beside the window manager's buttons. It opens with its frame, the window
// manager's included, centred on the screen. Where Qt would draw its title bar (on Wayland
// without the compositor's), the box draws its own frame and caption bar instead, with a close
// button only.
#pragma once

#include "String.h"

#include <QMargins>
#include <QMessageBox>
#include <QString>
#include <QTimer>

class CaptionBar;
class QWindow;

class TMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    enum Kind { Plain, Error };

    explicit TMessageBox(const QString &text, Kind kind = Plain, QWidget *parent = nullptr);

    // Shows a box and returns once the user has closed it.
    static void Execute(const QString &text, Kind kind = Plain);

    // The least width that leaves room in a title bar for the caption and the window manager's
    // buttons.
    int captionWidth() const;

    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Minimised on its own, the box would leave the blocked main window with nothing to show:
    // it comes back at once, as it does from a maximised or full-screen state.
    void changeEvent(QEvent *event) override;

private:
    void drawOwnFrame();
    void fitCaption();
    void centreOnScreen(const QMargins &frame);
    // A window manager that does not say its frame beforehand writes it once it manages the box:
    // the box is centred again with it, and later boxes start with it.
    void watchFrame();
    // While the box is open the keyboard stays with it: a window that it blocks and that takes
    // the keyboard (a click on the main window) hands it back.
    void keepKeyboard(QWindow *focus);
    // What Qt does not tell a Wayland compositor of the box: that it is modal, and an empty title.
    void describeToCompositor();

    static constexpr int ownBorder = 3;
    CaptionBar *m_captionBar = nullptr; // the box's own title bar, where it draws one
    QMargins m_frame;
    QTimer m_frameWatch;
    int m_frameLooks = 0;
    bool m_markedModal = false;
    static QMargins s_learnedFrame;
};

// Shows `text` in a plain message box and waits until the user closes it.
void ShowMessage(const QString &text);
void ShowMessage(const String &text);
