// The scenario rows that the Windows layer's probe runs too, against the Qt layer's controls.
#include "Scenarios.h"

#include "ClassicLook.h"
#include "FaceMetrics.h"
#include "TBitBtn.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPageControl.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace {

// The rows of a table by their names.
template <class Row, std::size_t N>
void addRows(const Row (&rows)[N])
{
    QTest::addColumn<int>("row");
    for (const Row &row : rows)
        QTest::newRow(row.name) << int(&row - rows);
}

// A form holding three pages: an answer box and its button on page 1, an answer box, its button
// and a result button on page 2, a picture only on page 3.
struct ThreePages {
    std::unique_ptr<TForm> form = std::make_unique<TForm>();
    TPageControl *pages = new TPageControl(form.get());
    TTabSheet *sheets[3] = {new TTabSheet(pages), new TTabSheet(pages), new TTabSheet(pages)};
    TEdit *box1 = new TEdit(sheets[0]);
    TBitBtn *button1 = new TBitBtn(sheets[0]);
    TEdit *box2 = new TEdit(sheets[1]);
    TBitBtn *button2 = new TBitBtn(sheets[1]);
    TButton *result2 = new TButton(sheets[1]);
    TImage *picture3 = new TImage(sheets[2]);

    ThreePages()
    {
        form->resize(600, 400);
        pages->setGeometry(10, 10, 580, 380);
        for (int i = 0; i < 3; ++i)
            sheets[i]->SetCaption(QStringLiteral("Ребус%1").arg(i + 1));
        for (TEdit *box : {box1, box2}) {
            box->SetBounds(20, 30, 200, 39);
            box->SetText(u"таблица");
        }
        button1->SetBounds(240, 30, 121, 49);
        button2->SetBounds(240, 30, 121, 49);
        result2->SetBounds(240, 100, 121, 41);
        picture3->SetBounds(10, 10, 100, 100);
        form->show();
        form->activateWindow();
    }

    QWidget *control(scenarios::Control which) const
    {
        switch (which) {
        case scenarios::pageButtons: return pages;
        case scenarios::box1: return box1;
        case scenarios::button1: return button1;
        case scenarios::box2: return box2;
        case scenarios::button2: return button2;
        case scenarios::result2: return result2;
        }
        return nullptr;
    }
};

} // namespace

class ScenariosTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ClassicLook::apply(*qApp); }
    void focus_data() { addRows(scenarios::focusRows); }
    void focus();
    void picture_data() { addRows(scenarios::mouseRows); }
    void picture();
    void font_data() { addRows(scenarios::fontRows); }
    void font();
    void answerBoxHeight();
    void density();
};

void ScenariosTest::focus()
{
    QFETCH(int, row);
    const scenarios::FocusRow &scenario = scenarios::focusRows[row];
    ThreePages window;
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    window.pages->SetActivePageIndex(scenario.page - 1);
    window.control(scenario.from)->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), window.control(scenario.from));
    QWidget *focus = QApplication::focusWidget();
    const auto click = [&](int index) {
        QTest::mouseClick(window.pages, Qt::LeftButton, {}, window.pages->buttonRect(index).center());
    };
    switch (scenario.action) {
    case scenarios::Tab: QTest::keyClick(focus, Qt::Key_Tab); break;
    case scenarios::ShiftTab: QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier); break;
    case scenarios::CtrlTab: QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier); break;
    case scenarios::CtrlShiftTab:
        QTest::keyClick(focus, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case scenarios::Left: QTest::keyClick(focus, Qt::Key_Left); break;
    case scenarios::Up: QTest::keyClick(focus, Qt::Key_Up); break;
    case scenarios::Right: QTest::keyClick(focus, Qt::Key_Right); break;
    case scenarios::Down: QTest::keyClick(focus, Qt::Key_Down); break;
    case scenarios::Click1: click(0); break;
    case scenarios::Click2: click(1); break;
    case scenarios::Click3: click(2); break;
    }
    QCOMPARE(window.pages->ActivePageIndex() + 1, scenario.pageAfter);
    QCOMPARE(QApplication::focusWidget(), window.control(scenario.focusAfter));
    if (scenario.selectedWhole) {
        auto *box = qobject_cast<TEdit *>(QApplication::focusWidget());
        QVERIFY(box);
        QCOMPARE(box->selectedText(), QStringLiteral("таблица"));
    }
}

