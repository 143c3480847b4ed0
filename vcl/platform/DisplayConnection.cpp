#include "DisplayConnection.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <unistd.h>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
    bool passOn;
};

// Qt's threads may report too while the application object is made.
std::mutex lock;
QList<HeldMessage> *held = nullptr;
QtMessageHandler previous = nullptr;
QByteArray programName;
int errorOutput = STDERR_FILENO;

// Why a plugin's library did not load Qt says only in its debug messages: those are let through
// to the holding, and dropped afterwards unless asked for.
constexpr char libraryCategory[] = "qt.core.library";
QLoggingCategory::CategoryFilter previousFilter = nullptr;
std::atomic<bool> libraryDebugAdded{false};

void filter(QLoggingCategory *category)
{
    if (previousFilter)
        previousFilter(category);
    if (std::strcmp(category->categoryName(), libraryCategory) == 0 && !category->isDebugEnabled()) {
        category->setEnabled(QtDebugMsg, true);
        libraryDebugAdded = true;
    }
}

bool asked(QtMsgType type, const char *category)
{
    return !(libraryDebugAdded && type == QtDebugMsg && category &&
             std::strcmp(category, libraryCategory) == 0);
}

QString quoted(const QByteArray &value)
{
    return QLatin1Char('"') + QString::fromLocal8Bit(value) + QLatin1Char('"');
}

// Why the platform `name`, which is there, did not start.
QString notStarted(const QString &name)
{
    if (name == QLatin1String("xcb")) {
        if (!qEnvironmentVariableIsSet("DISPLAY"))
            return QStringLiteral("DISPLAY is not set");
        const QByteArray display = qgetenv("DISPLAY");
        if (display.isEmpty())
            return QStringLiteral("DISPLAY is empty");
        return QStringLiteral("no connection to the X display %1").arg(quoted(display));
    }
    if (name.startsWith(QLatin1String("wayland"))) {
        QByteArray display = qgetenv("WAYLAND_DISPLAY");
        if (display.isEmpty())
            display = "wayland-0";
        return QStringLiteral("no connection to the Wayland display %1").arg(quoted(display));
    }
    return QStringLiteral("the display platform \"%1\" did not start").arg(name);
}

// What went wrong, from the messages Qt gave before `fatal`.
QString reason(const QList<HeldMessage> &messages, const QString &fatal)
{
    static const QRegularExpression plugin(
        QStringLiteral("^Could not (find|load) the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression available(QStringLiteral("Available platform plugins are: ([^\\n]*)\\."));
    QStringList reasons;
    for (const HeldMessage &message : messages) {
        const QRegularExpressionMatch match = plugin.match(message.text);
        if (!match.hasMatch())
            continue;
        const QString name = match.captured(2);
        if (match.captured(1) == QLatin1String("load")) {
            reasons.append(notStarted(name));
            continue;
        }
        QString missing = QStringLiteral("there is no display platform \"%1\"").arg(name);
        const QRegularExpressionMatch list = available.match(fatal);
        if (list.hasMatch())
            missing += QStringLiteral(" (there are: %1)").arg(list.captured(1));
        reasons.append(missing);
    }
    reasons.removeDuplicates();
    if (reasons.isEmpty())
        reasons.append(fatal.section(QLatin1Char('\n'), 0, 0));
    return reasons.join(QStringLiteral("; "));
}

// Whether what Qt said before it gave up tells of memory running out, as a platform plugin, or
// a library it needs, that could not be mapped into the address space.
bool memoryRanOut(const QList<HeldMessage> &messages)
{
    static const QLatin1String signs[] = {QLatin1String("failed to map segment"),
                                          QLatin1String("cannot allocate memory"),
                                          QLatin1String("out of memory")};
    for (const HeldMessage &message : messages) {
        for (const QLatin1String &sign : signs) {
            if (message.text.contains(sign, Qt::CaseInsensitive))
                return true;
        }
    }
    return false;
}

const char *orNull(const QByteArray &text)
{
    return text.isNull() ? nullptr : text.constData();
}

void hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    std::unique_lock guard(lock);
    if (!held) { // it came just as the holding ended
        guard.unlock();
        qt_message_output(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        held->append({type, context.file, context.function, context.category, context.line, text,
                      asked(type, context.category)});
        return;
    }
    const QByteArray line = programName +
        (memoryRanOut(*held) ? QByteArray(": out of memory")
                             : ": cannot open a window: " + reason(*held, text).toLocal8Bit()) +
        '\n';
    (void)!write(errorOutput, line.constData(), size_t(line.size()));
    // Half made, the application object cannot be taken down in order: leave at once, with no
    // abort and so no core file.
    std::_Exit(1);
}

} // namespace

namespace DisplayConnection {

void begin(const char *program, int errors)
{
    std::lock_guard guard(lock);
    if (held)
        return;
    const char *slash = program ? std::strrchr(program, '/') : nullptr;
    programName = slash ? slash + 1 : program ? program : "";
    errorOutput = errors;
    held = new QList<HeldMessage>;
    previous = qInstallMessageHandler(hold);
    previousFilter = QLoggingCategory::installFilter(filter);
}

void end()
{
    QList<HeldMessage> messages;
    {
        std::lock_guard guard(lock);
        if (!held)
            return;
        qInstallMessageHandler(previous);
        QLoggingCategory::installFilter(previousFilter);
        messages = std::move(*held);
        delete held;
        held = nullptr;
    }
    libraryDebugAdded = false;
    for (const HeldMessage &m : messages) {
        if (!m.passOn)
            continue;
        const QMessageLogContext context(orNull(m.file), m.line, orNull(m.function), orNull(m.category));
        qt_message_output(m.type, context, m.text);
    }
}

} // namespace DisplayConnection
