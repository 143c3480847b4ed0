// Running a handler through Protect: what escapes it goes to the failure display that the
// application installed, and the caller goes on.
#include "Protect.h"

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
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");

    QTest::newRow("standard exception, its message") << 0 << "Сбой в обработчике";
    QTest::newRow("standard exception, no message") << 1 << "Неизвестная ошибка.";
    QTest::newRow("anything else thrown") << 2 << "Неизвестная ошибка.";
}

void ProtectTest::escapedFailures()
{
    QFETCH(int, kind);
    QFETCH(QString, text);

    Protect([kind] {
        if (kind == 0)
            throw std::runtime_error("Сбой в обработчике");
        if (kind == 1)
            throw std::runtime_error("");
        // An int has no message and is not a std::exception, so a handler for that type alone
        // would let it through.
        throw 42;
    });
    // Comparing the whole list also catches a failure shown twice.
    QCOMPARE(shown, QStringList{text});
}

void ProtectTest::handlerThatReturnsShowsNothing()
{
    int runs = 0;
    Protect([&runs] { ++runs; });
    QCOMPARE(runs, 1);
    QVERIFY(shown.isEmpty());
}

QTEST_MAIN(ProtectTest)
#include "tst_protect.moc"
