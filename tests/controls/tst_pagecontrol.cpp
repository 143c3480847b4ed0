// The page control with its flat page buttons, built the way a form description builds it.
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "ClassicLook.h"
#include "TEdit.h"
#include "TPageControl.h"

class tst_PageControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pagesInCreationOrder();
    void pageFillsTheAreaBelowTheRow();
    void clickOnPageButton_data();
    void clickOnPageButton();
    void ctrlTabWrapsRound_data();
    void ctrlTabWrapsRound();
    void focusFollowsKeyboardPageSwitch_data();
    void focusFollowsKeyboardPageSwitch();
    void arrowsOnTheRowStepWithoutWrapping();
    void removedPageLeavesTheRow();
    void fontHeightSetsPixelSize();
    void looks();
    void activePageSetBeforeThePagesExist_data();
    void activePageSetBeforeThePagesExist();

private:
    struct Page {
        TTabSheet *sheet;
        TEdit *edit;
        QPushButton *button;
    };
    void sendKey(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);

    std::unique_ptr<QWidget> m_window;
    TPageControl *m_control = nullptr;
    QList<Page> m_pages;
};

void tst_PageControl::initTestCase()
{
    ClassicLook::apply(*qApp);
}

void tst_PageControl::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(900, 700);
    m_control = new TPageControl(m_window.get());
    m_control->setGeometry(16, 56, 873, 625);
    m_pages.clear();
    // A form description creates the sheets first and sets their captions at the end.
    for (int i = 1; i <= 4; ++i) {
        auto *sheet = new TTabSheet(m_control);
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(i));
        auto *edit = new TEdit(sheet);
        edit->setGeometry(288, 256, 289, 39);
        auto *button = new QPushButton(QStringLiteral("go"), sheet);
        button->setGeometry(712, 512, 121, 49);
        m_pages.append({sheet, edit, button});
    }
    for (int i = 0; i < 4; ++i)
        m_pages[i].sheet->SetCaption(QStringLiteral("Page%1").arg(i + 1));
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_PageControl::cleanup()
{
    m_window.reset();
    m_control = nullptr;
}

void tst_PageControl::sendKey(Qt::Key key, Qt::KeyboardModifiers mods)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, key, mods);
}

void tst_PageControl::pagesInCreationOrder()
{
    QCOMPARE(m_control->PageCount(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(m_control->Pages(i), m_pages[i].sheet);
        QCOMPARE(m_pages[i].sheet->isVisible(), i == 0);
    }
    QCOMPARE(m_control->ActivePageIndex(), 0);

    // Buttons in one row, left to right, each as wide as its caption needs.
    const QRect first = m_control->buttonRect(0);
    QVERIFY(!first.isEmpty());
    for (int i = 1; i < 4; ++i) {
        const QRect r = m_control->buttonRect(i);
        QCOMPARE(r.top(), first.top());
        QCOMPARE(r.height(), first.height());
        QVERIFY(r.left() > m_control->buttonRect(i - 1).right());
        QVERIFY(r.width() > QFontMetrics(m_control->font()).horizontalAdvance(u"Page1"_qs));
    }
}

void tst_PageControl::pageFillsTheAreaBelowTheRow()
{
    const QRect area = m_control->pageArea();
    QVERIFY(area.top() > m_control->buttonRect(0).bottom());
    QCOMPARE(area.left(), 0);
    QCOMPARE(area.width(), 873);
    QCOMPARE(area.bottom(), 624);
    for (const Page &page : std::as_const(m_pages))
        QCOMPARE(page.sheet->geometry(), area);

    // A geometry set on a page afterwards gives way to the page area.
    m_pages[0].sheet->setGeometry(5, 5, 50, 50);
    m_control->resize(873, 600);
    QCOMPARE(m_pages[0].sheet->geometry(), m_control->pageArea());
}

void tst_PageControl::clickOnPageButton_data()
{
    // Where the focus is before and after: "edit N", "button N" (on page N, from 0), "row", or
    // before the click also "nowhere" and "edit N, inactive" (another window is active).
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("index");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("to");

    QTest::newRow("from the answer box to page 3") << "edit 0" << 2 << Qt::LeftButton << 2 << "edit 2";
    QTest::newRow("from the button to page 4") << "button 0" << 3 << Qt::LeftButton << 3 << "edit 3";
    QTest::newRow("from the row to page 3") << "row" << 2 << Qt::LeftButton << 2 << "row";
    QTest::newRow("from nowhere to page 2") << "nowhere" << 1 << Qt::LeftButton << 1 << "row";
    QTest::newRow("inactive window, from the answer box to page 3")
        << "edit 0, inactive" << 2 << Qt::LeftButton << 2 << "edit 2";
    QTest::newRow("the active page's own button") << "edit 0" << 0 << Qt::LeftButton << 0 << "row";
    QTest::newRow("right does nothing") << "edit 0" << 2 << Qt::RightButton << 0 << "edit 0";
    QTest::newRow("past the last button") << "edit 0" << -1 << Qt::LeftButton << 0 << "edit 0";
}

void tst_PageControl::clickOnPageButton()
{
    QFETCH(QString, from);
    QFETCH(int, index);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, shown);
    QFETCH(QString, to);

    const auto control = [this](const QString &name) -> QWidget * {
        if (name == u"row")
            return m_control;
        const Page &page = m_pages.at(name.section(u' ', 1, 1).toInt());
        return name.startsWith(u"edit") ? static_cast<QWidget *>(page.edit) : page.button;
    };
    for (int i = 0; i < 4; ++i)
        m_pages[i].edit->setText(QStringLiteral("answer %1").arg(i + 1));
    QWidget other;
    if (from == u"nowhere") {
        QApplication::focusWidget()->clearFocus();
        QVERIFY(!m_window->focusWidget());
    } else {
        control(from.section(u',', 0, 0))->setFocus(Qt::MouseFocusReason);
    }
    if (from.endsWith(u"inactive")) {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }

    const QPoint at = index >= 0 ? m_control->buttonRect(index).center()
                                 : m_control->buttonRect(3).topRight() + QPoint(40, 5);
    QTest::mouseClick(m_control, button, {}, at);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    QCOMPARE(m_control->ActivePageIndex(), shown);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(m_pages[i].sheet->isVisible(), i == shown);
    QCOMPARE(QApplication::focusWidget(), control(to));
    // An answer box that the page switch brings the focus to has its whole text selected.
    if (to != from && to.startsWith(u"edit"))
        QCOMPARE(m_pages.at(shown).edit->selectedText(), m_pages.at(shown).edit->text());
}

