// The picture control and the readers of the program's pictures and icon.
#include "TBitmap.h"
#include "TIcon.h"
#include "TImage.h"

#include <QPainter>
#include <QResource>
#include <QtTest>

namespace {

QByteArray le32(quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); }
QByteArray le16(quint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); }

// A BMP file with the given header fields and pixel rows (already padded).
QByteArray bmp(qint32 width, qint32 height, quint16 bits, quint32 compression, const QByteArray &rows)
{
    QByteArray info = le32(40) + le32(quint32(width)) + le32(quint32(height)) + le16(1) + le16(bits)
        + le32(compression) + le32(quint32(rows.size())) + le32(2834) + le32(2834) + le32(0) + le32(0);
    return "BM" + le32(quint32(54 + rows.size())) + le32(0) + le32(54) + info + rows;
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(char(v));
    return result;
}

QImage fromResource(const QString &path)
{
    const QResource resource(path);
    return TBitmap::fromBmp(resource.data(), resource.size());
}

} // namespace

class ImageTest : public QObject
{
    Q_OBJECT

private slots:
    void bmpFixtures_data();
    void bmpFixtures();
    void programPictures_data();
    void programPictures();
    void icon();
    void drawing_data();
    void drawing();
    void pictureByName();
};

// 2 x 2 pictures: red and green in the top row, blue and white in the bottom row.
void ImageTest::bmpFixtures_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("read");

    // 24 bits: rows of 6 bytes padded to 8, blue-green-red.
    const QByteArray top24 = bytes({0, 0, 255, 0, 255, 0, 0, 0});
    const QByteArray bottom24 = bytes({255, 0, 0, 255, 255, 255, 0, 0});
    // 32 bits: blue, green, red and a fourth byte that means nothing.
    const QByteArray top32 = bytes({0, 0, 255, 0, 0, 255, 0, 77});
    const QByteArray bottom32 = bytes({255, 0, 0, 0, 255, 255, 255, 0});

    QTest::newRow("24 bits, bottom row first") << bmp(2, 2, 24, 0, bottom24 + top24) << true;
    QTest::newRow("24 bits, top row first") << bmp(2, -2, 24, 0, top24 + bottom24) << true;
    QTest::newRow("32 bits, bottom row first") << bmp(2, 2, 32, 0, bottom32 + top32) << true;
    QTest::newRow("truncated pixels") << bmp(2, 2, 24, 0, bottom24 + top24).chopped(1) << false;
    QTest::newRow("compressed") << bmp(2, 2, 24, 1, bottom24 + top24) << false;
    QTest::newRow("16 bits") << bmp(2, 2, 16, 0, bytes({0, 0, 0, 0, 0, 0, 0, 0})) << false;
    QTest::newRow("not a BMP") << QByteArray("PK") + QByteArray(60, '\0') << false;
    QTest::newRow("header only") << bmp(2, 2, 24, 0, {}).left(30) << false;
}

void ImageTest::bmpFixtures()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, read);

    const QImage image = TBitmap::fromBmp(reinterpret_cast<const uchar *>(file.constData()), file.size());
    QCOMPARE(!image.isNull(), read);
    if (!read)
        return;
    QCOMPARE(image.size(), QSize(2, 2));
    QCOMPARE(image.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(1, 0), qRgb(0, 255, 0));
    QCOMPARE(image.pixel(0, 1), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(1, 1), qRgb(255, 255, 255));
    QVERIFY(!image.hasAlphaChannel());
}

// Our reader, Qt's and the build-time copy in the painter's layout agree on every pixel of every
// picture of the program.
void ImageTest::programPictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("background") << ":/pictures/background.bmp" << QSize(900, 700);
    QTest::newRow("close") << ":/pictures/close.bmp" << QSize(28, 25);
#define REBUS_PUZZLE(number, caption, answer, wrong, picture, width, height, ppmX, ppmY) \
    QTest::newRow(#picture) << QStringLiteral(":/pictures/" #picture ".bmp") << QSize(width, height);
#include "PuzzleTable.h"
#undef REBUS_PUZZLE
}

void ImageTest::programPictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    const QImage ours = fromResource(path);
    QCOMPARE(ours.size(), size);
    QCOMPARE(ours, QImage(path).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(TBitmap::load(path), ours);

    // The copy the controls draw from has the same pixels and is the program's data itself.
    const QImage screen = TBitmap::screenCopy(path);
    QCOMPARE(screen, ours);
    QCOMPARE(screen.constBits(), QResource(path.chopped(4) + u".rgb32"_qs).data());
}

void ImageTest::icon()
{
    const QResource resource(QStringLiteral(":/icons/MAINICON"));
    const QList<QImage> members = TIcon::fromIco(resource.data(), resource.size());
    QCOMPARE(members.size(), 1);
    const QImage &ours = members.first();
    QCOMPARE(ours.size(), QSize(32, 32));
    QCOMPARE(ours, QImage(QStringLiteral(":/icons/MAINICON")).convertToFormat(QImage::Format_ARGB32));
    int transparent = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            transparent += qAlpha(ours.pixel(x, y)) == 0;
    QVERIFY(transparent > 0 && transparent < 32 * 32);
    QVERIFY(!TIcon::load(QStringLiteral(":/icons/MAINICON")).isNull());

    const QByteArray truncated(reinterpret_cast<const char *>(resource.data()), resource.size() - 1);
    QVERIFY(TIcon::fromIco(reinterpret_cast<const uchar *>(truncated.constData()), truncated.size()).isEmpty());
}

// The control draws its picture from its top-left corner, cut at its edges, opaque, and leaves
// the rest of its box to what lies beneath.
void ImageTest::drawing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("box");
    QTest::newRow("close picture in its 33 x 33 box") << ":/pictures/close.bmp" << QSize(33, 33);
    QTest::newRow("background cut to 897 x 697") << ":/pictures/background.bmp" << QSize(897, 697);
    QTest::newRow("puzzle in a box a little larger") << ":/pictures/puzzle1.bmp" << QSize(505, 177);
}

void ImageTest::drawing()
{
    QFETCH(QString, path);
    QFETCH(QSize, box);

    TImage control;
    control.setPicture(path);
    control.resize(box);
    QImage target(box, QImage::Format_ARGB32);
    const QRgb beneath = qRgba(255, 0, 255, 255);
    target.fill(beneath);
    control.render(&target, QPoint(), QRegion(), QWidget::RenderFlags());

    const QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            const QRgb expected = x < picture.width() && y < picture.height() ? picture.pixel(x, y) : beneath;
            if (target.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

// A picture named in a form is found through the lookup that the program installs; without one,
// the name is the place.
void ImageTest::pictureByName()
{
    TImage control;
    control.SetPicture(u":/pictures/close.bmp");
    QCOMPARE(control.picture(), u":/pictures/close.bmp"_qs);
    QCOMPARE(control.image().size(), QSize(28, 25));

    TImage::SetPictureLookup([](std::u16string_view name) {
        return u":/pictures/" + std::u16string(name) + u".bmp";
    });
    control.SetPicture(u"background");
    TImage::SetPictureLookup(nullptr);
    QCOMPARE(control.picture(), u":/pictures/background.bmp"_qs);
    QCOMPARE(control.image().size(), QSize(900, 700));
}

QTEST_MAIN(ImageTest)
#include "tst_image.moc"
