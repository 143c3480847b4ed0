// The program's modal message box: the application title as its caption, the text on one line,
// one "OK" button that is both the default and the cancel button (Enter, Escape, a click on it
// and the title bar's close all close the box), sized to fit and centred on the screen. A plain
// message has no icon and makes no sound; an error shows the error icon.
#pragma once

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
};

// Shows `text` in a plain message box and waits until the user closes it.
void ShowMessage(const QString &text);
