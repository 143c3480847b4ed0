// The title bar that the result box draws itself: its one button closes its window, but only when
// the left button is both pressed and released on it; the rest of the bar closes nothing.
#include "CaptionBar.h"
#include "ClassicLook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QtTest>

namespace {

// A window that counts the requests to close it and keeps itself open.
class Window : public QWidget
{
public:
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closeRequests;
        event->ignore();
    }
};

} // namespace

class CaptionBarTest : public QObject
{
    Q_OBJECT

private slots:
    void closeButton_data();
    void closeButton();
    void showsOneButton();
};

void CaptionBarTest::closeButton_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("release");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("closeRequests");
    QTest::newRow("click on the button") << "button" << "button" << Qt::LeftButton << 1;
    QTest::newRow("released beside it") << "button" << "caption" << Qt::LeftButton << 0;
    QTest::newRow("pressed beside it") << "caption" << "button" << Qt::LeftButton << 0;
    QTest::newRow("click on the caption") << "caption" << "caption" << Qt::LeftButton << 0;
    QTest::newRow("right click on the button") << "button" << "button" << Qt::RightButton << 0;
}

void CaptionBarTest::closeButton()
{
    QFETCH(QString, press);
    QFETCH(QString, release);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, closeRequests);

    Window window;
    window.setWindowTitle(u"rebus"_qs);
    auto *bar = new CaptionBar(&window);
    window.resize(200, 80);
    bar->setGeometry(3, 3, 194, bar->barHeight());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QRect closeButton = bar->closeButtonRect();
    const auto at = [&](const QString &where) {
        return where == u"button"_qs ? closeButton.center() : QPoint(20, bar->height() / 2);
    };
    QTest::mousePress(bar, button, {}, at(press));
    QTest::mouseMove(bar, at(release));
    QTest::mouseRelease(bar, button, {}, at(release));
    QCOMPARE(window.closeRequests, closeRequests);
}

// Along the bar, above the button's cross, the classic button face shows once: at the right
// end, where the close button is. (Without a caption: an inactive caption's letters are of that
// colour too.)
void CaptionBarTest::showsOneButton()
{
    QWidget window;
    CaptionBar bar(&window);
    bar.resize(194, bar.barHeight());
    const QImage image = bar.grab().toImage();
    QList<QPair<int, int>> faces;
    for (int x = 0; x < image.width(); ++x) {
        const bool face = image.pixel(x, 4) == ClassicLook::clBtnFace;
        if (face && (faces.isEmpty() || faces.last().second != x - 1))
            faces.append({x, x});
        else if (face)
            faces.last().second = x;
    }
    QCOMPARE(faces.size(), 1);
    QCOMPARE(faces.first().second, bar.closeButtonRect().right() - 2);
    QVERIFY(bar.closeButtonRect().right() >= bar.width() - 3);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ClassicLook::apply(app);
    CaptionBarTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_captionbar.moc"
