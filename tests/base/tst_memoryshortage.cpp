// Room asked for under a limit on the address space: where there is that much the program goes
// on; where there is not, it ends with exit code 1 and the one line. Without a limit nothing is
// asked. Each case runs in a child process of its own, its stderr in a file.
#include "MemoryShortage.h"

#include "ChildProcess.h"

#include <QTest>

#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr std::size_t MB = std::size_t(1) << 20;

// The address space in use now.
std::size_t inUse()
{
    unsigned long pages = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return pages * std::size_t(sysconf(_SC_PAGESIZE));
}

[[noreturn]] void run(int file, std::size_t limitAbove, std::size_t asked)
{
    dup2(file, STDERR_FILENO);
    if (limitAbove > 0) {
        const rlimit limit{inUse() + limitAbove, inUse() + limitAbove};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(3);
    }
    MemoryShortage::requireRoom(asked);
    _exit(0);
}

} // namespace

class MemoryShortageTest : public QObject
{
    Q_OBJECT

private slots:
    void requireRoom_data();
    void requireRoom();
};

void MemoryShortageTest::requireRoom_data()
{
    // How far above what is in use the limit lies (0: no limit), and the room asked for.
    QTest::addColumn<qulonglong>("limitAbove");
    QTest::addColumn<qulonglong>("asked");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("room there") << qulonglong(64 * MB) << qulonglong(2 * MB) << 0 << QByteArray();
    QTest::newRow("no room") << qulonglong(64 * MB) << qulonglong(128 * MB) << 1
                             << QByteArray(MemoryShortage::message);
    QTest::newRow("no limit") << qulonglong(0) << qulonglong(1ull << 44) << 0 << QByteArray();
}

void MemoryShortageTest::requireRoom()
{
    QFETCH(qulonglong, limitAbove);
    QFETCH(qulonglong, asked);
    QFETCH(int, status);
    QFETCH(QByteArray, output);

    const ChildEnding ending = runInChild([&](int file) { run(file, limitAbove, asked); });
    QVERIFY(ending.ran);
    QCOMPARE(ending.status, status);
    QCOMPARE(ending.output, output);
}

QTEST_GUILESS_MAIN(MemoryShortageTest)
#include "tst_memoryshortage.moc"
