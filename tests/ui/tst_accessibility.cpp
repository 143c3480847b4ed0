// The main form as screen readers see it, through Qt's accessibility interfaces: the tree of
// roles and names, the page tabs and their selection, the verdict read out as it appears and the
// press actions of the buttons and of the close picture.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "Accessibility.h"
#include "Puzzles.h"
#include "TApplication.h"
#include "TPageControl.h"
#include "Unit1.h"

namespace {

QString roleName(QAccessible::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// A node's step in a path: the control's name, or "tab:" and the name of a page tab, which is
// no control of its own.
QString step(QAccessibleInterface *iface)
{
    if (QObject *object = iface->object())
        return object->objectName();
    return QStringLiteral("tab:") + iface->text(QAccessible::Name);
}

// Every node under `iface`, by its path of steps from the root, checking on the way that each
// child names its parent as its parent and is found at its own index.
void walk(QAccessibleInterface *iface, const QString &path, QMap<QString, QAccessibleInterface *> &nodes)
{
    nodes.insert(path, iface);
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        QVERIFY2(child, qPrintable(path + QStringLiteral(": no child %1").arg(i)));
        const QString childPath = path + u'/' + step(child);
        QVERIFY2(child->parent() == iface, qPrintable(childPath + QStringLiteral(": wrong parent")));
        QCOMPARE(iface->indexOfChild(child), i);
        walk(child, childPath, nodes);
        if (QTest::currentTestFailed())
            return;
    }
}

QList<std::pair<QAccessible::Event, QAccessibleInterface *>> seen;

// What the program told accessibility clients, as (event, interface) pairs.
void recordEvent(QAccessibleEvent *event)
{
    seen.append({event->type(), event->accessibleInterface()});
}

// The page that holds the result button, counted from 1.
int resultPage()
{
    const auto *page = dynamic_cast<const TTabSheet *>(Form1->Button1->parentWidget());
    return Form1->PageControl1->indexOf(page) + 1;
}

QString tabPath(int page)
{
    return QStringLiteral("Form1/PageControl1/tab:Ребус%1").arg(page);
}

QString panelPath(int page)
{
    return tabPath(page) + QStringLiteral("/TabSheet%1").arg(page);
}

struct Node {
    QByteArray row;
    QString path;
    QAccessible::Role role;
    QString name;
};

// The whole tree under the window, as clients should see it: the window, then the objects of the
// table that the Windows build's screen-reader test reads too.
QList<Node> expectedTree()
{
    QList<Node> tree = {{"window", "Form1", QAccessible::Window, Application->title()}};
    QFile file(QStringLiteral(ACCESSIBLE_TREE));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", ACCESSIBLE_TREE);
    const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    QMap<QString, QString> panels; // a page's caption, and the path of its panel
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).remove(u'\n');
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        QStringList fields = line.split(u'\t');
        fields.resize(4);
        const QString &page = fields[0], &control = fields[1];
        bool known = false;
        const auto role = QAccessible::Role(roles.keyToValue(fields[2].toLatin1(), &known));
        if (!known)
            qFatal("an unknown role in the table: %s", qPrintable(line));
        QString path;
        if (page == u'-')
            path = QStringLiteral("Form1/") + control;
        else if (control == u"tab")
            path = QStringLiteral("Form1/PageControl1/tab:") + page;
        else if (role == QAccessible::Pane)
            path = panels[page] = QStringLiteral("Form1/PageControl1/tab:%1/%2").arg(page, control);
        else
            path = panels.value(page) + u'/' + control;
        const QString row = page == u'-' ? control : page + u' ' + control;
        tree.append({row.toUtf8(), path, role, fields[3]});
    }
    return tree;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void tree_data();
    void tree();
    void treeHoldsNothingElse();
    void selectingAPage_data();
    void selectingAPage();
    void verdictIsAnnounced();
    void resultButtonPresses();
    void closePictureEndsTheLoop();

private:
    QMap<QString, QAccessibleInterface *> nodes();
    QAccessibleInterface *node(const QString &path);
    QWidget *focusStart(const QString &where, int page) const;
};

void AccessibilityTest::initTestCase()
{
    Accessibility::setObserver(&recordEvent);
    Application->CreateForm(Form1);
    Form1->show();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

void AccessibilityTest::init()
{
    seen.clear();
}

void AccessibilityTest::cleanupTestCase()
{
    delete Form1;
    Form1 = nullptr;
    Accessibility::setObserver(nullptr);
}

QMap<QString, QAccessibleInterface *> AccessibilityTest::nodes()
{
    QMap<QString, QAccessibleInterface *> result;
    walk(QAccessible::queryAccessibleInterface(Form1), QStringLiteral("Form1"), result);
    return result;
}

QAccessibleInterface *AccessibilityTest::node(const QString &path)
{
    return nodes().value(path);
}

void AccessibilityTest::tree_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    for (const Node &node : expectedTree())
        QTest::newRow(node.row.constData()) << node.path << node.role << node.name;
}

