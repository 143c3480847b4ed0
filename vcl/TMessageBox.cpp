/*
 * ShowMessage goes through Execute, which builds the box on the stack and blocks in exec until the
 * user closes it.
 */
#include "TMessageBox.h"

#include "TApplication.h"

#include <QPushButton>

TMessageBox::TMessageBox(const QString &text, Kind kind, QWidget *parent)
    : QMessageBox(parent)
{
    // A fixed dialog frame: a title and a close button, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // While there is no Application object the caption comes from the executable's file name, so
    // an early message still has a title.
    setWindowTitle(Application ? Application->Title()
                               : TApplication::titleFromFileName(QCoreApplication::applicationFilePath()));
    setIcon(kind == Error ? QMessageBox::Critical : QMessageBox::NoIcon);
    // With plain text Qt does not look for markup, so "<b>" appears as typed.
    setTextFormat(Qt::PlainText);
    setText(text);
    QPushButton *ok = addButton(QMessageBox::Ok);
    setDefaultButton(ok);
    setEscapeButton(ok);
}

void TMessageBox::Execute(const QString &text, Kind kind)
{
    TMessageBox box(text, kind);
    box.exec();
}

void ShowMessage(const QString &text)
{
    TMessageBox::Execute(text);
}
