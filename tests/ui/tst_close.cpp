// Closing the main window: the close picture's click and the system's close keystroke.
#include "MouseScript.h"
#include "Unit1.h"

#include <QtTest>

class CloseTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void closePicture_data();
    void closePicture();
    void dragReleasedOnClosePicture();
    void keys_data();
    void keys();

private:
    TForm1 *form = nullptr;
};

void CloseTest::init()
{
    Dragging = false;
    form = new TForm1;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void CloseTest::cleanup()
{
    delete form;
    form = nullptr;
}

// Scripts played at Image8, with the window at the screen's origin.
void CloseTest::closePicture_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("closes");

    QTest::newRow("left click on the picture") << "L+870,5 L-870,5" << true;
    QTest::newRow("left click beside the picture, in the box") << "L+894,30 L-894,30" << true;
    QTest::newRow("box corners") << "L+864,0 L-896,32" << true;
    QTest::newRow("out and back in before the release") << "L+870,5 _>600,300 _>880,20 L-880,20" << true;
    QTest::newRow("released outside the box") << "L+870,5 L-860,5" << false;
    QTest::newRow("released below the box") << "L+870,5 _>870,33 L-870,33" << false;
    QTest::newRow("right click") << "R+870,5 R-870,5" << false;
    QTest::newRow("middle click") << "M+870,5 M-870,5" << false;
    QTest::newRow("release without a press") << "L-870,5" << false;
}

void CloseTest::closePicture()
{
    QFETCH(QString, script);
    QFETCH(bool, closes);

    QVERIFY(mousescript::play(form->Image8, script));
    QCOMPARE(!form->isVisible(), closes);
    QVERIFY(!Dragging);
    QCOMPARE(QPoint(form->Left(), form->Top()), QPoint(0, 0));
}

// The background picture holds the mouse from its left press: its release ends the drag and
// clicks nothing.
void CloseTest::dragReleasedOnClosePicture()
{
    QVERIFY(mousescript::play(form->Image1, "L+800,10 L-870,5"));
    QVERIFY(form->isVisible());
    QVERIFY(!Dragging);
}

void CloseTest::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");

    QTest::newRow("Alt+F4") << int(Qt::Key_F4) << int(Qt::AltModifier) << true;
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier) << false;
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << int(Qt::ControlModifier) << false;
    QTest::newRow("Alt+F3") << int(Qt::Key_F3) << int(Qt::AltModifier) << false;
}

void CloseTest::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);

    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : form, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(!form->isVisible(), closes);
}

QTEST_MAIN(CloseTest)
#include "tst_close.moc"
