// The main form as its description builds it: properties, children, stacking, placement and the
// window position.
#include "ClassicLook.h"
#include "FormDescription.h"
#include "Unit1.h"

#include <QtTest>

class FormTest : public QObject
{
    Q_OBJECT

private:
    // The window's size as the description gives it.
    QSize describedSize() const
    {
        return QSize(m_description.number(u"Form1"_qs, "ClientWidth"),
                     m_description.number(u"Form1"_qs, "ClientHeight"));
    }
    FormDescription m_description;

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
    const QString name = u"Form1"_qs;
    TForm1 form;
    QCOMPARE(form.objectName(), name);
    QCOMPARE(toQString(form.Caption()), m_description.text(name, "Caption"));
    QVERIFY(form.windowTitle() != m_description.text(name, "Caption"));
    QCOMPARE(form.BorderStyle(), TForm::bsNone);
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(form.isWindow());
    QCOMPARE(form.size(), describedSize());
    QCOMPARE(form.Position(), TForm::poDefaultPosOnly);
    QCOMPARE(form.Color(), TForm::clBtnFace);
    QCOMPARE(form.fontName(), m_description.text(name, "Font.Name"));
    QCOMPARE(form.fontHeight(), m_description.number(name, "Font.Height"));
    QCOMPARE(form.font().pixelSize(), -m_description.number(name, "Font.Height"));
    QCOMPARE(form.PixelsPerInch(), m_description.number(name, "PixelsPerInch"));
    QCOMPARE(form.TextHeight(), m_description.number(name, "TextHeight"));
    QVERIFY(form.Scaled());
}

void FormTest::children_data()
{
    QTest::addColumn<QString>("name");
    for (const auto &child : m_description.object(u"Form1"_qs)->children) {
        const QString name = QString::fromStdString(child->name);
        QTest::newRow(qPrintable(name)) << name;
    }
}

void FormTest::children()
{
    QFETCH(QString, name);
    const QString picture = m_description.text(name, "Picture");

    TForm1 form;
    auto *child = form.findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(child);
    QCOMPARE(child->geometry(), m_description.bounds(name));
    if (auto *image = qobject_cast<TImage *>(child))
        QCOMPARE(image->picture(), QStringLiteral(":/pictures/%1.bmp").arg(picture));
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
    QCOMPARE(form.size(), describedSize());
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
    QCOMPARE(form.size(), describedSize());
}

// Beside the background picture the window shows the button face.
void FormTest::edgeColours()
{
    TForm1 form;
    const QImage image = form.grab().toImage();
    const QSize size = describedSize();
    QCOMPARE(image.size(), size);
    for (int y = 0; y < size.height(); ++y)
        QCOMPARE(image.pixel(size.width() - 1, y), ClassicLook::clBtnFace);
    for (int x = 0; x < size.width(); ++x)
        QCOMPARE(image.pixel(x, size.height() - 1), ClassicLook::clBtnFace);
    const QPoint corner = form.Image1->geometry().bottomRight();
    QCOMPARE(image.pixel(corner), form.Image1->image().pixel(corner));
}

QTEST_MAIN(FormTest)
#include "tst_form.moc"
