// The yardstick for start-up time: an empty frameless 898 x 698 window at the screen's corner,
// opened the way the quiz opens its own.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(0, 0, 898, 698);
    window.show();
    return app.exec();
}
