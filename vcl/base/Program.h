// What the controls and forms may know of the running program: its title and its main window.
// The application object says both; until it does, the title is worked out from the program
// file's name and there is no main window.
//
// The title is worked out by the rule of vcl/core/FileTitle.h, from the file name's bytes as
// the system holds them, with Qt's case mapping.
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace Program {

QString title();
void setTitle(const QString &title);
QString titleFromFileName(const QByteArray &path);
// The title of the running program's own file.
QString fileTitle();

QWidget *mainWindow();
void setMainWindow(QWidget *window);

} // namespace Program
