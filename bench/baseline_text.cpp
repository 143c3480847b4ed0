// A second yardstick: the empty window of baseline.cpp plus one line of text in the quiz's
// font, which is what any window with text pays for the system's font database.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(0, 0, 898, 698);
    QLabel label(QStringLiteral("Ребус1"), &window);
    QFont font(QStringLiteral("Palatino Linotype"));
    font.setPixelSize(13);
    font.setBold(true);
    font.setItalic(true);
    label.setFont(font);
    label.move(20, 60);
    window.show();
    return app.exec();
}
