#include "Program.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

namespace {

QString programTitle;
QPointer<QWidget> programWindow;

} // namespace

QString Program::title()
{
    return programTitle.isNull() ? titleFromFileName(QCoreApplication::applicationFilePath())
                                 : programTitle;
}

void Program::setTitle(const QString &title)
{
    programTitle = title;
}

QString Program::titleFromFileName(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

QWidget *Program::mainWindow()
{
    return programWindow;
}

void Program::setMainWindow(QWidget *window)
{
    programWindow = window;
}