void ScenariosTest::picture()
{
    QFETCH(int, row);
    const scenarios::MouseRow &scenario = scenarios::mouseRows[row];
    QWidget window;
    window.resize(300, 300);
    auto *picture = new TImage(&window);
    picture->SetBounds(0, 0, 100, 100);
    QString heard;
    const auto hear = [&heard](const QString &what) { heard += (heard.isEmpty() ? "" : " ") + what; };
    const auto place = [](int x, int y) { return QStringLiteral("(%1,%2)").arg(x).arg(y); };
    picture->OnMouseDown = [&](TObject *, TMouseButton, TShiftState, int, int) { hear("down"); };
    picture->OnMouseMove = [&](TObject *, TShiftState, int x, int y) { hear("move" + place(x, y)); };
    picture->OnMouseUp = [&](TObject *, TMouseButton, TShiftState, int x, int y) { hear("up" + place(x, y)); };
    picture->OnClick = [&](TObject *) { hear("click"); };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint inside(50, 50), outside(150, 150);
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, picture->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          held, Qt::NoModifier);
        QApplication::sendEvent(picture, &event);
    };
    for (int i = 0; i < scenario.stepCount; ++i) {
        switch (scenario.steps[i]) {
        case scenarios::Press: send(QEvent::MouseButtonPress, inside, Qt::LeftButton); break;
        case scenarios::DoublePress: send(QEvent::MouseButtonDblClick, inside, Qt::LeftButton); break;
        case scenarios::MoveInside: send(QEvent::MouseMove, inside, Qt::LeftButton); break;
        case scenarios::MoveOutside: send(QEvent::MouseMove, outside, Qt::LeftButton); break;
        case scenarios::ReleaseInside: send(QEvent::MouseButtonRelease, inside, Qt::NoButton); break;
        case scenarios::ReleaseOutside: send(QEvent::MouseButtonRelease, outside, Qt::NoButton); break;
        case scenarios::Lose: {
            // A modal box over the window takes the mouse away.
            QEvent blocked(QEvent::WindowBlocked);
            QApplication::sendEvent(&window, &blocked);
            break;
        }
        }
    }
    QCOMPARE(heard, QString::fromUtf8(scenario.heard));
}

void ScenariosTest::font()
{
    QFETCH(int, row);
    const scenarios::FontRow &scenario = scenarios::fontRows[row];
    TForm form;
    auto *parent = new TPageControl(&form);
    parent->SetFont({.Name = scenarios::parentFace, .Height = scenarios::parentHeight, .Style = fsBold});
    auto *box = new TEdit(parent);
    box->SetFont({.Height = scenario.ownHeight});
    QCOMPARE(box->font().family(), QString::fromUtf16(scenarios::parentFace));
    QCOMPARE(box->fontHeight(), scenario.heightAfter);
    QVERIFY(box->font().bold());
}

void ScenariosTest::answerBoxHeight()
{
    QWidget window;
    auto *box = new TEdit(&window);
    box->SetBounds(20, 30, 200, scenarios::formAnswerBoxHeight);
    for (const int height : {-21, -13, -30}) {
        box->SetFont({.Name = scenarios::parentFace, .Height = height});
        window.show();
        QCoreApplication::processEvents();
        QCOMPARE(box->height(), FaceMetrics::lineHeight(box->font()) + scenarios::answerBoxMargins);
    }
}

void ScenariosTest::density()
{
    for (const scenarios::DensityRow &row : scenarios::densities) {
        TForm form;
        form.SetFont({.Name = u"Tahoma", .Height = scenarios::madeFontHeight});
        form.SetPixelsPerInch(scenarios::madeAtPpi);
        form.SetScaled(true);
        form.scaleForDensity(row.ppi);
        QCOMPARE(form.fontHeight(), row.fontHeight);
    }
}

QTEST_MAIN(ScenariosTest)
#include "tst_scenarios.moc"
