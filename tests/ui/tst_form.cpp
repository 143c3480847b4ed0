// The main form as its description builds it: properties, children, stacking, placement and the
// window position.
#include "ClassicLook.h"
#include "Unit1.h"

#include <QtTest>

class FormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void description();
    void children_data();
    void children();
    void stacking_data();
    void stacking();
    void placement();
    void leftAndTop_data();
    void leftAndTop();
    void edgeColours();
};

void FormTest::initTestCase()
{
    ClassicLook::apply(*qApp);
}

void FormTest::description()
{
    TForm1 form;
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(toQString(form.Caption()), QStringLiteral("Form1"));
    QVERIFY(form.windowTitle() != QStringLiteral("Form1"));
    QCOMPARE(form.BorderStyle(), TForm::bsNone);
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(form.isWindow());
    QCOMPARE(form.size(), QSize(898, 698));
    QCOMPARE(form.Position(), TForm::poDefaultPosOnly);
    QCOMPARE(form.Color(), TForm::clBtnFace);
    QCOMPARE(form.fontName(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(form.fontHeight(), -11);
    QCOMPARE(form.font().pixelSize(), 11);
    QCOMPARE(form.PixelsPerInch(), 96);
    QCOMPARE(form.TextHeight(), 13);
    QVERIFY(form.Scaled());
}

void FormTest::children_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("picture");

    QTest::newRow("Image1") << "Image1" << QRect(0, 0, 897, 697) << ":/pictures/background.bmp";
    QTest::newRow("Image8") << "Image8" << QRect(864, 0, 33, 33) << ":/pictures/close.bmp";
    QTest::newRow("PageControl1") << "PageControl1" << QRect(16, 56, 873, 625) << "";
}

void FormTest::children()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, picture);

    TForm1 form;
    auto *child = form.findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(child);
    QCOMPARE(child->geometry(), geometry);
    if (auto *image = qobject_cast<TImage *>(child))
        QCOMPARE(image->picture(), picture);
    else
        QVERIFY(picture.isEmpty());
}

// Which control takes the mouse at a point of the window.
void FormTest::stacking_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("owner");

    QTest::newRow("title strip") << QPoint(100, 10) << "Image1";
    QTest::newRow("left band") << QPoint(5, 300) << "Image1";
    QTest::newRow("right band") << QPoint(889, 300) << "Image1";
    QTest::newRow("bottom band") << QPoint(400, 681) << "Image1";
    QTest::newRow("last column of the picture") << QPoint(896, 696) << "Image1";
    QTest::newRow("close picture") << QPoint(870, 5) << "Image8";
    QTest::newRow("close box beside the picture") << QPoint(894, 30) << "Image8";
    QTest::newRow("close box corner") << QPoint(864, 32) << "Image8";
    QTest::newRow("below the close box") << QPoint(880, 33) << "Image1";
    QTest::newRow("page area") << QPoint(400, 300) << "PageControl1";
    QTest::newRow("page control corner") << QPoint(888, 680) << "PageControl1";
    QTest::newRow("last column") << QPoint(897, 300) << "Form1";
    QTest::newRow("last row") << QPoint(300, 697) << "Form1";
}

void FormTest::stacking()
{
    QFETCH(QPoint, point);
    QFETCH(QString, owner);

    TForm1 form;
    QWidget *hit = form.childAt(point);
    if (owner == "Form1") {
        QVERIFY(!hit);
        return;
    }
    QVERIFY(hit);
    auto *expected = form.findChild<QWidget *>(owner);
    QVERIFY(hit == expected || expected->isAncestorOf(hit));
}

// The stored position is not used: the first showing puts the window at the screen's origin,
// and from then on it stays where it is put.
void FormTest::placement()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(QPoint(form.Left(), form.Top()), QPoint(0, 0));
    QCOMPARE(form.Position(), TForm::poDesigned);

    form.SetLeft(300);
    form.hide();
    form.show();
    QCOMPARE(QPoint(form.Left(), form.Top()), QPoint(300, 0));
    QCOMPARE(form.size(), QSize(898, 698));
}

void FormTest::leftAndTop_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");

    QTest::newRow("on the screen") << 150 << 90;
    QTest::newRow("partly off, left and top") << -400 << -300;
    QTest::newRow("wholly off, right and below") << 5000 << 4000;
}

void FormTest::leftAndTop()
{
    QFETCH(int, left);
    QFETCH(int, top);

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.SetLeft(left);
    QCOMPARE(QPoint(form.Left(), form.Top()), QPoint(left, 0));
    form.SetTop(top);
    QCOMPARE(QPoint(form.Left(), form.Top()), QPoint(left, top));
    QCOMPARE(form.pos(), QPoint(left, top));
    QCOMPARE(form.size(), QSize(898, 698));
}

// Beside the background picture the window shows the button face.
void FormTest::edgeColours()
{
    TForm1 form;
    const QImage image = form.grab().toImage();
    QCOMPARE(image.size(), QSize(898, 698));
    for (int y = 0; y < 698; ++y)
        QCOMPARE(image.pixel(897, y), ClassicLook::clBtnFace);
    for (int x = 0; x < 898; ++x)
        QCOMPARE(image.pixel(x, 697), ClassicLook::clBtnFace);
    QCOMPARE(image.pixel(896, 696), form.Image1->image().pixel(896, 696));
}

QTEST_MAIN(FormTest)
#include "tst_form.moc"
