// What stderr gets while the program holds it back: nothing until the hold is released, then all
// of it in order; where the program ends with its line, that line alone; where it crashes, what
// was held, so that nothing that tells why is lost. Each case runs in a child process of its own
// with its stderr in a file.
#include "StartupOutput.h"

#include "ChildProcess.h"

#include <QTest>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Ending { Release, EndWith, Crash };

void say(const char *text)
{
    (void)!write(STDERR_FILENO, text, strlen(text));
}

// Exit code 3: something came through while held.
[[noreturn]] void run(Ending ending, int file)
{
    dup2(file, STDERR_FILENO);
    // The test library's own crash report would follow what was held.
    std::signal(SIGSEGV, SIG_DFL);
    say("before ");
    StartupOutput::hold();
    say("held ");
    std::fprintf(stderr, "as a library says it ");
    struct stat status {};
    if (fstat(file, &status) != 0 || status.st_size != off_t(strlen("before ")))
        _exit(3);
    switch (ending) {
    case Ending::Release:
        StartupOutput::release();
        say("after");
        _exit(0);
    case Ending::EndWith:
        StartupOutput::endWith("the line\n", 9);
    case Ending::Crash:
        raise(SIGSEGV);
    }
    _exit(4);
}

} // namespace

Q_DECLARE_METATYPE(Ending)

class StartupOutputTest : public QObject
{
    Q_OBJECT

private slots:
    void whatStderrGets_data();
    void whatStderrGets();
};

void StartupOutputTest::whatStderrGets_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QByteArray>("output");
    // The exit code, or minus the signal that ended the child.
    QTest::addColumn<int>("status");

    QTest::newRow("released: all of it, in order")
        << Ending::Release << QByteArray("before held as a library says it after") << 0;
    QTest::newRow("ended: what was held is dropped") << Ending::EndWith << QByteArray("before the line\n") << 1;
    QTest::newRow("crashed: what was held comes out")
        << Ending::Crash << QByteArray("before held as a library says it ") << -SIGSEGV;
}

void StartupOutputTest::whatStderrGets()
{
    QFETCH(Ending, ending);
    QFETCH(QByteArray, output);
    QFETCH(int, status);

    const ChildEnding ended = runInChild([&](int file) { run(ending, file); });
    QVERIFY(ended.ran);
    QCOMPARE(ended.output, output);
    QCOMPARE(ended.status, status);
}

QTEST_GUILESS_MAIN(StartupOutputTest)
#include "tst_startupoutput.moc"
