// Moving the main window by its background picture and closing it: the rows that the Windows
// build's probe runs too, against the real form.
#include "MouseScript.h"
#include "Scenarios.h"
#include "TApplication.h"
#include "Unit1.h"

#include <QDialog>
#include <QRegularExpression>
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
    bool step(const QString &token);
    void takeTheMouseAway();

    TForm1 *form = nullptr;
    Qt::MouseButtons m_held;
    bool m_grabbed = false;
    qint64 m_time = 0;
};

void MoveCloseTest::init()
{
    Dragging = false;
    DragOriginX = DragOriginY = 0;
    m_held = {};
    m_grabbed = false;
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

// Whether the step was read. A mouse step goes in at the window, as the window system hands it
// over: Qt gives it to the control under the cursor, or to the one that a press made hold the
// mouse. With no button held, the cursor outside the window reaches another program.
bool MoveCloseTest::step(const QString &token)
{
    if (token == QLatin1String("lost")) {
        takeTheMouseAway();
        m_grabbed = false;
        return true;
    }
    if (token == QLatin1String("alt+F4")) {
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form))
            return false;
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : form, Qt::Key_F4, Qt::AltModifier);
        return true;
    }
    if (token == QLatin1String("taskbar")) {
        form->windowHandle()->close();
        return true;
    }
    static const QRegularExpression mouse(QStringLiteral("^([LRMX_])([-+*>])(-?\\d+),(-?\\d+)$"));
    const QRegularExpressionMatch m = mouse.match(token);
    if (!m.hasMatch())
        return false;
    const Qt::MouseButton button = mousescript::buttonOf(m.captured(1).at(0));
    const QChar action = m.captured(2).at(0);
    const QPoint global(m.captured(3).toInt(), m.captured(4).toInt());
    QEvent::Type type = QEvent::MouseMove;
    // Apart by more than a double click's time, but for the second press of one.
    m_time += action == QLatin1Char('*') ? 1 : 10'000;
    if (action == QLatin1Char('+') || action == QLatin1Char('*')) {
        type = QEvent::MouseButtonPress;
        m_held |= button;
    } else if (action == QLatin1Char('-')) {
        type = QEvent::MouseButtonRelease;
        m_held &= ~button;
    }
    if (!form->frameGeometry().contains(global) && !m_grabbed)
        return true;
    if (type == QEvent::MouseButtonPress)
        m_grabbed = true;
    qt_handleMouseEvent(form->windowHandle(), form->mapFromGlobal(QPointF(global)), QPointF(global), m_held,
                        type == QEvent::MouseMove ? Qt::NoButton : button, type, Qt::NoModifier, int(m_time));
    if (!m_held)
        m_grabbed = false;
    return true;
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
    const QString script = QString::fromUtf8(scenario.script);
    for (const QString &token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        QVERIFY2(step(token), qPrintable(token));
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
    // A press during a drag takes the origin afresh.
    QVERIFY(mousescript::play(form->Image1, "L+200,60"));
    QCOMPARE(DragOriginX, 160);
    QCOMPARE(DragOriginY, 30);
    QCOMPARE(QPoint(form->Left(), form->Top()), QPoint(40, 30));
}

// The program's own application object: its routing of the mouse is part of what is played.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    MoveCloseTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_moveclose.moc"
