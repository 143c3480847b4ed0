// The answer box's menu in the user's language: the texts of the menu of Qt's own line edit with
// Qt's translations for that language installed, whichever language the default locale names and
// when it changes; as written where Qt has no translations for it.
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QTranslator>

#include <memory>

#include "TEdit.h"

namespace {

// The texts of a menu's items, separators left out.
QStringList itemTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

// The texts as a person reads them: without the shortcut letters' marks and the keys after a tab.
QStringList plain(const QStringList &texts)
{
    QStringList read;
    for (const QString &text : texts)
        read << text.section(u'\t', 0, 0).remove(u'&');
    return read;
}

} // namespace

class tst_EditMenu : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void sameAsLineEdit_data();
    void sameAsLineEdit();
};

void tst_EditMenu::cleanup()
{
    QLocale::setDefault(QLocale::system());
}

void tst_EditMenu::sameAsLineEdit_data()
{
    QTest::addColumn<QString>("locale");
    // The translations file that Qt's line edit reads for it; none for English.
    QTest::addColumn<QString>("qtFile");
    // What the box's menu reads; empty where the line edit's menu alone says.
    QTest::addColumn<QStringList>("expected");

    const QStringList russian{u"Отменить действие"_qs, u"Повторить действие"_qs, u"Вырезать"_qs,
                              u"Копировать"_qs, u"Вставить"_qs, u"Удалить"_qs,
                              u"Выделить всё"_qs};
    const QStringList english{u"Undo"_qs, u"Redo"_qs, u"Cut"_qs, u"Copy"_qs, u"Paste"_qs,
                              u"Delete"_qs, u"Select All"_qs};
    // In this order: each row changes the language the one before left.
    QTest::newRow("Russian") << u"ru_RU"_qs << u"qtbase_ru.qm"_qs << russian;
    QTest::newRow("C, after Russian") << u"C"_qs << QString() << english;
    QTest::newRow("German") << u"de_DE"_qs << u"qtbase_de.qm"_qs << QStringList();
    QTest::newRow("Esperanto, which Qt does not translate") << u"eo"_qs << QString() << english;
    QTest::newRow("Russian again") << u"ru_RU"_qs << u"qtbase_ru.qm"_qs << russian;
}

void tst_EditMenu::sameAsLineEdit()
{
    QFETCH(QString, locale);
    QFETCH(QString, qtFile);
    QFETCH(QStringList, expected);
    const QString qtPath = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u'/' + qtFile;
    if (!qtFile.isEmpty() && !QFile::exists(qtPath))
        QSKIP(qPrintable(u"Qt's translations are not installed: no "_qs + qtPath));
    QLocale::setDefault(QLocale(locale));

    QWidget window;
    auto *edit = new TEdit(&window);
    edit->setGeometry(10, 10, 200, 30);
    edit->setText(u"таблица"_qs);
    edit->setSelection(0, 3);
    window.show();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &event);
    auto *menu = edit->findChild<QMenu *>();
    QVERIFY(menu);
    const QStringList ours = itemTexts(menu);
    menu->close();

    // The line edit's menu, with Qt's translations installed as a translated program has them,
    // after the box's menu is made: the box reads its texts on its own.
    QTranslator qtTexts;
    if (!qtFile.isEmpty())
        QVERIFY(qtTexts.load(qtPath));
    QApplication::installTranslator(&qtTexts);
    QLineEdit reference;
    reference.setText(u"таблица"_qs);
    reference.setSelection(0, 3);
    const std::unique_ptr<QMenu> theirs(reference.createStandardContextMenu());
    QApplication::removeTranslator(&qtTexts);

    QCOMPARE(ours, itemTexts(theirs.get()));
    if (!expected.isEmpty())
        QCOMPARE(plain(ours), expected);
}

QTEST_MAIN(tst_EditMenu)
#include "tst_editmenu.moc"
