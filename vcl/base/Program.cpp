#include "Program.h"

#include "FileTitle.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QWidget>

#include <unistd.h>

namespace {

QString programTitle;
QPointer<QWidget> programWindow;

} // namespace

QString Program::title()
{
    return programTitle.isNull() ? fileTitle() : programTitle;
}

void Program::setTitle(const QString &title)
{
    programTitle = title;
}

namespace {

std::u16string lowered(std::u16string_view text)
{
    const QString lower = QString::fromUtf16(text.data(), qsizetype(text.size())).toLower();
    return {reinterpret_cast<const char16_t *>(lower.utf16()), std::size_t(lower.size())};
}

// The program file's name as the system holds it: its bytes, which need not be UTF-8.
QByteArray programFileName()
{
    QByteArray path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), std::size_t(path.size()));
    if (length > 0 && length < path.size())
        return path.left(length);
    return QFile::encodeName(QCoreApplication::applicationFilePath());
}

} // namespace

QString Program::titleFromFileName(const QByteArray &path)
{
    const std::u16string title =
        core::titleFromFileName(core::decodeFileName({path.constData(), std::size_t(path.size())}), lowered);
    return QString::fromUtf16(title.data(), qsizetype(title.size()));
}

QString Program::fileTitle()
{
    return titleFromFileName(programFileName());
}

QWidget *Program::mainWindow()
{
    return programWindow;
}

void Program::setMainWindow(QWidget *window)
{
    programWindow = window;
}
