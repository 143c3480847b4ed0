// Sizing to the font put off while the program starts: each control that asked is fitted once,
// outer ones first, when fitting is released, and the main form that Run() shows ends up laid out exactly
// as one that was fitted at once.
#include "FontFitting.h"
#include "TApplication.h"
#include "Unit1.h"

#include <QMap>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

int gArgc = 1;
char gName[] = "tst_fontfitting";
char *gArgv[] = {gName, nullptr};

// Every control's place and size, by name, and the form's own size.
QMap<QString, QRect> layoutOf(QWidget *form)
{
    QMap<QString, QRect> layout;
    layout.insert(QStringLiteral("(form)"), QRect(QPoint(), form->size()));
    for (QWidget *control : form->findChildren<QWidget *>())
        if (!control->objectName().isEmpty())
            layout.insert(control->objectName(), control->geometry());
    return layout;
}

// Runs the program's loop until the main form has been shown and returns its layout then.
QMap<QString, QRect> layoutWhenShown()
{
    QMap<QString, QRect> shown;
    QTimer::singleShot(0, [&shown] {
        shown = layoutOf(Form1);
        QCoreApplication::exit(0);
    });
    if (Application->Run() != 0)
        return {};
    return shown;
}

} // namespace

class tst_FontFitting : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void heldFitsOnceEachInOrder();
    void notHeldFitsAtOnce();
    void mainFormAsIfFittedAtOnce();
};

void tst_FontFitting::cleanup()
{
    FontFitting::release();
    Form1 = nullptr;
}

void tst_FontFitting::heldFitsOnceEachInOrder()
{
    TApplication app(gArgc, gArgv);
    QWidget parent;
    QWidget *a = new QWidget(&parent);
    QWidget *b = new QWidget(&parent);
    QWidget *gone = new QWidget(&parent);
    QWidget *c = new QWidget(&parent);
    QWidget *inner = new QWidget(a);
    QStringList fitted;
    const auto ask = [&fitted](QWidget *control, const QString &name) {
        return FontFitting::postpone(control, [&fitted, name] { fitted << name; });
    };

    FontFitting::hold();
    QVERIFY(ask(inner, "inner"));
    QVERIFY(ask(a, "a"));
    QVERIFY(ask(b, "b"));
    QVERIFY(ask(gone, "gone"));
    QVERIFY(ask(a, "a again"));
    QVERIFY(ask(c, "c"));
    delete gone;
    QVERIFY(fitted.isEmpty());

    FontFitting::release();
    // The outer ones first, each level in the order asked.
    QCOMPARE(fitted, QStringList({"a", "b", "c", "inner"}));
    // Released once, nothing is left for another release.
    FontFitting::release();
    QCOMPARE(fitted.size(), 4);
}

void tst_FontFitting::notHeldFitsAtOnce()
{
    TApplication app(gArgc, gArgv);
    QWidget a;
    QWidget b;
    int fits = 0;
    QVERIFY(!FontFitting::postpone(&a, [&fits] { ++fits; }));
    QCOMPARE(fits, 0);

    // A fit made during the release that asks again for another control is not put off.
    bool postponedDuringRelease = true;
    FontFitting::hold();
    FontFitting::postpone(&a, [&] {
        postponedDuringRelease = FontFitting::postpone(&b, [&fits] { ++fits; });
    });
    FontFitting::release();
    QVERIFY(!postponedDuringRelease);
    QCOMPARE(fits, 0);
}

void tst_FontFitting::mainFormAsIfFittedAtOnce()
{
    // Without Initialize(), every control is fitted as soon as it asks.
    QMap<QString, QRect> fittedAtOnce;
    {
        TApplication app(gArgc, gArgv);
        Application->CreateForm(Form1);
        fittedAtOnce = layoutWhenShown();
    }
    QVERIFY(fittedAtOnce.contains("Label1"));
    QVERIFY(fittedAtOnce.contains("Edit6"));
    QVERIFY(fittedAtOnce.contains("TabSheet3"));

    TApplication app(gArgc, gArgv);
    Application->Initialize();
    Application->CreateForm(Form1);
    // Nothing is measured before the window is shown: the pages, placed below the row of page
    // buttons, have no place yet.
    QVERIFY(Form1->TabSheet3->geometry() != fittedAtOnce.value("TabSheet3"));
    QCOMPARE(layoutWhenShown(), fittedAtOnce);
}

QTEST_APPLESS_MAIN(tst_FontFitting)
#include "tst_fontfitting.moc"
