// The verdict label: as wide as its text, one line high, left edge fixed, no trace when shrinking.
#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include <memory>

#include "ClassicLook.h"
#include "TLabel.h"

namespace {
// A page-like parent that counts the presses reaching it.
class Surface : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

QFont answerFont()
{
    QFont font(u"Palatino Linotype"_qs);
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(21);
    return font;
}
} // namespace

class tst_Label : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sizeFollowsText_data();
    void sizeFollowsText();
    void sizeCannotBeForced();
    void shrinkingLeavesNoTrace();
    void takesNoFocusAndNoMouse();

private:
    std::unique_ptr<Surface> m_page;
    TLabel *m_label = nullptr;
};

void tst_Label::initTestCase()
{
    ClassicLook::apply(*qApp);
}

void tst_Label::init()
{
    m_page = std::make_unique<Surface>();
    m_page->setAutoFillBackground(true);
    m_page->resize(600, 400);
    m_label = new TLabel(m_page.get());
    m_label->setFont(answerFont());
    m_label->setFontColor(QColor(0, 0, 128));
    m_label->move(360, 296);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void tst_Label::cleanup()
{
    m_page.reset();
}

void tst_Label::sizeFollowsText_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("empty") << QStringList{};
    QTest::newRow("correct") << QStringList{u"правильно"_qs};
    QTest::newRow("wrong") << QStringList{u"неправильно"_qs};
    QTest::newRow("wrong, then correct") << QStringList{u"неправильно"_qs, u"правильно"_qs};
    QTest::newRow("correct, then empty") << QStringList{u"правильно"_qs, QString()};
}

void tst_Label::sizeFollowsText()
{
    QFETCH(QStringList, captions);
    for (const QString &caption : captions)
        m_label->SetCaption(caption);

    const QString last = captions.isEmpty() ? QString() : captions.back();
    const QFontMetrics fm(answerFont());
    const int expected = fm.horizontalAdvance(last.isEmpty() ? u" "_qs : last);
    QCOMPARE(m_label->caption(), last);
    QCOMPARE(m_label->geometry(), QRect(360, 296, expected, fm.height()));
}

void tst_Label::sizeCannotBeForced()
{
    m_label->SetCaption(u"правильно"_qs);
    const QSize fitted = m_label->size();
    m_label->setGeometry(360, 296, 300, 80);
    QCOMPARE(m_label->geometry(), QRect(QPoint(360, 296), fitted));
}

void tst_Label::shrinkingLeavesNoTrace()
{
    // What the page looks like with only the short verdict ever shown...
    Surface fresh;
    fresh.setAutoFillBackground(true);
    fresh.resize(m_page->size());
    auto *reference = new TLabel(&fresh);
    reference->setFont(answerFont());
    reference->setFontColor(QColor(0, 0, 128));
    reference->move(360, 296);
    reference->SetCaption(u"правильно"_qs);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));

    // ...and after the long one was drawn first.
    m_label->SetCaption(u"неправильно"_qs);
    QTest::qWait(20);
    m_label->SetCaption(u"правильно"_qs);
    QTest::qWait(20);

    // What is on the screen, not a fresh rendering of the widgets.
    const QRect area(340, 280, 260, 60);
    auto onScreen = [&](QWidget *w) {
        return w->screen()
            ->grabWindow(w->winId(), area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage after = onScreen(m_page.get());
    const QImage expected = onScreen(&fresh);
    QCOMPARE(after.size(), area.size());
    QCOMPARE(after, expected);
    // And the label did draw something navy.
    bool navy = false;
    for (int y = 0; y < after.height() && !navy; ++y)
        for (int x = 0; x < after.width() && !navy; ++x)
            navy = after.pixelColor(x, y) == QColor(0, 0, 128);
    QVERIFY(navy);
}

void tst_Label::takesNoFocusAndNoMouse()
{
    m_label->SetCaption(u"правильно"_qs);
    QCOMPARE(m_label->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(m_page->window()->windowHandle(), Qt::LeftButton, {},
                      m_label->geometry().center());
    QCOMPARE(m_page->presses, 1);
}

QTEST_MAIN(tst_Label)
#include "tst_label.moc"