void AccessibilityTest::tree()
{
    QFETCH(QString, path);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);

    QAccessibleInterface *iface = node(path);
    QVERIFY2(iface, qPrintable(path + " is not in the tree"));
    QVERIFY(iface->isValid());
    QCOMPARE(roleName(iface->role()), roleName(role));
    if (!name.isNull())
        QCOMPARE(iface->text(QAccessible::Name), name);
    if (role == QAccessible::PushButton || role == QAccessible::PageTab) {
        QVERIFY(iface->actionInterface());
        QCOMPARE(iface->actionInterface()->actionNames().first(),
                 QAccessibleActionInterface::pressAction());
    }
    // A description of a puzzle picture would give its answer away.
    if (role == QAccessible::Graphic)
        QCOMPARE(iface->text(QAccessible::Description), QString());
    // The page controls hold the shown page's controls only while it is shown.
    if (path.startsWith(tabPath(1)) || !path.contains("tab:"))
        QVERIFY(!iface->state().invisible);
    else if (path.contains("TabSheet"))
        QVERIFY(iface->state().invisible);
}

// Nothing else is in the tree: in particular not the background picture, which is decoration,
// neither as a child nor under the pointer.
void AccessibilityTest::treeHoldsNothingElse()
{
    const QMap<QString, QAccessibleInterface *> all = nodes();
    QVERIFY(!QTest::currentTestFailed());
    QStringList expected;
    for (const Node &node : expectedTree())
        expected.append(node.path);
    expected.sort();
    QCOMPARE(all.keys(), expected);

    QAccessibleInterface *form = all.value("Form1");
    const QPoint onBackground = Form1->mapToGlobal(QPoint(5, 30));
    QVERIFY(!form->childAt(onBackground.x(), onBackground.y()));
    const QPoint onClose = Form1->mapToGlobal(QPoint(870, 5));
    QCOMPARE(form->childAt(onClose.x(), onClose.y()), all.value("Form1/Image8"));
}

QWidget *AccessibilityTest::focusStart(const QString &where, int page) const
{
    if (where == "row")
        return Form1->PageControl1;
    return Form1->findChild<QWidget *>(QStringLiteral("%1%2").arg(where).arg(page));
}

// Selecting a page through its tab does what a click on its page button does, focus included.
void AccessibilityTest::selectingAPage_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("to");

    QTest::newRow("row focused, 1 to 4") << 1 << "row" << 4;
    QTest::newRow("answer box focused, 2 to 5") << 2 << "Edit" << 5;
    QTest::newRow("answer button focused, last to 1") << quiz::puzzleCount << "BitBtn" << 1;
    QTest::newRow("the page already shown") << 3 << "Edit" << 3;
}

void AccessibilityTest::selectingAPage()
{
    QFETCH(int, from);
    QFETCH(QString, focus);
    QFETCH(int, to);

    TPageControl *control = Form1->PageControl1;
    const auto start = [&] {
        control->SetActivePageIndex(from - 1);
        focusStart(focus, from)->setFocus(Qt::OtherFocusReason);
        QVERIFY(focusStart(focus, from)->hasFocus());
    };

    start();
    if (QTest::currentTestFailed())
        return;
    QTest::mouseClick(control, Qt::LeftButton, {}, control->buttonRect(to - 1).center());
    const int clickedPage = control->ActivePageIndex();
    QWidget *const clickedFocus = QApplication::focusWidget();
    QCOMPARE(clickedPage, to - 1);

    start();
    seen.clear();
    QAccessibleInterface *tab = node(tabPath(to));
    QVERIFY(tab);
    tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(control->ActivePageIndex(), clickedPage);
    QCOMPARE(QApplication::focusWidget(), clickedFocus);

    const QMap<QString, QAccessibleInterface *> all = nodes();
    for (int page = 1; page <= quiz::puzzleCount; ++page) {
        QCOMPARE(all.value(tabPath(page))->state().selected, page == to);
        QCOMPARE(all.value(panelPath(page))->state().invisible, page != to);
    }
    QCOMPARE(all.value("Form1/PageControl1")->focusChild() == tab, control->hasFocus());
    // Clients hear of the change of selection on both tabs.
    if (from != to) {
        QVERIFY(seen.contains({QAccessible::Selection, all.value(tabPath(from))}));
        QVERIFY(seen.contains({QAccessible::Selection, tab}));
    }
}

// An answer read out: pressing the answer button through its accessible action writes the
// verdict, and the verdict label tells clients that its name changed.
void AccessibilityTest::verdictIsAnnounced()
{
    Form1->PageControl1->SetActivePageIndex(3);
    QAccessibleInterface *label = node(panelPath(4) + "/Label4");
    QAccessibleInterface *button = node(panelPath(4) + "/BitBtn4");
    QVERIFY(label && button);

    struct Step {
        QString answer, verdict;
    };
    for (const Step &step : {Step{"", "неправильно"}, Step{"монитор", "правильно"}}) {
        Form1->Edit4->setText(step.answer);
        seen.clear();
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(label->text(QAccessible::Name), step.verdict);
        QCOMPARE(seen.count({QAccessible::NameChanged, label}), 1);
    }
}

void AccessibilityTest::resultButtonPresses()
{
    Form1->PageControl1->SetActivePageIndex(resultPage() - 1);
    QAccessibleInterface *button = node(panelPath(resultPage()) + "/Button1");
    QVERIFY(button);
    QString shown;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    closer.start(10);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(shown.startsWith("Всего:"));
}

// The close picture's press action runs its click handler, which closes the main form and so
// ends the program's event loop. Runs last: the window stays closed.
void AccessibilityTest::closePictureEndsTheLoop()
{
    QAccessibleInterface *close = node("Form1/Image8");
    QVERIFY(close);
    QTimer::singleShot(0, [close] {
        close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!Form1->isVisible());
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    AccessibilityTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibility.moc"
