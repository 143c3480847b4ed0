// The puzzle pages as the form description builds them: one page for each row of the puzzle
// table, with the row's caption and picture, and each control where the description puts it, in
// its font and colour. What is expected is read from the description and the table themselves.
#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include <memory>

#include "ClassicLook.h"
#include "FormDescription.h"
#include "Puzzles.h"
#include "TBitBtn.h"
#include "TButton.h"
#include "TEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPageControl.h"
#include "Unit1.h"

namespace {

// The picture of each row of the table, and its size.
struct TablePicture {
    QString name;
    QSize size;
};
const TablePicture tablePictures[] = {
#define REBUS_PUZZLE(number, caption, answer, wrong, picture, width, height, ppmX, ppmY) \
    {QStringLiteral(#picture), QSize(width, height)},
#include "PuzzleTable.h"
#undef REBUS_PUZZLE
};

QString fromTable(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

QString numbered(const char *name, int n)
{
    return QString::fromLatin1(name) + QString::number(n);
}

} // namespace

class tst_Pages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pagesFollowTheTable();
    void controlsInPlace_data();
    void controlsInPlace();
    void pictures_data();
    void pictures();
    void fonts_data();
    void fonts();
    void startsEmpty();
    void resultButtonOnTheLastPageOnly();
    void hiddenPageKeepsItsState();

private:
    template <typename T>
    T *control(const QString &name) const
    {
        return m_form->findChild<T *>(name);
    }

    FormDescription m_description;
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

void tst_Pages::pagesFollowTheTable()
{
    TPageControl *pages = m_form->PageControl1;
    QCOMPARE(pages->PageCount(), quiz::puzzleCount);
    int right = -1;
    for (int i = 0; i < quiz::puzzleCount; ++i) {
        const TTabSheet *sheet = control<TTabSheet>(numbered("TabSheet", i + 1));
        QVERIFY(sheet);
        QCOMPARE(pages->Pages(i), sheet);
        QCOMPARE(sheet->caption(), fromTable(quiz::puzzles[i].caption));
        QCOMPARE(sheet->geometry(), pages->pageArea());
        QCOMPARE(sheet->isVisible(), i == 0);
        QVERIFY(pages->buttonRect(i).left() > right);
        right = pages->buttonRect(i).right();
    }
    QCOMPARE(pages->ActivePage(), control<TTabSheet>(m_description.text("PageControl1", "ActivePage")));
    // The page area ends at the control's bottom, below the lowest button on any page.
    QCOMPARE(pages->pageArea().bottom(), pages->height() - 1);
    for (int i = 0; i < quiz::puzzleCount; ++i) {
        for (const QWidget *child : pages->Pages(i)->findChildren<QWidget *>())
            QVERIFY2(child->geometry().bottom() < pages->pageArea().height(),
                     qPrintable(child->objectName()));
    }
    QCOMPARE(m_form->TabSheet1->palette().color(QPalette::Button), QColor(ClassicLook::clBtnFace));
}

void tst_Pages::controlsInPlace_data()
{
    QTest::addColumn<QString>("name");

    for (int n = 1; n <= quiz::puzzleCount; ++n) {
        for (const char *kind : {"Edit", "Label", "BitBtn"}) {
            const QString name = numbered(kind, n);
            QTest::newRow(qPrintable(name)) << name;
        }
    }
    QTest::newRow("Button1") << u"Button1"_qs;
}

// On the page the description puts it, at its place. The answer box is one line of its face
// high, with room round it; an empty verdict label is as wide as a blank.
void tst_Pages::controlsInPlace()
{
    QFETCH(QString, name);

    QWidget *widget = control<QWidget>(name);
    QVERIFY(widget);
    QVERIFY(m_description.object(name));
    QCOMPARE(widget->parentWidget()->objectName(), m_description.parentOf(name));
    QRect expected = m_description.bounds(name);
    const QFontMetrics metrics(widget->font());
    if (qobject_cast<TEdit *>(widget))
        expected.setHeight(metrics.height() + 8);
    if (qobject_cast<TLabel *>(widget))
        expected.setSize(QSize(metrics.horizontalAdvance(u' '), metrics.height()));
    QCOMPARE(widget->geometry(), expected);
}

void tst_Pages::pictures_data()
{
    QTest::addColumn<int>("page");
    for (int n = 1; n <= quiz::puzzleCount; ++n)
        QTest::addRow("page %d", n) << n;
}

// Each page shows its row's picture, at the row's size, in the picture control of the
// description, above the answer box.
void tst_Pages::pictures()
{
    QFETCH(int, page);

    const TTabSheet *sheet = control<TTabSheet>(numbered("TabSheet", page));
    QVERIFY(sheet);
    const QList<TImage *> images = sheet->findChildren<TImage *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(images.size(), 1);
    const TImage *image = images.first();
    QCOMPARE(image->geometry(), m_description.bounds(image->objectName()));
    const TablePicture &row = tablePictures[page - 1];
    QCOMPARE(image->picture(), QStringLiteral(":/pictures/%1.bmp").arg(row.name));
    QCOMPARE(image->image().size(), row.size);
    QVERIFY(image->geometry().bottom() < m_description.number(numbered("Edit", page), "Top"));
}

void tst_Pages::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fontOf");
    QTest::addColumn<QColor>("colour");

    for (int n = 1; n <= quiz::puzzleCount; ++n) {
        for (const char *kind : {"Edit", "Label", "BitBtn"}) {
            const QString name = numbered(kind, n);
            QTest::newRow(qPrintable(name)) << name << name << m_description.fontColour(name);
        }
    }
    QTest::newRow("PageControl1") << u"PageControl1"_qs << u"PageControl1"_qs
                                  << m_description.fontColour(u"PageControl1"_qs);
    // The result button takes the page control's font but the system's button-text colour.
    QTest::newRow("Button1") << u"Button1"_qs << u"PageControl1"_qs
                             << QColor(ClassicLook::clBtnText);
}

void tst_Pages::fonts()
{
    QFETCH(QString, name);
    QFETCH(QString, fontOf);
    QFETCH(QColor, colour);

    QWidget *widget = control<QWidget>(name);
    QVERIFY(widget);
    QVERIFY(colour.isValid());
    const QFont font = widget->font();
    const QStringList styles = m_description.names(fontOf, "Font.Style");
    QCOMPARE(font.family(), m_description.text(fontOf, "Font.Name"));
    QCOMPARE(font.pixelSize(), -m_description.number(fontOf, "Font.Height"));
    QCOMPARE(font.bold(), styles.contains(u"fsBold"_qs));
    QCOMPARE(font.italic(), styles.contains(u"fsItalic"_qs));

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
    for (int n = 1; n <= quiz::puzzleCount; ++n) {
        QCOMPARE(control<TEdit>(numbered("Edit", n))->text(), QString());
        QCOMPARE(control<TLabel>(numbered("Label", n))->caption(), QString());
        QCOMPARE(control<TLabel>(numbered("Label", n))->focusPolicy(), Qt::NoFocus);
        const QString button = numbered("BitBtn", n);
        QCOMPARE(control<TBitBtn>(button)->text(), m_description.text(button, "Caption"));
    }
    QCOMPARE(m_form->Button1->text(), m_description.text(u"Button1"_qs, "Caption"));
}

// The result comes after the last puzzle: the one result button is on the last page.
void tst_Pages::resultButtonOnTheLastPageOnly()
{
    const QList<TButton *> buttons = m_form->findChildren<TButton *>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first(), m_form->Button1);
    QCOMPARE(m_form->Button1->parentWidget(), m_form->PageControl1->Pages(quiz::puzzleCount - 1));
}

void tst_Pages::hiddenPageKeepsItsState()
{
    const QString answer = fromTable(quiz::puzzle(2).answer);
    m_form->PageControl1->SetActivePageIndex(1);
    m_form->Edit2->setText(answer);
    QTest::mouseClick(m_form->BitBtn2, Qt::LeftButton);
    QCOMPARE(m_form->Label2->caption(), u"правильно"_qs);

    QTest::mouseClick(m_form->PageControl1, Qt::LeftButton, {},
                      m_form->PageControl1->buttonRect(quiz::puzzleCount - 1).center());
    QVERIFY(m_form->PageControl1->Pages(quiz::puzzleCount - 1)->isVisible());
    QVERIFY(!m_form->TabSheet2->isVisible());
    QTest::mouseClick(m_form->PageControl1, Qt::LeftButton, {},
                      m_form->PageControl1->buttonRect(1).center());
    QVERIFY(m_form->TabSheet2->isVisible());
    QCOMPARE(m_form->Edit2->text(), answer);
    QCOMPARE(m_form->Label2->caption(), u"правильно"_qs);
    QCOMPARE(Score, 1);
}

QTEST_MAIN(tst_Pages)
#include "tst_pages.moc"
