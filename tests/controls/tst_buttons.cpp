// The answer button, drawn by us, and the system push button, on a page of their own.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "ClassicLook.h"
#include "TBitBtn.h"
#include "TButton.h"
#include "TEdit.h"
#include "TPageControl.h"

namespace {
// Drives two buttons on a tab sheet with mouse and keys, and checks their clicks, their pixels and
// the way the arrows move the focus. Before each test init builds a new window with an edit, the
// answer button and the result button, and cleanup deletes it. The looks are judged from grabbed
// images: navy is the caption colour given to the page control and the answer button, so boxOf can
// find a caption by its colour alone.
const QColor navy(0, 0, 128);

QFont buttonFont()
{
    QFont font(u"Palatino Linotype"_qs);
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(13);
    return font;
}

// The bounding box of the pixels of one colour.
QRect boxOf(const QImage &image, const QColor &color)
{
    // The box starts null, and uniting a null rectangle with a pixel gives that pixel, so it grows
    // from the first match: hits at (3, 4) and (7, 5) give 5 by 2 pixels. With no match it stays
    // empty. The colour must match exactly, so blended pixels at the edges of letters do not
    // count.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                box |= QRect(x, y, 1, 1);
    return box;
}
} // namespace

class tst_Buttons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clicks_data();
    void clicks();
    void looks();
    void arrowsGoRoundThePage_data();
    void arrowsGoRoundThePage();
    void resultButtonCaptionIsNotNavy();

private:
    // RGB32 has no transparency, so a pixel read back can equal the opaque colours it is compared
    // with.
    QImage shot(QWidget *w) const { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Owns the page and its controls as Qt children; the plain pointers below are valid from init
    // to cleanup.
    std::unique_ptr<QWidget> m_window;
    TPageControl *m_control = nullptr;
    TEdit *m_edit = nullptr;
    TBitBtn *m_bitBtn = nullptr;
    TButton *m_button = nullptr;
};

void tst_Buttons::initTestCase()
{
    // Set once, before init makes the first widget.
    ClassicLook::apply(*qApp);
}

void tst_Buttons::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(900, 700);
    m_control = new TPageControl(m_window.get());
    m_control->setGeometry(16, 56, 873, 625);
    m_control->setFont(buttonFont());
    m_control->setFontColor(navy);
    auto *sheet = new TTabSheet(m_control);
    sheet->SetCaption(u"Ребус6"_qs);
    // The order of creation gives Qt its tab order: edit, answer, result. The arrow tests expect
    // the same round, so a control made in another place would change their results.
    m_edit = new TEdit(sheet);
    m_edit->setGeometry(288, 256, 289, 39);
    m_bitBtn = new TBitBtn(sheet);
    m_bitBtn->setGeometry(712, 512, 121, 49);
    m_bitBtn->setFont(buttonFont());
    m_bitBtn->setFontColor(navy);
    m_bitBtn->SetCaption(u"Ответить"_qs);
    m_button = new TButton(sheet);
    // This button gets no font or colour of its own, so that resultButtonCaptionIsNotNavy can see
    // what it takes from the page.
    m_button->setGeometry(472, 520, 217, 41);
    m_button->SetCaption(u"Посмотреть результат"_qs);
    m_window->show();
    m_window->activateWindow();
    // Focus needs an active window. If the window does not become active, the check fails here and
    // the test function is not run.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_Buttons::cleanup()
{
    m_window.reset();
}

void tst_Buttons::clicks_data()
{
    QTest::addColumn<bool>("bitBtn");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("clicks");

    // Both buttons get the same rows, so the one drawn by us must answer each gesture as the
    // system one does.
    for (bool bitBtn : {true, false}) {
        const char *name = bitBtn ? "answer button" : "result button";
        QTest::addRow("%s: left click", name) << bitBtn << u"left"_qs << 1;
        QTest::addRow("%s: double click", name) << bitBtn << u"double"_qs << 2;
        QTest::addRow("%s: right click", name) << bitBtn << u"right"_qs << 0;
        QTest::addRow("%s: released outside", name) << bitBtn << u"away"_qs << 0;
        QTest::addRow("%s: space", name) << bitBtn << u"space"_qs << 1;
        QTest::addRow("%s: return", name) << bitBtn << u"return"_qs << 1;
        QTest::addRow("%s: keypad enter", name) << bitBtn << u"enter"_qs << 1;
        QTest::addRow("%s: escape", name) << bitBtn << u"escape"_qs << 0;
    }
}

