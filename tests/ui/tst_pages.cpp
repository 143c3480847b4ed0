// The six puzzle pages as the form description builds them: pages, places, sizes, fonts, texts.
#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include <memory>

#include "ClassicLook.h"
#include "TBitBtn.h"
#include "TButton.h"
#include "TEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPageControl.h"
#include "Unit1.h"

namespace {
const QColor navy(0, 0, 128);

QFont palatino(int pixels)
{
    QFont font(u"Palatino Linotype"_qs);
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(pixels);
    return font;
}
} // namespace

class tst_Pages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pagesInOrder();
    void controlsInPlace_data();
    void controlsInPlace();
    void pictures_data();
    void pictures();
    void fonts_data();
    void fonts();
    void startsEmpty();
    void resultButtonOnPageSixOnly();
    void hiddenPageKeepsItsState();
    void bindings();

private:
    template <typename T>
    T *control(const QString &name) const
    {
        return m_form->findChild<T *>(name);
    }

    std::unique_ptr<TForm1> m_form;
};

void tst_Pages::initTestCase()
{
    ClassicLook::apply(*qApp);
}

void tst_Pages::init()
{
    Score = 0;
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void tst_Pages::cleanup()
{
    m_form.reset();
}

void tst_Pages::pagesInOrder()
{
    TPageControl *pages = m_form->PageControl1;
    QCOMPARE(pages->PageCount(), 6);
    const TTabSheet *sheets[] = {m_form->TabSheet1, m_form->TabSheet2, m_form->TabSheet3,
                                 m_form->TabSheet4, m_form->TabSheet5, m_form->TabSheet6};
    int right = -1;
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(pages->Pages(i), sheets[i]);
        QCOMPARE(sheets[i]->caption(), QStringLiteral("Ребус%1").arg(i + 1));
        QCOMPARE(sheets[i]->geometry(), pages->pageArea());
        QCOMPARE(sheets[i]->isVisible(), i == 0);
        QVERIFY(pages->buttonRect(i).left() > right);
        right = pages->buttonRect(i).right();
    }
    QCOMPARE(pages->ActivePage(), m_form->TabSheet1);
    // The page area ends at the control's bottom, below the lowest button on any page.
    QCOMPARE(pages->pageArea().bottom(), pages->height() - 1);
    QVERIFY(pages->pageArea().height() >= 561);
    QCOMPARE(m_form->TabSheet1->palette().color(QPalette::Button), QColor(ClassicLook::clBtnFace));
}

void tst_Pages::controlsInPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QRect>("geometry");

    const int line = QFontMetrics(palatino(21)).height();
    const int space = QFontMetrics(palatino(21)).horizontalAdvance(u' ');
    for (int n = 1; n <= 6; ++n) {
        const QString page = QStringLiteral("TabSheet%1").arg(n);
        QTest::addRow("Edit%d", n) << QStringLiteral("Edit%1").arg(n) << page
                                   << QRect(288, 256, 289, line + 8);
        QTest::addRow("Label%d", n) << QStringLiteral("Label%1").arg(n) << page
                                    << QRect(360, 296, space, line);
        QTest::addRow("BitBtn%d", n) << QStringLiteral("BitBtn%1").arg(n) << page
                                     << QRect(712, 512, 121, 49);
    }
    QTest::newRow("Button1") << u"Button1"_qs << u"TabSheet6"_qs << QRect(472, 520, 217, 41);
}

void tst_Pages::controlsInPlace()
{
    QFETCH(QString, name);
    QFETCH(QString, page);
    QFETCH(QRect, geometry);

    QWidget *widget = control<QWidget>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), page);
    QCOMPARE(widget->geometry(), geometry);
}

void tst_Pages::pictures_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QSize>("picture");

    QTest::newRow("Image2") << 1 << QRect(176, 56, 505, 177) << QSize(500, 171);
    QTest::newRow("Image3") << 2 << QRect(184, 88, 513, 121) << QSize(504, 102);
    QTest::newRow("Image4") << 3 << QRect(176, 56, 521, 185) << QSize(505, 173);
    QTest::newRow("Image5") << 4 << QRect(176, 40, 513, 185) << QSize(501, 172);
    QTest::newRow("Image6") << 5 << QRect(176, 104, 521, 137) << QSize(506, 122);
    QTest::newRow("Image7") << 6 << QRect(280, 104, 297, 137) << QSize(286, 117);
}

void tst_Pages::pictures()
{
    QFETCH(int, page);
    QFETCH(QRect, geometry);
    QFETCH(QSize, picture);

    auto *image = control<TImage>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(image);
    QCOMPARE(image->parentWidget()->objectName(), QStringLiteral("TabSheet%1").arg(page));
    QCOMPARE(image->geometry(), geometry);
    QCOMPARE(image->picture(), QStringLiteral(":/pictures/puzzle%1.bmp").arg(page));
    QCOMPARE(image->image().size(), picture);

    // The picture ends above the answer box.
    QVERIFY(geometry.bottom() < 256);
}

