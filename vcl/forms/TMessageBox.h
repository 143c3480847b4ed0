// The program's modal message box: the application title as its caption, the text on one line,
// one "OK" button that is both the default and the cancel button (Enter, Escape, a click on it
// and the title bar's close all close the box). A plain message has no icon and makes no sound;
// an error shows the error icon.
//
// The box is sized to fit its text and its button, and at least wide enough for its caption to
// show in full beside the window manager's buttons. It opens with its frame, the window
// manager's included, centred on the screen.
#pragma once

#include "String.h"

#include <QMessageBox>
#include <QString>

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

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fitCaption();
    void centreOnScreen();
};

// Shows `text` in a plain message box and waits until the user closes it.
void ShowMessage(const QString &text);
void ShowMessage(const String &text);