void tst_Buttons::clicks()
{
    QFETCH(bool, bitBtn);
    QFETCH(QString, gesture);
    QFETCH(int, clicks);

    QAbstractButton *button = bitBtn ? static_cast<QAbstractButton *>(m_bitBtn) : m_button;
    QList<TObject *> senders;
    // Both buttons report to one list, so a click that reaches the wrong one shows up as a wrong
    // sender and not merely as a missing click.
    const auto count = [&senders](TObject *sender) { senders.append(sender); };
    m_bitBtn->OnClick = count;
    m_button->OnClick = count;
    const QPoint centre = button->rect().center();
    button->setFocus(Qt::TabFocusReason);

    if (gesture == u"left") {
        QTest::mouseClick(button, Qt::LeftButton, {}, centre);
    } else if (gesture == u"double") {
        // What the system delivers: press, release, the second press as a double click, release.
        QTest::mousePress(button, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
        QTest::mouseDClick(button, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
    } else if (gesture == u"right") {
        QTest::mouseClick(button, Qt::RightButton, {}, centre);
    } else if (gesture == u"away") {
        QTest::mousePress(button, Qt::LeftButton, {}, centre);
        // The button that took the press also gets the move and the release, here with a point
        // outside it; that must cancel the click.
        QTest::mouseMove(button, QPoint(-30, -30));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-30, -30));
    } else if (gesture == u"space") {
        QTest::keyClick(button, Qt::Key_Space);
    } else if (gesture == u"return") {
        QTest::keyClick(button, Qt::Key_Return);
    } else if (gesture == u"enter") {
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    } else if (gesture == u"escape") {
        QTest::keyClick(button, Qt::Key_Escape);
    }
    QCOMPARE(senders.size(), clicks);
    for (TObject *sender : senders)
        QCOMPARE(sender, button);
}

void tst_Buttons::looks()
{
    const QColor frame(ClassicLook::clWindowFrame);
    const QColor face(ClassicLook::clBtnFace);
    const QColor light(ClassicLook::clBtnHighlight);
    const QColor shadow(ClassicLook::clBtnShadow);
    const QColor dark(ClassicLook::cl3DDkShadow);
    const int w = m_bitBtn->width();
    const int h = m_bitBtn->height();

    // Raised: light top-left, dark bottom-right, the caption in navy in the middle.
    m_edit->setFocus(Qt::TabFocusReason);
    // The edit has the focus at this point, so the picture holds neither the frame nor the dotted
    // rectangle checked further down.
    const QImage up = shot(m_bitBtn);
    QCOMPARE(up.pixelColor(0, 0), light);
    QCOMPARE(up.pixelColor(w - 1, h - 1), dark);
    QCOMPARE(up.pixelColor(w - 2, h - 2), shadow);
    // Row 4 is where the dotted rectangle runs when the button is focused; without focus it must
    // be plain face.
    QCOMPARE(up.pixelColor(w / 2, 4), face);
    const QRect caption = boxOf(up, navy);
    QVERIFY(!caption.isEmpty());
    // The button is 121 by 49, so its middle is taken as (60, 24). The box holds the ink of the
    // letters, which need not lie evenly about the middle, hence the 2 pixels of play.
    QVERIFY(qAbs(caption.center().x() - w / 2) <= 2);
    QVERIFY(qAbs(caption.center().y() - h / 2) <= 2);

    // Focused: a frame along the edges and a dotted rectangle 4 pixels inside.
    m_bitBtn->setFocus(Qt::TabFocusReason);
    const QImage focused = shot(m_bitBtn);
    for (const QPoint &edge : {QPoint(0, 0), QPoint(w / 2, 0), QPoint(0, h / 2),
                               QPoint(w - 1, h - 1), QPoint(w / 2, h - 1), QPoint(w - 1, h / 2)})
        QCOMPARE(focused.pixelColor(edge), frame);
    int dots = 0, gaps = 0;
    // With a width of 121, x runs from 6 to 114 and so keeps clear of the rectangle's upright
    // sides at 4 and 116. Rows 3 and 5 must be bare face, which shows that the line is one pixel
    // thick.
    for (int x = 6; x < w - 6; ++x) {
        const QColor c = focused.pixelColor(x, 4);
        dots += c != face;
        gaps += c == face;
        QCOMPARE(focused.pixelColor(x, 3), face);
        QCOMPARE(focused.pixelColor(x, 5), face);
    }
    // Dots without gaps would be a solid line, gaps without dots no line.
    QVERIFY(dots > 0 && gaps > 0);
    QCOMPARE(boxOf(focused, navy), caption);

    // Held down: flat face in a shadow border, the caption one pixel right and down.
    m_edit->setFocus(Qt::TabFocusReason);
    // setDown shows the pressed state without a mouse press and emits no click.
    m_bitBtn->setDown(true);
    const QImage down = shot(m_bitBtn);
    QCOMPARE(down.pixelColor(0, 0), shadow);
    QCOMPARE(down.pixelColor(w - 1, h - 1), shadow);
    QCOMPARE(down.pixelColor(1, 1), face);
    QCOMPARE(down.pixelColor(w - 2, h - 2), face);
    // Comparing whole boxes shows that the caption moved without changing its size.
    QCOMPARE(boxOf(down, navy), caption.translated(1, 1));
    m_bitBtn->setDown(false);
}

