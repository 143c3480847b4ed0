// Qt's messages while the application object is made: held back, then passed on whole and in
// order once it exists; before and after that they go straight through. Why a plugin's library
// did not load is heard while holding, and passed on only if asked for. Where Qt gives up, the
// one line says why: memory, where that ran out.
#include "DisplayConnection.h"

#include "ChildProcess.h"

#include <QLoggingCategory>
#include <QtTest>

namespace {

Q_LOGGING_CATEGORY(platform, "test.platform")
// The name of Qt's own, whose debug messages tell why a library did not load.
Q_LOGGING_CATEGORY(library, "qt.core.library")

QStringList received;

void record(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    received.append(QStringLiteral("%1 %2 %3").arg(int(type)).arg(QLatin1String(context.category), text));
}

} // namespace

class DisplayConnectionTest : public QObject
{
    Q_OBJECT

private slots:
    void heldWhileStarting();
    void libraryReasons_data();
    void libraryReasons();
    void lineWhenQtGivesUp_data();
    void lineWhenQtGivesUp();
};

void DisplayConnectionTest::heldWhileStarting()
{
    received.clear();
    const QtMessageHandler testlib = qInstallMessageHandler(record);
    qWarning("before");
    DisplayConnection::begin("/usr/bin/rebus");
    qCWarning(platform, "could not connect");
    qInfo("an info");
    const QStringList whileStarting = received;
    DisplayConnection::end();
    const QStringList afterStart = received;
    qWarning("after");
    qInstallMessageHandler(testlib);

    const QString warning = QString::number(QtWarningMsg), info = QString::number(QtInfoMsg);
    QCOMPARE(whileStarting, QStringList{warning + u" default before"_qs});
    QCOMPARE(afterStart, (QStringList{warning + u" default before"_qs, warning + u" test.platform could not connect"_qs,
                                      info + u" default an info"_qs}));
    QCOMPARE(received.last(), warning + u" default after"_qs);
}

void DisplayConnectionTest::libraryReasons_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QStringList>("passedOn");

    const QString debug = QString::number(QtDebugMsg);
    QTest::newRow("not asked for: dropped") << QString() << QStringList();
    QTest::newRow("asked for: passed on")
        << u"qt.core.library.debug=true"_qs << QStringList{debug + u" qt.core.library cannot load"_qs};
}

void DisplayConnectionTest::libraryReasons()
{
    QFETCH(QString, rules);
    QFETCH(QStringList, passedOn);

    QLoggingCategory::setFilterRules(rules);
    const bool asked = library().isDebugEnabled();
    received.clear();
    const QtMessageHandler testlib = qInstallMessageHandler(record);
    DisplayConnection::begin("/usr/bin/rebus");
    const bool whileStarting = library().isDebugEnabled();
    qCDebug(library, "cannot load");
    DisplayConnection::end();
    qInstallMessageHandler(testlib);
    const bool afterStart = library().isDebugEnabled();
    QLoggingCategory::setFilterRules({});

    QVERIFY(whileStarting);
    QCOMPARE(afterStart, asked);
    QCOMPARE(received, passedOn);
}

void DisplayConnectionTest::lineWhenQtGivesUp_data()
{
    QTest::addColumn<QString>("libraryError");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("no server") << QString() << QByteArray("rebus: cannot open a window: no connection to the X display \":99\"\n");
    QTest::newRow("a library not mapped")
        << u"Cannot load library libqxcb.so: (libxcb-keysyms.so.1: failed to map segment from shared object)"_qs
        << QByteArray("rebus: out of memory\n");
}

// In a child process, which the line ends; its stderr is left alone, the line goes to a file.
void DisplayConnectionTest::lineWhenQtGivesUp()
{
    QFETCH(QString, libraryError);
    QFETCH(QByteArray, line);

    const ChildEnding ending = runInChild([&](int file) {
        qputenv("DISPLAY", ":99");
        DisplayConnection::begin("/usr/bin/rebus", file);
        if (!libraryError.isEmpty())
            qCDebug(library) << libraryError;
        qCWarning(platform, "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.");
        qFatal("This application failed to start because no Qt platform plugin could be initialized.");
    });
    QVERIFY(ending.ran);
    QCOMPARE(ending.output, line);
    QCOMPARE(ending.status, 1);
}

QTEST_GUILESS_MAIN(DisplayConnectionTest)
#include "tst_displayconnection.moc"
