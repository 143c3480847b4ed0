// The close keystroke among its neighbours: only Alt+F4 closes the main window (the close
// picture and the other ways of closing are rows of tst_moveclose).
#include "Unit1.h"

#include <QtTest>

class CloseTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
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
