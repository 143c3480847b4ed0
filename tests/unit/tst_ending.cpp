// How the program ends: the loop ends by the close picture, Run() returns 0, and the main form
// with everything in it is destroyed when the application object goes, as main() lets it go.
//
// Each test makes its own application object, as main() does, so that its end can be watched.
#include "TApplication.h"
#include "Unit1.h"

#include <QMessageBox>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

int gArgc = 1;
char gName[] = "tst_ending";
char *gArgv[] = {gName, nullptr};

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

private:
    // Builds the program as main() does.
    void start();
    // Runs the loop, ending it with exit code 99 if nothing else has after five seconds.
    int run();

    std::unique_ptr<TApplication> m_app;
};

void tst_Ending::init()
{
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

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    tst_Ending test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ending.moc"
