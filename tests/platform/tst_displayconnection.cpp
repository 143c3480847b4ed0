// Qt's messages while the application object is made: held back, then passed on whole and in
// order once it exists; before and after that they go straight through.
#include "DisplayConnection.h"

#include <QLoggingCategory>
#include <QtTest>

namespace {

Q_LOGGING_CATEGORY(platform, "test.platform")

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

QTEST_GUILESS_MAIN(DisplayConnectionTest)
#include "tst_displayconnection.moc"