void tst_Buttons::arrowsGoRoundThePage_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("to");

    // Right and Down go forward through edit, answer, result; Left and Up go back. Past the result
    // button the round starts again at the edit.
    QTest::newRow("answer, right") << u"answer"_qs << Qt::Key_Right << u"result"_qs;
    QTest::newRow("answer, down") << u"answer"_qs << Qt::Key_Down << u"result"_qs;
    QTest::newRow("answer, left") << u"answer"_qs << Qt::Key_Left << u"edit"_qs;
    QTest::newRow("answer, up") << u"answer"_qs << Qt::Key_Up << u"edit"_qs;
    QTest::newRow("result, right wraps") << u"result"_qs << Qt::Key_Right << u"edit"_qs;
    QTest::newRow("result, left") << u"result"_qs << Qt::Key_Left << u"answer"_qs;
    QTest::newRow("result, up") << u"result"_qs << Qt::Key_Up << u"answer"_qs;
}

void tst_Buttons::arrowsGoRoundThePage()
{
    QFETCH(QString, from);
    QFETCH(Qt::Key, key);
    QFETCH(QString, to);

    auto byName = [this](const QString &name) -> QWidget * {
        if (name == u"edit")
            return m_edit;
        return name == u"answer" ? static_cast<QWidget *>(m_bitBtn) : m_button;
    };
    // Without text there would be nothing to select, and the last check could not tell how the
    // edit got its focus.
    m_edit->setText(u"дисковод"_qs);
    byName(from)->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(byName(from), key);
    QCOMPARE(QApplication::focusWidget(), byName(to));
    if (to == u"edit")
        QCOMPARE(m_edit->selectedText(), u"дисковод"_qs);
}

void tst_Buttons::resultButtonCaptionIsNotNavy()
{
    // The result button takes the page's font but not the page control's caption colour.
    QCOMPARE(m_button->font().pixelSize(), 13);
    QVERIFY(m_button->font().bold() && m_button->font().italic());
    QCOMPARE(m_button->font().family(), buttonFont().family());
    // The page control's own colour is navy, so this fails if that colour reaches the button
    // through its palette.
    QCOMPARE(m_button->palette().color(QPalette::ButtonText), QColor(ClassicLook::clBtnText));
    const QImage image = shot(m_button);
    // The palette alone does not show what was painted. No navy pixel may be there, and the next
    // check makes sure that a caption was drawn, since a blank button would pass this one.
    QVERIFY(boxOf(image, navy).isEmpty());
    QVERIFY(!boxOf(image, QColor(ClassicLook::clBtnText)).isEmpty());
    // In a Qt dialog a default button answers Enter even while another control has the focus.
    QVERIFY(!m_button->isDefault() && !m_button->autoDefault());
}

QTEST_MAIN(tst_Buttons)
#include "tst_buttons.moc"
