// The program's facts: its title, from the program file's name until the application says it, and
// its main window.
#include "Program.h"
#include "Scenarios.h"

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
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("title");
    for (const scenarios::TitleRow &row : scenarios::titles) {
        if (row.platforms & scenarios::onLinux)
            QTest::newRow(QByteArray::number(&row - scenarios::titles)) << QByteArray(row.path)
                                                                       << QString::fromUtf8(row.title);
    }
}

void ProgramTest::titleFromFileName()
{
    QFETCH(QByteArray, path);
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
