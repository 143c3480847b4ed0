// The application object: its title, the main form, and exceptions thrown by event handlers.
#include "Program.h"
#include "TApplication.h"
#include "TImage.h"
#include "Unit1.h"

#include <QMessageBox>
#include <QtTest>

#include <stdexcept>

class ApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void MainForm();
    void exceptionFromHandler();
    void exceptionFromEvent();
};

namespace {

// Any object whose event handler fails.
class Failing : public QObject
{
public:
    int events = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (++events == 1)
            throw std::logic_error("Сбой события");
        return true;
    }
};

// Closes the message box that is shown next, noting its caption and text.
void closeNextBox(QString *shown)
{
    QTimer::singleShot(0, [shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            *shown = box->windowTitle() + QLatin1Char('|') + box->text();
            box->accept();
        }
    });
}

} // namespace

void ApplicationTest::MainForm()
{
    QCOMPARE(Application->Title(), u"tst_application");
    Application->CreateForm(Form1);
    QCOMPARE(TApplication::MainForm(), Form1);
    QCOMPARE(Program::mainWindow(), Form1);
    QCOMPARE(Program::title(), QStringLiteral("tst_application"));
    QCOMPARE(Form1->windowTitle(), QStringLiteral("tst_application"));
    QCOMPARE(toQString(Form1->Caption()), QStringLiteral("Form1"));
    QVERIFY(Form1->windowFlags() & Qt::FramelessWindowHint);

    TForm1 *second = nullptr;
    Application->CreateForm(second);
    QCOMPARE(TApplication::MainForm(), Form1);
    delete second;
}

void ApplicationTest::exceptionFromHandler()
{
    TImage image;
    image.resize(20, 20);
    int clicks = 0;
    image.OnClick = [&clicks](TObject *) {
        if (++clicks == 1)
            throw std::runtime_error("Сбой в обработчике");
    };
    image.show();
    QVERIFY(QTest::qWaitForWindowExposed(&image));

    QString shown;
    closeNextBox(&shown);
    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(shown, QStringLiteral("tst_application|Сбой в обработчике"));

    // The program goes on: the next click reaches the handler.
    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicks, 2);
}

void ApplicationTest::exceptionFromEvent()
{
    Failing failing;
    QString shown;
    closeNextBox(&shown);
    QEvent first(QEvent::User);
    QCoreApplication::sendEvent(&failing, &first);
    QCOMPARE(shown, QStringLiteral("tst_application|Сбой события"));

    QEvent second(QEvent::User);
    QVERIFY(QCoreApplication::sendEvent(&failing, &second));
    QCOMPARE(failing.events, 2);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    ApplicationTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