void tst_PageControl::ctrlTabWrapsRound_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("shown");

    QTest::newRow("next") << 0 << true << 1;
    QTest::newRow("last to first") << 3 << true << 0;
    QTest::newRow("previous") << 2 << false << 1;
    QTest::newRow("first to last") << 0 << false << 3;
}

void tst_PageControl::ctrlTabWrapsRound()
{
    QFETCH(int, start);
    QFETCH(bool, forward);
    QFETCH(int, shown);

    m_control->SetActivePageIndex(start);
    m_control->setFocus(Qt::TabFocusReason);
    if (forward)
        sendKey(Qt::Key_Tab, Qt::ControlModifier);
    else
        sendKey(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_control->ActivePageIndex(), shown);
    QCOMPARE(QApplication::focusWidget(), m_control);
}

void tst_PageControl::focusFollowsKeyboardPageSwitch_data()
{
    QTest::addColumn<bool>("onButton");
    QTest::addColumn<bool>("forward");

    QTest::newRow("edit, next page") << false << true;
    QTest::newRow("edit, previous page") << false << false;
    QTest::newRow("button, next page") << true << true;
}

void tst_PageControl::focusFollowsKeyboardPageSwitch()
{
    QFETCH(bool, onButton);
    QFETCH(bool, forward);

    m_control->SetActivePageIndex(1);
    m_pages[2].edit->setText(u"kept"_qs);
    m_pages[0].edit->setText(u"kept"_qs);
    QWidget *start = onButton ? static_cast<QWidget *>(m_pages[1].button) : m_pages[1].edit;
    start->setFocus(Qt::MouseFocusReason);

    if (forward)
        sendKey(Qt::Key_Tab, Qt::ControlModifier);
    else
        sendKey(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);

    const int shown = forward ? 2 : 0;
    QCOMPARE(m_control->ActivePageIndex(), shown);
    QCOMPARE(QApplication::focusWidget(), m_pages[shown].edit);
    QCOMPARE(m_pages[shown].edit->selectedText(), u"kept"_qs);
    QVERIFY(!m_pages[1].sheet->isVisible());
}

void tst_PageControl::arrowsOnTheRowStepWithoutWrapping()
{
    m_control->setFocus(Qt::TabFocusReason);
    sendKey(Qt::Key_Left);
    QCOMPARE(m_control->ActivePageIndex(), 0);
    sendKey(Qt::Key_Right);
    sendKey(Qt::Key_Down);
    QCOMPARE(m_control->ActivePageIndex(), 2);
    sendKey(Qt::Key_Right);
    sendKey(Qt::Key_Right);
    QCOMPARE(m_control->ActivePageIndex(), 3);
    sendKey(Qt::Key_Up);
    QCOMPARE(m_control->ActivePageIndex(), 2);
    QCOMPARE(QApplication::focusWidget(), m_control);
}

