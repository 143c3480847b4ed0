// How the program ends: the loop ends by the close picture or by a signal from the session (also
// while the result box is open), Run() returns 0, and the main form with everything in it is
// destroyed when the application object goes, as main() lets it go.
//
// Each test makes its own application object, as main() does, so that its end can be watched.
#include "QuitSignals.h"
#include "TApplication.h"
#include "Unit1.h"

#include <QMessageBox>
#include <QPointer>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

int gArgc = 1;
char gName[] = "tst_ending";
char *gArgv[] = {gName, nullptr};

using SignalHandler = void (*)(int);

SignalHandler disposition(int signal)
{
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

// Notes whether an object has been destroyed, for as long as the watch lives.
struct Watch {
    explicit Watch(QObject *object)
        : pointer(object)
    {
        QObject::connect(object, &QObject::destroyed, &context, [this] { destroyed = true; });
    }
    QObject context;
    QPointer<QObject> pointer;
    bool destroyed = false;
};

} // namespace

class tst_Ending : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formsGoWithTheApplication();
    void signalEndsTheLoop_data();
    void signalEndsTheLoop();
    void dispositions_data();
    void dispositions();

private:
    // Builds the program as main() does.
    void start();
    // Runs the loop, ending it with exit code 99 if nothing else has after five seconds.
    int run();

    std::unique_ptr<TApplication> m_app;
};

void tst_Ending::init()
{
    // Whatever started the tests, the signals start with their default action here.
    for (int signal : QuitSignals::signalNumbers)
        std::signal(signal, SIG_DFL);
    Score = 0;
}

void tst_Ending::cleanup()
{
    m_app.reset();
    Form1 = nullptr;
}

void tst_Ending::start()
{
    m_app = std::make_unique<TApplication>(gArgc, gArgv);
    Application->Initialize();
    Application->CreateForm(Form1);
}

int tst_Ending::run()
{
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    return Application->Run();
}

void tst_Ending::formsGoWithTheApplication()
{
    start();
    TForm1 *second = nullptr;
    Application->CreateForm(second);
    TForm1 *third = nullptr;
    Application->CreateForm(third);
    Watch main(Form1), picture(Form1->Image1), edit(Form1->Edit6), other(second);
    // A form that someone else deletes first is not deleted again.
    delete third;

    QTimer::singleShot(0, [] { QTest::mouseClick(Form1->Image8, Qt::LeftButton, {}, QPoint(5, 5)); });
    QCOMPARE(run(), 0);
    // The loop has ended; the forms stay until the application object goes.
    QVERIFY(!main.destroyed);
    QVERIFY(!other.destroyed);

    m_app.reset();
    QVERIFY(main.destroyed);
    QVERIFY(!picture.pointer);
    QVERIFY(!edit.pointer);
    QVERIFY(other.destroyed);
}

void tst_Ending::signalEndsTheLoop_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("when");

    for (int signal : QuitSignals::signalNumbers) {
        const char *name = signal == SIGTERM ? "SIGTERM" : signal == SIGHUP ? "SIGHUP" : "SIGINT";
        QTest::addRow("%s, window shown", name) << signal << u"shown"_qs;
        QTest::addRow("%s, result box open", name) << signal << u"box"_qs;
    }
    QTest::newRow("SIGTERM before the loop starts") << SIGTERM << u"before"_qs;
    QTest::newRow("two signals at once") << SIGTERM << u"twice"_qs;
}

void tst_Ending::signalEndsTheLoop()
{
    QFETCH(int, signal);
    QFETCH(QString, when);

    start();
    Watch main(Form1);
    bool boxWasOpen = false;
    if (when == "before") {
        std::raise(signal);
    } else if (when == "box") {
        // The box's own loop is running when the signal comes.
        QTimer::singleShot(0, [] { Form1->Button1->click(); });
        QTimer::singleShot(100, [&] {
            boxWasOpen = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            std::raise(signal);
        });
    } else {
        QTimer::singleShot(50, [=] {
            std::raise(signal);
            if (when == "twice")
                std::raise(signal);
        });
    }
    QCOMPARE(run(), 0);
    QCOMPARE(boxWasOpen, when == "box");
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!Form1->isVisible());

    m_app.reset();
    QVERIFY(main.destroyed);
}

void tst_Ending::dispositions_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("ignoredAtStart");

    QTest::newRow("SIGTERM") << SIGTERM << false;
    QTest::newRow("SIGHUP") << SIGHUP << false;
    QTest::newRow("SIGINT") << SIGINT << false;
    // nohup, or a background job of a script: the signal stays ignored.
    QTest::newRow("SIGHUP ignored") << SIGHUP << true;
    QTest::newRow("SIGINT ignored") << SIGINT << true;
}

void tst_Ending::dispositions()
{
    QFETCH(int, signal);
    QFETCH(bool, ignoredAtStart);

    const SignalHandler before = ignoredAtStart ? SIG_IGN : SIG_DFL;
    std::signal(signal, before);
    start();
    QCOMPARE(disposition(signal) == before, ignoredAtStart);
    if (ignoredAtStart) {
        // The program goes on until something else ends it.
        QTimer::singleShot(0, [=] { std::raise(signal); });
        QTimer::singleShot(200, [] { QCoreApplication::exit(7); });
        QCOMPARE(Application->Run(), 7);
    }
    m_app.reset();
    // Ignored it stays ignored; caught, it stays caught and now does nothing, so that a signal
    // close behind the one that ended the program cannot kill it while it ends.
    QCOMPARE(disposition(signal) == SIG_IGN, ignoredAtStart);
    QVERIFY(disposition(signal) != SIG_DFL);
    std::raise(signal);
    std::raise(signal);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    tst_Ending test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ending.moc"
