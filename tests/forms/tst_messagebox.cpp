// The program's message box: caption, text, icon, its one button and the ways to close it.
#include "TApplication.h"
#include "TMessageBox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <functional>

namespace {

// Runs `inspect` on the modal box once it is shown, from inside its own loop; if nothing closed
// the box by then, closes it with a click on its button so that the test does not hang.
void whenShown(std::function<void(QMessageBox *)> inspect, bool *ran)
{
    *ran = false;
    // Queued before the caller opens its box, so it fires once that box's own event loop runs. The
    // copies taken here outlive whenShown(), but whatever `inspect` and `ran` refer to must last
    // until then.
    QTimer::singleShot(0, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // No message box is modal: `*ran` stays false, which the callers check after ShowMessage()
        // returns.
        if (!box)
            return;
        // `inspect` may close the box, which can then be destroyed before the second timer fires;
        // the guard turns null in that case.
        QPointer<QMessageBox> guard(box);
        *ran = true;
        inspect(box);
        QTimer::singleShot(200, [guard] {
            if (guard && !guard->buttons().isEmpty())
                guard->buttons().first()->click();
        });
    });
}

} // namespace

class MessageBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void looks();
    void closes_data();
    void closes();
    void fitsItsCaption_data();
    void fitsItsCaption();
};

// Values are copied out and compared only after ShowMessage() returns, since a failed QCOMPARE
// inside the lambda would leave just the lambda, not the test.
void MessageBoxTest::looks()
{
    QString caption, text;
    // Starts at a value other than the expected NoIcon, so an icon that was never read cannot
    // pass.
    QMessageBox::Icon icon = QMessageBox::Warning;
    int buttons = 0;
    bool defaultIsEscape = false, modal = false, centred = false;
    QString buttonText;
    bool ran;
    whenShown([&](QMessageBox *box) {
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = int(box->buttons().size());
        // Without the first test, a box lacking both buttons would compare null with null and
        // pass.
        defaultIsEscape = box->defaultButton() && box->defaultButton() == box->escapeButton();
        buttonText = box->buttons().value(0) ? box->buttons().value(0)->text() : QString();
        modal = box->isModal() && QApplication::activeModalWidget() == box;
        const QPoint screenCentre = box->screen()->geometry().center();
        // The horizontal and vertical offsets are added: 1 and 1 pass, 2 and 1 do not.
        centred = (box->frameGeometry().center() - screenCentre).manhattanLength() <= 2;
        box->accept();
    }, &ran);
    ShowMessage(QStringLiteral("Всего:12"));
    QVERIFY(ran);
    QCOMPARE(caption, QStringLiteral("tst_messagebox"));
    QCOMPARE(text, QStringLiteral("Всего:12"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, 1);
    QVERIFY(defaultIsEscape);
    QCOMPARE(buttonText.remove(QLatin1Char('&')), QStringLiteral("OK"));
    QVERIFY(modal);
    QVERIFY(centred);
}

// Each word selects a branch in closes(); "close" has none of its own and falls to the last
// `else`.
void MessageBoxTest::closes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Return") << "return";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("click on OK") << "click";
    QTest::newRow("title bar close") << "close";
}

void MessageBoxTest::closes()
{
    QFETCH(QString, how);
    bool closedByUs = false;
    bool ran;
    whenShown([&](QMessageBox *box) {
        // Keys go to the box itself when no widget holds the focus.
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : box;
        if (how == "enter")
            QTest::keyClick(focus, Qt::Key_Enter);
        else if (how == "return")
            QTest::keyClick(focus, Qt::Key_Return);
        else if (how == "escape")
            QTest::keyClick(focus, Qt::Key_Escape);
        else if (how == "click")
            QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
        else
            box->close();
        // Read before whenShown()'s fallback click, 200 ms later, so a box that only the fallback
        // closes still fails.
        closedByUs = !box->isVisible();
    }, &ran);
    ShowMessage(QStringLiteral("Всего:0"));
    QVERIFY(ran);
    QVERIFY(closedByUs);
}

void MessageBoxTest::fitsItsCaption_data()
{
    QTest::addColumn<QString>("caption");

    QTest::newRow("the program's title") << u"rebus"_qs;
    QTest::newRow("wider than the text") << QString(60, u'ш');
    QTest::newRow("wider than the screen") << QString(3000, u'ш');
}

// Room for the caption and the title bar's buttons, never beyond the screen, and the text and the
// button still inside.
void MessageBoxTest::fitsItsCaption()
{
    QFETCH(QString, caption);

    TMessageBox box(QStringLiteral("Всего:0"));
    box.setWindowTitle(caption);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const int captionAdvance = QFontMetrics(titleFont).horizontalAdvance(caption);
    const int screenWidth = box.screen()->availableGeometry().width();
    QVERIFY(box.width() <= screenWidth);
    // With a screen 800 px wide and a font 15 px high, a 300 px caption needs a box of at least
    // 390 px. From 400 px on, only the screen limit above applies.
    if (captionAdvance < screenWidth / 2)
        QVERIFY2(box.width() >= captionAdvance + 6 * QFontMetrics(titleFont).height(),
                 qPrintable(QStringLiteral("%1 px for a caption of %2 px").arg(box.width()).arg(captionAdvance)));
    // findChild() gives null if no label has that name, so the pointer is checked before its
    // geometry is read.
    for (const QWidget *child : {static_cast<QWidget *>(box.findChild<QLabel *>(u"qt_msgbox_label"_qs)),
                                 static_cast<QWidget *>(box.buttons().first())}) {
        QVERIFY(child);
        QVERIFY(box.rect().contains(child->geometry()));
    }
}

int main(int argc, char **argv)
{
    // Must precede the application object, whose construction picks the platform plugin; it also
    // replaces any value set in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    MessageBoxTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_messagebox.moc"
