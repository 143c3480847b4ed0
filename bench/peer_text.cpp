// The second yardstick: the empty window of peer_empty.cpp drawing one line of text in the
// quiz's answer font from its paint event, which is what any window with text pays for the
// system's font database.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class TextWindow : public QWidget
{
public:
    TextWindow()
        : QWidget(nullptr, Qt::FramelessWindowHint)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QFont font(QStringLiteral("Palatino Linotype"));
        font.setPixelSize(21);
        font.setBold(true);
        font.setItalic(true);
        QPainter painter(this);
        painter.setFont(font);
        painter.drawText(20, 60, QStringLiteral("Ребус1"));
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    TextWindow window;
    window.setGeometry(0, 0, 898, 698);
    window.show();
    return app.exec();
}
