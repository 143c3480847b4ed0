// Moving the main window by its background picture and closing it: the rows that the Windows
// build's probe runs too, against the real form.
#include "MouseScript.h"
#include "Scenarios.h"
#include "Unit1.h"

#include <QDialog>
#include <QtTest>

class MoveCloseTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rows_data();
    void rows();
    void pressOrigin();

private:
    bool play(QWidget *picture, const QString &script);
    void takeTheMouseAway();

    TForm1 *form = nullptr;
};

void MoveCloseTest::init()
{
    Dragging = false;
    DragOriginX = DragOriginY = 0;
    form = new TForm1;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->Left(), 0);
    QCOMPARE(form->Top(), 0);
}

void MoveCloseTest::cleanup()
{
    delete form;
    form = nullptr;
}

// A box opened over the window and closed again.
void MoveCloseTest::takeTheMouseAway()
{
    QDialog box;
    box.setModal(true);
    box.show();
    QTRY_VERIFY(QApplication::activeModalWidget() == &box);
    box.close();
}

// The mouse's steps go to the picture first pressed: the window system's grab delivers them
// there, and the picture itself tells which of them reach it.
bool MoveCloseTest::play(QWidget *picture, const QString &script)
{
    QString mouse;
    const auto flush = [&] {
        QString bad;
        const bool read = mousescript::play(picture, mouse, &bad);
        if (!read)
            qWarning("bad step %s", qPrintable(bad));
        mouse.clear();
        return read;
    };
    for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("lost") || step == QLatin1String("alt+F4") || step == QLatin1String("taskbar")) {
            if (!flush())
                return false;
        }
        if (step == QLatin1String("lost")) {
            takeTheMouseAway();
        } else if (step == QLatin1String("alt+F4")) {
            form->activateWindow();
            if (!QTest::qWaitForWindowActive(form))
                return false;
            QWidget *focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : form, Qt::Key_F4, Qt::AltModifier);
        } else if (step == QLatin1String("taskbar")) {
            form->windowHandle()->close();
        } else {
            mouse += step + QLatin1Char(' ');
        }
    }
    return flush();
}

void MoveCloseTest::rows_data()
{
    QTest::addColumn<int>("row");
    for (const scenarios::WindowRow &row : scenarios::windowRows)
        QTest::newRow(row.name) << int(&row - scenarios::windowRows);
}

void MoveCloseTest::rows()
{
    QFETCH(int, row);
    const scenarios::WindowRow &scenario = scenarios::windowRows[row];
    QWidget *picture = scenario.on == scenarios::background ? static_cast<QWidget *>(form->Image1) : form->Image8;
    QVERIFY(play(picture, QString::fromUtf8(scenario.script)));
    QCOMPARE(QPoint(form->Left(), form->Top()), QPoint(scenario.left, scenario.top));
    QCOMPARE(Dragging, scenario.dragging);
    QCOMPARE(!form->isVisible(), scenario.closed);
    QCOMPARE(form->size(), QSize(898, 698));
}

void MoveCloseTest::pressOrigin()
{
    form->SetLeft(40);
    form->SetTop(30);
    QVERIFY(mousescript::play(form->Image1, "R+140,50"));
    QVERIFY(Dragging);
    QCOMPARE(DragOriginX, 100);
    QCOMPARE(DragOriginY, 20);
    QCOMPARE(QPoint(form->Left(), form->Top()), QPoint(40, 30));
}

QTEST_MAIN(MoveCloseTest)
#include "tst_moveclose.moc"
