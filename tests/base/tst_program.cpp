// The program's facts: its title, from the program file's name until the application says it, and
// its main window.
#include "Program.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

class ProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void titleFromFileName_data();
    void titleFromFileName();
    void titleSaidOrWorkedOut();
    void mainWindowForgottenWhenDestroyed();
};

void ProgramTest::titleFromFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    QTest::newRow("the program") << "/usr/bin/rebus" << "rebus";
    QTest::newRow("no folder") << "rebus" << "rebus";
    QTest::newRow("first letter kept, the rest lowered") << "rEBUS" << "rebus";
    QTest::newRow("upper case") << "/opt/UPPER" << "Upper";
    QTest::newRow("cut at the first dot") << "/tmp/a.b.c" << "a";
    QTest::newRow("several dots") << "my.quiz.bin" << "my";
    QTest::newRow("extension") << "QUIZ.EXE" << "Quiz";
    QTest::newRow("lower first, upper rest") << "xYZ.Abc" << "xyz";
    QTest::newRow("mixed case, no dot") << "MyProgram" << "Myprogram";
    QTest::newRow("dot in a folder name") << "/home/x.y/prog" << "prog";
    QTest::newRow("digit first") << "7zip.bin" << "7zip";
    QTest::newRow("Cyrillic") << "/opt/РЕБУС.bin" << "Ребус";
    QTest::newRow("starts with a dot") << "/tmp/.hidden" << "";
}

void ProgramTest::titleFromFileName()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(Program::titleFromFileName(path), title);
}

void ProgramTest::titleSaidOrWorkedOut()
{
    QCOMPARE(Program::title(), QStringLiteral("tst_program"));
    Program::setTitle(QStringLiteral("Quiz"));
    QCOMPARE(Program::title(), QStringLiteral("Quiz"));
    Program::setTitle({});
    QCOMPARE(Program::title(), QStringLiteral("tst_program"));
}

void ProgramTest::mainWindowForgottenWhenDestroyed()
{
    QVERIFY(!Program::mainWindow());
    auto window = std::make_unique<QWidget>();
    Program::setMainWindow(window.get());
    QCOMPARE(Program::mainWindow(), window.get());
    window.reset();
    QVERIFY(!Program::mainWindow());
}

QTEST_MAIN(ProgramTest)
#include "tst_program.moc"
