// The window scaled for a denser screen comes out the same size whatever the user's language and
// installed fonts: the missing system face of the form is stood in for by DejaVu Sans, not by the
// face fontconfig would pick for the language (a Chinese one under a Chinese locale, where one
// is installed). fontconfig reads the language once a process, so each case runs in a process
// of its own, without the Russian default of the other tests.
#include <QApplication>
#include <QFontInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>
#include <cstring>

#include "FontWarmUp.h"
#include "StandInFace.h"
#include "Unit1.h"

namespace {

// In the child: the scaled window's size and the face it was scaled by.
int reportScaled(int argc, char **argv)
{
    QApplication app(argc, argv);
    TForm1 form;
    form.scaleForDensity(120);
    const QString face = QFontInfo(StandInFace::resolve(form.font())).family();
    std::printf("%dx%d %s\n", form.width(), form.height(), qPrintable(face));
    return 0;
}

// In the child: the stand-in looked up as soon as Qt starts filling its font database on the
// warm-up thread, as the form does when it is scaled for a denser screen at start-up.
int resolveWhileFilling(int argc, char **argv)
{
    QApplication app(argc, argv);
    FontWarmUp::begin();
    FontWarmUp::configurationRead();
    FontWarmUp::fillDatabase();
    const QString face = StandInFace::resolve(QFont(u"MS Sans Serif"_qs)).families().value(0);
    FontWarmUp::finish();
    std::printf("%s\n", qPrintable(face));
    return 0;
}

} // namespace

class tst_StandInFace : public QObject
{
    Q_OBJECT

private slots:
    void sameWindowEverywhere_data();
    void sameWindowEverywhere();
    void noRaceWithTheWarmUp();
};

void tst_StandInFace::sameWindowEverywhere_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<bool>("largeFontSet");
    QTest::newRow("Russian") << QStringList{u"LANG=ru_RU.UTF-8"_qs, u"FC_LANG=ru"_qs} << false;
    QTest::newRow("Chinese") << QStringList{u"LANG=zh_CN.UTF-8"_qs, u"FC_LANG=zh-cn"_qs} << false;
    QTest::newRow("Japanese") << QStringList{u"LANG=ja_JP.UTF-8"_qs, u"FC_LANG=ja"_qs} << false;
    QTest::newRow("no locale") << QStringList{u"LANG=C"_qs} << false;
    // The large font collection of the start-up benchmark, where it has been fetched.
    QTest::newRow("large font set, Russian") << QStringList{u"LANG=ru_RU.UTF-8"_qs, u"FC_LANG=ru"_qs} << true;
    QTest::newRow("large font set, Chinese") << QStringList{u"LANG=zh_CN.UTF-8"_qs, u"FC_LANG=zh-cn"_qs} << true;
}

void tst_StandInFace::sameWindowEverywhere()
{
    QFETCH(QStringList, environment);
    QFETCH(bool, largeFontSet);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"FC_LANG", "LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    for (const QString &setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    if (largeFontSet) {
        const QString conf = QStringLiteral(BENCH_FONTS_CONF);
        if (!QFile::exists(conf))
            QSKIP("the large font set is not unpacked (scripts/bench.sh --many-fonts does it)");
        env.insert(u"FONTCONFIG_FILE"_qs, conf);
    }
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);

    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {u"--scaled"_qs});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    // "MS Sans Serif" at 14 pixels: DejaVu Sans's "0" is 16 high, the layout grows by 16 / 13.
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), u"1105x859 DejaVu Sans"_qs);
}

// Asking whether a family is installed reads Qt's list of families without its lock, while the
// warm-up thread may be reallocating that list: a crash, rarely, at start-up on a denser screen.
// Helgrind sees every unordered pair of accesses, however the threads happen to run.
void tst_StandInFace::noRaceWithTheWarmUp()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("valgrind does not run a program built with AddressSanitizer");
#endif
    const QString valgrind = QStandardPaths::findExecutable(u"valgrind"_qs);
    if (valgrind.isEmpty())
        QSKIP("valgrind is not installed");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(valgrind, {u"--tool=helgrind"_qs, u"--error-exitcode=99"_qs, u"-q"_qs,
                           QCoreApplication::applicationFilePath(), u"--while-filling"_qs});
    QVERIFY(child.waitForFinished(120000));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             child.readAllStandardError().constData());
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), u"DejaVu Sans"_qs);
}

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--scaled") == 0)
        return reportScaled(argc - 1, argv);
    if (argc == 2 && std::strcmp(argv[1], "--while-filling") == 0)
        return resolveWhileFilling(argc - 1, argv);
    QCoreApplication app(argc, argv);
    tst_StandInFace test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_standinface.moc"