void tst_Pages::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QColor>("colour");

    for (int n = 1; n <= 6; ++n) {
        QTest::addRow("Edit%d", n) << QStringLiteral("Edit%1").arg(n) << 21 << navy;
        QTest::addRow("Label%d", n) << QStringLiteral("Label%1").arg(n) << 21 << navy;
        QTest::addRow("BitBtn%d", n) << QStringLiteral("BitBtn%1").arg(n) << 13 << navy;
    }
    QTest::newRow("PageControl1") << u"PageControl1"_qs << 13 << navy;
    // The result button takes the page's font but the system's button-text colour.
    QTest::newRow("Button1") << u"Button1"_qs << 13 << QColor(ClassicLook::clBtnText);
}

void tst_Pages::fonts()
{
    QFETCH(QString, name);
    QFETCH(int, pixels);
    QFETCH(QColor, colour);

    QWidget *widget = control<QWidget>(name);
    QVERIFY(widget);
    const QFont font = widget->font();
    QCOMPARE(font.family(), u"Palatino Linotype"_qs);
    QCOMPARE(font.pixelSize(), pixels);
    QVERIFY(font.bold());
    QVERIFY(font.italic());

    QColor shown;
    if (auto *edit = qobject_cast<TEdit *>(widget))
        shown = edit->fontColor();
    else if (auto *label = qobject_cast<TLabel *>(widget))
        shown = label->fontColor();
    else if (auto *bitBtn = qobject_cast<TBitBtn *>(widget))
        shown = bitBtn->fontColor();
    else if (auto *pages = qobject_cast<TPageControl *>(widget))
        shown = pages->fontColor();
    else
        shown = widget->palette().color(QPalette::ButtonText);
    QCOMPARE(shown, colour);
}

void tst_Pages::startsEmpty()
{
    const TEdit *edits[] = {m_form->Edit1, m_form->Edit2, m_form->Edit3,
                            m_form->Edit4, m_form->Edit5, m_form->Edit6};
    const TLabel *labels[] = {m_form->Label1, m_form->Label2, m_form->Label3,
                              m_form->Label4, m_form->Label5, m_form->Label6};
    const TBitBtn *buttons[] = {m_form->BitBtn1, m_form->BitBtn2, m_form->BitBtn3,
                                m_form->BitBtn4, m_form->BitBtn5, m_form->BitBtn6};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(edits[i]->text(), QString());
        QCOMPARE(labels[i]->caption(), QString());
        QCOMPARE(buttons[i]->text(), u"Ответить"_qs);
        QCOMPARE(labels[i]->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(m_form->Button1->text(), u"Посмотреть результат"_qs);
}

void tst_Pages::resultButtonOnPageSixOnly()
{
    const QList<TButton *> buttons = m_form->findChildren<TButton *>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first(), m_form->Button1);
    QCOMPARE(m_form->Button1->parentWidget(), m_form->TabSheet6);
}

void tst_Pages::hiddenPageKeepsItsState()
{
    m_form->PageControl1->SetActivePageIndex(1);
    m_form->Edit2->setText(u"копирование"_qs);
    QTest::mouseClick(m_form->BitBtn2, Qt::LeftButton);
    QCOMPARE(m_form->Label2->caption(), u"правильно"_qs);

    QTest::mouseClick(m_form->PageControl1, Qt::LeftButton, {},
                      m_form->PageControl1->buttonRect(4).center());
    QVERIFY(m_form->TabSheet5->isVisible());
    QVERIFY(!m_form->TabSheet2->isVisible());
    QTest::mouseClick(m_form->PageControl1, Qt::LeftButton, {},
                      m_form->PageControl1->buttonRect(1).center());
    QVERIFY(m_form->TabSheet2->isVisible());
    QCOMPARE(m_form->Edit2->text(), u"копирование"_qs);
    QCOMPARE(m_form->Label2->caption(), u"правильно"_qs);
    QCOMPARE(Score, 1);
}

void tst_Pages::bindings()
{
    // Each answer button checks its own page and nothing else.
    TEdit *edits[] = {m_form->Edit1, m_form->Edit2, m_form->Edit3,
                      m_form->Edit4, m_form->Edit5, m_form->Edit6};
    TLabel *labels[] = {m_form->Label1, m_form->Label2, m_form->Label3,
                        m_form->Label4, m_form->Label5, m_form->Label6};
    TBitBtn *buttons[] = {m_form->BitBtn1, m_form->BitBtn2, m_form->BitBtn3,
                          m_form->BitBtn4, m_form->BitBtn5, m_form->BitBtn6};
    const QString answers[] = {u"таблица"_qs, u"копирование"_qs, u"исполнитель"_qs,
                               u"монитор"_qs, u"информация"_qs, u"дисковод"_qs};
    for (int i = 0; i < 6; ++i)
        edits[i]->setText(answers[i]);
    for (int i = 0; i < 6; ++i) {
        m_form->PageControl1->SetActivePageIndex(i);
        buttons[i]->click();
        for (int j = 0; j < 6; ++j)
            QCOMPARE(labels[j]->caption(), j <= i ? u"правильно"_qs : QString());
        QCOMPARE(Score, i + 1);
    }
}

QTEST_MAIN(tst_Pages)
#include "tst_pages.moc"
