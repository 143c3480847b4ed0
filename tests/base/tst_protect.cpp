// Running a handler through Protect: what escapes it goes to the failure display that the
// application installed, and the caller goes on.
#include "Protect.h"
#include "Scenarios.h"

#include <QTest>

#include <stdexcept>

namespace {

// Checks that Protect stops an exception and passes one text to the installed display. This list
// takes the place of the screen: init empties it and installs record, which appends to it; a test
// throws or returns inside Protect and then compares the list, and cleanup removes the display.
QStringList shown;

void record(const QString &text)
{
    shown.append(text);
}

} // namespace

class ProtectTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void escapedFailures_data();
    void escapedFailures();
    void handlerThatReturnsShowsNothing();
    void oneFailureBoxAtATime();
};

void ProtectTest::init()
{
    shown.clear();
    showFailuresWith(&record);
}

void ProtectTest::cleanup()
{
    showFailuresWith(nullptr);
}

void ProtectTest::escapedFailures_data()
{
    QTest::addColumn<int>("row");
    for (const scenarios::FailureRow &row : scenarios::failures)
        QTest::newRow(row.message ? row.message : "no std::exception") << int(&row - scenarios::failures);
}

void ProtectTest::escapedFailures()
{
    QFETCH(int, row);
    const scenarios::FailureRow &failure = scenarios::failures[row];

    Protect([&failure] {
        if (!failure.message)
            throw 42;
        throw std::runtime_error(failure.message);
    });
    QCOMPARE(shown, QStringList{QString::fromUtf8(failure.text)});
}

void ProtectTest::handlerThatReturnsShowsNothing()
{
    int runs = 0;
    Protect([&runs] { ++runs; });
    QCOMPARE(runs, 1);
    QVERIFY(shown.isEmpty());
}

// A handler that fails while the failure box is up (the box runs an event loop) adds no box.
void ProtectTest::oneFailureBoxAtATime()
{
    showFailuresWith([](const QString &text) {
        shown.append(text);
        Protect([] { throw std::runtime_error("again"); });
    });
    Protect([] { throw std::runtime_error("first"); });
    QCOMPARE(shown, QStringList{QStringLiteral("first")});
    Protect([] { throw std::runtime_error("next"); });
    QCOMPARE(shown, (QStringList{QStringLiteral("first"), QStringLiteral("next")}));
}

QTEST_MAIN(ProtectTest)
#include "tst_protect.moc"
