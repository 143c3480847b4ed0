// Which of a Wayland selection's offered types is read as text, and in which encoding: UTF-8
// first, by its MIME type or its X11 name, then plain text, then X11's Latin-1; never a type
// that is not text, nor text in another charset.
#include "TextTypes.h"

#include <QtTest>

Q_DECLARE_METATYPE(TextTypes::Encoding)

class TextTypesTest : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
};

void TextTypesTest::choice_data()
{
    QTest::addColumn<QByteArrayList>("offered");
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<TextTypes::Encoding>("encoding");
    const auto utf8 = TextTypes::Encoding::Utf8;
    const auto latin1 = TextTypes::Encoding::Latin1;

    // What a program under Xwayland offers, and a toolkit's usual list.
    QTest::newRow("Xwayland") << QByteArrayList{"TEXT", "STRING", "UTF8_STRING", "text/plain",
                                                "text/plain;charset=utf-8"}
                              << QByteArray("text/plain;charset=utf-8") << utf8;
    QTest::newRow("X11 names only") << QByteArrayList{"TEXT", "STRING", "UTF8_STRING"}
                                    << QByteArray("UTF8_STRING") << utf8;
    QTest::newRow("plain before Latin-1") << QByteArrayList{"STRING", "text/plain"}
                                          << QByteArray("text/plain") << utf8;
    QTest::newRow("Latin-1 alone") << QByteArrayList{"text/html", "STRING"} << QByteArray("STRING")
                                   << latin1;
    // The MIME type as programs spell it.
    QTest::newRow("charset in capitals") << QByteArrayList{"text/plain", "text/plain;charset=UTF-8"}
                                         << QByteArray("text/plain;charset=UTF-8") << utf8;
    QTest::newRow("blanks and quotes") << QByteArrayList{"text/plain", "Text/Plain; charset=\"utf-8\""}
                                       << QByteArray("Text/Plain; charset=\"utf-8\"") << utf8;
    QTest::newRow("another charset is passed over")
        << QByteArrayList{"text/plain;charset=utf-16", "text/plain;charset=iso-8859-1", "STRING"}
        << QByteArray("STRING") << latin1;
    // No text at all.
    QTest::newRow("a picture") << QByteArrayList{"image/png", "text/plain-not", "text/html"}
                               << QByteArray() << utf8;
    QTest::newRow("nothing") << QByteArrayList{} << QByteArray() << utf8;
}

void TextTypesTest::choice()
{
    QFETCH(QByteArrayList, offered);
    QFETCH(QByteArray, chosen);
    QFETCH(TextTypes::Encoding, encoding);
    const auto choice = TextTypes::choose(offered);
    QCOMPARE(choice.has_value(), !chosen.isEmpty());
    if (!choice)
        return;
    QCOMPARE(choice->type, chosen);
    QCOMPARE(choice->encoding, encoding);
}

QTEST_GUILESS_MAIN(TextTypesTest)
#include "tst_texttypes.moc"
