// Moving the main window by dragging its background picture.
#include "MouseScript.h"
#include "Unit1.h"

#include <QDialog>
#include <QtTest>

class DragTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void drag_data();
    void drag();
    void pressOrigin();
    void modalBoxEndsLeftDrag_data();
    void modalBoxEndsLeftDrag();
    void pressesThatStartNothing_data();
    void pressesThatStartNothing();

private:
    TForm1 *form = nullptr;
};

void DragTest::init()
{
    Dragging = false;
    DragOriginX = DragOriginY = 0;
    form = new TForm1;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->Left(), 0);
    QCOMPARE(form->Top(), 0);
}

void DragTest::cleanup()
{
    delete form;
    form = nullptr;
}

// Every script starts with the window at 0,0; points are on the screen.
void DragTest::drag_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("dragging");

    QTest::newRow("click, no movement") << "L+100,10 L-100,10" << QPoint(0, 0) << false;
    QTest::newRow("left drag") << "L+100,10 _>150,40 _>130,70 L-130,70" << QPoint(30, 60) << false;
    QTest::newRow("movement to the origin point") << "L+100,10 _>100,10 L-100,10" << QPoint(0, 0) << false;
    QTest::newRow("movement before the press") << "_>300,20 L+100,10 L-100,10" << QPoint(0, 0) << false;
    QTest::newRow("after the release nothing follows")
        << "L+100,10 _>110,20 L-110,20 _>300,300" << QPoint(10, 10) << false;
    QTest::newRow("left, fast over the page control")
        << "L+100,10 _>100,300 L-100,300" << QPoint(0, 290) << false;
    QTest::newRow("left, fast into the close box")
        << "L+800,10 _>894,20 L-894,20" << QPoint(94, 10) << false;
    QTest::newRow("left, beyond the window")
        << "L+100,10 _>1200,900 L-1200,900" << QPoint(1100, 890) << false;
    QTest::newRow("off the screen, top left")
        << "L+10,10 _>-500,-300 L--500,-300" << QPoint(-510, -310) << false;
    QTest::newRow("right drag, steady") << "R+100,10 _>110,15 _>125,5 R-125,5" << QPoint(25, -5) << false;
    QTest::newRow("middle drag, steady") << "M+100,10 _>110,15 M-110,15" << QPoint(10, 5) << false;
    QTest::newRow("right, fast over the page control: the window waits")
        << "R+100,10 _>100,300" << QPoint(0, 0) << true;
    QTest::newRow("right, released over the page control: the drag goes on without a button")
        << "R+100,10 _>100,300 R-100,300 _>5,300" << QPoint(-95, 290) << true;
    QTest::newRow("right, released elsewhere, then a click on the background ends it")
        << "R+100,10 _>100,300 R-100,300 _>5,300 L+5,300 L-5,300 _>50,350" << QPoint(-95, 290)
        << false;
    QTest::newRow("right, released in the close box leaves it on")
        << "R+850,10 _>880,20 R-880,20" << QPoint(0, 0) << true;
    QTest::newRow("right press and release end a left drag")
        << "L+100,10 _>120,20 R+120,20 R-120,20 _>200,100 L-200,100" << QPoint(20, 10) << false;
    QTest::newRow("a second press takes the origin afresh")
        << "L+100,10 R+200,20 _>210,25 R-210,25 L-210,25" << QPoint(10, 5) << false;
    QTest::newRow("double click, no movement")
        << "L+100,10 L-100,10 L*100,10 L-100,10" << QPoint(0, 0) << false;
    QTest::newRow("double click, then a drag on the second press")
        << "L+100,10 L-100,10 L*100,10 _>140,30 L-140,30" << QPoint(40, 20) << false;
    QTest::newRow("a side button starts nothing") << "X+100,10 _>150,40 X-150,40" << QPoint(0, 0) << false;
}

void DragTest::drag()
{
    QFETCH(QString, script);
    QFETCH(QPoint, position);
    QFETCH(bool, dragging);

    QString bad;
    QVERIFY2(mousescript::play(form->Image1, script, &bad), qPrintable(bad));
    QCOMPARE(QPoint(form->Left(), form->Top()), position);
    QCOMPARE(Dragging, dragging);
    QCOMPARE(form->size(), QSize(898, 698));
}

void DragTest::pressOrigin()
{
    form->SetLeft(40);
    form->SetTop(30);
    QVERIFY(mousescript::play(form->Image1, "R+140,50"));
    QVERIFY(Dragging);
    QCOMPARE(DragOriginX, 100);
    QCOMPARE(DragOriginY, 20);
    QCOMPARE(QPoint(form->Left(), form->Top()), QPoint(40, 30));
}

// A box that opens over the window while the left button holds the mouse ends the drag, as a
// release would; what the box swallowed does not keep the window following the cursor.
void DragTest::modalBoxEndsLeftDrag_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("dragging");

    QTest::newRow("left drag") << "L+100,10 _>120,20" << "_>300,200" << QPoint(20, 10) << false;
    QTest::newRow("left press over a right drag")
        << "R+100,10 L+100,10" << "R-100,10 _>300,200" << QPoint(0, 0) << false;
    QTest::newRow("right drag: not captured, goes on")
        << "R+100,10" << "_>110,20" << QPoint(10, 10) << true;
}

void DragTest::modalBoxEndsLeftDrag()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QPoint, position);
    QFETCH(bool, dragging);

    QVERIFY(mousescript::play(form->Image1, before));
    QDialog box;
    box.setModal(true);
    box.show();
    QTRY_VERIFY(QApplication::activeModalWidget() == &box);
    box.close();
    QVERIFY(mousescript::play(form->Image1, after));
    QCOMPARE(QPoint(form->Left(), form->Top()), position);
    QCOMPARE(Dragging, dragging);
}

// Presses that the background picture does not receive, on the screen with the window at 0,0.
void DragTest::pressesThatStartNothing_data()
{
    QTest::addColumn<QString>("script");

    QTest::newRow("on the page control") << "L+400,300 _>450,350";
    QTest::newRow("on a page button") << "L+40,65 _>90,95";
    QTest::newRow("close box beside the picture") << "L+894,30 _>800,100";
    QTest::newRow("on the close picture") << "R+870,5 _>800,100";
    QTest::newRow("last column") << "L+897,300 _>800,300";
    QTest::newRow("last row") << "M+400,697 _>400,600";
    QTest::newRow("outside the window") << "R+1000,300 _>990,290";
}

void DragTest::pressesThatStartNothing()
{
    QFETCH(QString, script);
    QVERIFY(mousescript::play(form->Image1, script));
    QVERIFY(!Dragging);
    QCOMPARE(QPoint(form->Left(), form->Top()), QPoint(0, 0));
}

QTEST_MAIN(DragTest)
#include "tst_drag.moc"
