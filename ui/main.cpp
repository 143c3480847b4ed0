/*
 * Shows one empty, frameless window and runs Qt's event loop until it ends.
 */
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(0, 0, 898, 698);
    window.show();
    return app.exec();
}