void tst_PageControl::removedPageLeavesTheRow()
{
    m_control->SetActivePageIndex(2);
    delete m_pages[1].sheet;
    QCOMPARE(m_control->PageCount(), 3);
    QCOMPARE(m_control->ActivePage(), m_pages[2].sheet);
    delete m_pages[2].sheet;
    QCOMPARE(m_control->PageCount(), 2);
    QVERIFY(m_control->ActivePage());
    QVERIFY(m_control->ActivePage()->isVisible());
}

void tst_PageControl::fontHeightSetsPixelSize()
{
    m_control->setFontHeight(-13);
    QCOMPARE(m_control->font().pixelSize(), 13);
    QCOMPARE(m_control->fontHeight(), -13);
    QCOMPARE(m_pages[0].sheet->font().pixelSize(), 13);
    QCOMPARE(m_control->buttonRect(0).height(), QFontMetrics(m_control->font()).height() + 6);
    QCOMPARE(m_pages[0].sheet->geometry(), m_control->pageArea());
}

void tst_PageControl::activePageSetBeforeThePagesExist_data()
{
    QTest::addColumn<int>("wanted");
    QTest::addColumn<int>("shown");
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("third") << 2 << 2;
    QTest::newRow("past the last") << 7 << 0;
}

void tst_PageControl::activePageSetBeforeThePagesExist()
{
    QFETCH(int, wanted);
    QFETCH(int, shown);

    QWidget window;
    auto *control = new TPageControl(&window);
    control->resize(400, 300);
    control->SetActivePageIndex(wanted);
    QList<TTabSheet *> sheets;
    for (int i = 0; i < 4; ++i)
        sheets.append(new TTabSheet(control));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(control->ActivePageIndex(), shown);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(sheets[i]->isVisible(), i == shown);
}

void tst_PageControl::looks()
{
    const QColor navy(0, 0, 128);
    const QColor face(ClassicLook::clBtnFace);
    m_control->setFontColor(navy);
    m_pages[0].edit->setFocus(Qt::MouseFocusReason);
    m_control->SetActivePageIndex(1);
    QCOMPARE(QApplication::focusWidget(), m_pages[1].edit);

    auto navyBox = [&](const QImage &image, const QRect &r) {
        QRect box;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.pixelColor(x, y) == navy)
                    box |= QRect(x - r.left(), y - r.top(), 1, 1);
        return box;
    };

    const QImage image = m_control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect active = m_control->buttonRect(1);
    const QRect flat = m_control->buttonRect(2);
    // The active button is sunken: dark top-left, light bottom-right; the others are flat.
    QCOMPARE(image.pixelColor(active.topLeft()), QColor(ClassicLook::cl3DDkShadow));
    QCOMPARE(image.pixelColor(active.bottomRight()), QColor(ClassicLook::clBtnHighlight));
    QCOMPARE(image.pixelColor(flat.topLeft()), face);
    QCOMPARE(image.pixelColor(flat.bottomRight()), face);
    // Same captions, the pressed one a pixel right and down.
    m_pages[1].sheet->SetCaption(u"Page"_qs);
    m_pages[2].sheet->SetCaption(u"Page"_qs);
    const QImage same = m_control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect pressedCaption = navyBox(same, m_control->buttonRect(1));
    QVERIFY(!pressedCaption.isEmpty());
    QCOMPARE(pressedCaption, navyBox(same, m_control->buttonRect(2)).translated(1, 1));
    // The page area and the rest of the row show the button face: no frame, no tabs.
    const QRect area = m_control->pageArea();
    for (const QPoint &p : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight(),
                            QPoint(m_control->width() - 2, 2)})
        QCOMPARE(same.pixelColor(p), face);

    // The dotted focus rectangle inside the active button shows only while the row has the focus.
    const QRect pressed = m_control->buttonRect(1);
    const int y = pressed.top() + 3;
    auto dotsOnRow = [&](const QImage &shot) {
        int dots = 0;
        for (int x = pressed.left() + 5; x < pressed.right() - 5; ++x)
            dots += shot.pixelColor(x, y) != face;
        return dots;
    };
    QCOMPARE(dotsOnRow(same), 0);
    m_control->setFocus(Qt::TabFocusReason);
    QVERIFY(dotsOnRow(m_control->grab().toImage().convertToFormat(QImage::Format_RGB32)) > 0);

    // On the screen too: the rectangle comes with the focus and goes with it.
    auto onScreen = [&] {
        QTest::qWait(20);
        const QPoint at = m_control->mapTo(m_window.get(), QPoint(0, 0));
        return m_window->screen()
            ->grabWindow(m_window->winId(), at.x(), at.y(), m_control->width(), m_control->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    QVERIFY(dotsOnRow(onScreen()) > 0);
    m_pages[1].edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(dotsOnRow(onScreen()), 0);
    m_control->setFocus(Qt::TabFocusReason);
    QVERIFY(dotsOnRow(onScreen()) > 0);
}

QTEST_MAIN(tst_PageControl)
#include "tst_pagecontrol.moc"
