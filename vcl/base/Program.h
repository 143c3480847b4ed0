// What the controls and forms may know of the running program: its title and its main window.
// The application object says both; until it does, the title is worked out from the program
// file's name and there is no main window.
//
// The title is the program file's name without its folder, cut before its first ".", with every
// character after the first in lower case: "QUIZ.EXE" gives "Quiz", "rebus" stays "rebus".
#pragma once

#include <QString>

class QWidget;

namespace Program {

QString title();
void setTitle(const QString &title);
QString titleFromFileName(const QString &path);

QWidget *mainWindow();
void setMainWindow(QWidget *window);

} // namespace Program
