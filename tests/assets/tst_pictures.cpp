// The embedded pictures: stored formats, byte for byte where a number decides, and the regions of
// the background, the close button and the icon.
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QResource>
#include <QTest>

#include <array>
#include <cstdlib>

namespace {

QByteArray resource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint32 le32(const QByteArray &data, int at)
{
    return quint32(quint8(data[at])) | quint32(quint8(data[at + 1])) << 8 |
           quint32(quint8(data[at + 2])) << 16 | quint32(quint8(data[at + 3])) << 24;
}

quint16 le16(const QByteArray &data, int at)
{
    return quint16(quint8(data[at]) | quint8(data[at + 1]) << 8);
}

QImage picture(const QString &name)
{
    return QImage(QStringLiteral(":/pictures/%1.bmp").arg(name)).convertToFormat(QImage::Format_RGB32);
}

int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

QString rgbText(QRgb c)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

const QRgb field = qRgb(197, 242, 251);
const QRgb rose = qRgb(208, 160, 176);
const QRgb teal = qRgb(39, 105, 112);
const QRgb turquoise = qRgb(0, 196, 217);
const QRect strip(0, 0, 900, 30);
const QRect panel(16, 53, 867, 629);
const QRect textured(17, 56, 866, 625);
const QRect titleBox(409, 5, 62, 18);

const std::array<QRgb, 16> standardPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
    qRgb(192, 192, 192), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void bmpFile_data();
    void bmpFile();
    void cyanFieldIsFlat();
    void stripShading_data();
    void stripShading();
    void titleInItsBox();
    void panelTexture();
    void panelEdgeIsPale();
    void closeButton();
    void puzzleGround_data();
    void puzzleGround();
    void marksStandByTheirObjects_data();
    void marksStandByTheirObjects();
    void iconFile();
    void iconPixels();
};

void TestPictures::bmpFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("stride");
    QTest::addColumn<int>("padding");
    QTest::addColumn<int>("imageSize");
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<int>("ppmX");
    QTest::addColumn<int>("ppmY");

    QTest::newRow("background") << "background" << 900 << 700 << 32 << 3600 << 0 << 2520000 << 2520054 << 2834 << 2834;
    QTest::newRow("close") << "close" << 28 << 25 << 32 << 112 << 0 << 2800 << 2854 << 2834 << 2834;
    QTest::newRow("puzzle1") << "puzzle1" << 500 << 171 << 24 << 1500 << 0 << 256500 << 256554 << 2756 << 2756;
    QTest::newRow("puzzle2") << "puzzle2" << 504 << 102 << 24 << 1512 << 0 << 154224 << 154278 << 2520 << 2520;
    QTest::newRow("puzzle3") << "puzzle3" << 505 << 173 << 24 << 1516 << 1 << 262268 << 262322 << 2441 << 2205;
    QTest::newRow("puzzle4") << "puzzle4" << 501 << 172 << 24 << 1504 << 1 << 258688 << 258742 << 2087 << 2087;
    QTest::newRow("puzzle5") << "puzzle5" << 506 << 122 << 24 << 1520 << 2 << 185440 << 185494 << 2283 << 2244;
    QTest::newRow("puzzle6") << "puzzle6" << 286 << 117 << 24 << 860 << 2 << 100620 << 100674 << 1181 << 1181;
}

void TestPictures::bmpFile()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bits);
    QFETCH(int, stride);
    QFETCH(int, padding);
    QFETCH(int, imageSize);
    QFETCH(int, fileSize);
    QFETCH(int, ppmX);
    QFETCH(int, ppmY);

    const QString path = QStringLiteral(":/pictures/%1.bmp").arg(name);
    // Stored as is, so that it is read in place rather than inflated first.
    QCOMPARE(QResource(path).compressionAlgorithm(), QResource::NoCompression);
    const QByteArray bmp = resource(path);
    QCOMPARE(bmp.size(), fileSize);
    QCOMPARE(bmp.left(2), QByteArray("BM"));
    QCOMPARE(le32(bmp, 2), quint32(fileSize));
    QCOMPARE(le16(bmp, 6), quint16(0));
    QCOMPARE(le16(bmp, 8), quint16(0));
    QCOMPARE(le32(bmp, 10), 54u);
    QCOMPARE(le32(bmp, 14), 40u);
    QCOMPARE(qint32(le32(bmp, 18)), width);
    QCOMPARE(qint32(le32(bmp, 22)), height);
    QCOMPARE(le16(bmp, 26), quint16(1));
    QCOMPARE(le16(bmp, 28), quint16(bits));
    QCOMPARE(le32(bmp, 30), 0u);
    QCOMPARE(le32(bmp, 34), quint32(imageSize));
    QCOMPARE(qint32(le32(bmp, 38)), ppmX);
    QCOMPARE(qint32(le32(bmp, 42)), ppmY);
    QCOMPARE(le32(bmp, 46), 0u);
    QCOMPARE(le32(bmp, 50), 0u);
    QCOMPARE(stride * height, imageSize);
    QCOMPARE(width * bits / 8 + padding, stride);

    // Padding bytes, and the fourth byte of every 32-bit pixel, are zero.
    for (int row = 0; row < height; ++row) {
        const int start = 54 + row * stride;
        for (int p = 0; p < padding; ++p)
            QVERIFY2(bmp[start + width * 3 + p] == 0, qPrintable(QStringLiteral("padding of row %1").arg(row)));
        if (bits == 32) {
            for (int x = 0; x < width; ++x)
                QVERIFY2(bmp[start + x * 4 + 3] == 0,
                         qPrintable(QStringLiteral("fourth byte at %1, stored row %2").arg(x).arg(row)));
        }
    }

    // The stored rows are bottom row first: the file's last row is the picture's top row.
    const QImage image(path);
    QCOMPARE(image.size(), QSize(width, height));
    QVERIFY(!image.hasAlphaChannel());
    const int topRow = 54 + (height - 1) * stride;
    const QRgb stored = qRgb(quint8(bmp[topRow + 2]), quint8(bmp[topRow + 1]), quint8(bmp[topRow]));
    QCOMPARE(rgbText(image.pixel(0, 0)), rgbText(stored));
}

void TestPictures::cyanFieldIsFlat()
{
    const QImage image = picture(QStringLiteral("background"));
    int cyan = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (strip.contains(x, y) || panel.contains(x, y))
                continue;
            if (image.pixel(x, y) != field)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(rgbText(image.pixel(x, y)))));
            ++cyan;
        }
    }
    QCOMPARE(cyan, 900 * 670 - 867 * 629);
}

void TestPictures::stripShading_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QRgb>("expected");
    QTest::addColumn<int>("tolerance");

    // Along the bar, away from the title.
    for (int x : {100, 700}) {
        QTest::addRow("bar row 0, x %d", x) << x << 0 << qRgb(197, 200, 210) << 6;
        QTest::addRow("bar row 8, x %d", x) << x << 8 << qRgb(228, 229, 232) << 6;
        QTest::addRow("bar row 16, x %d", x) << x << 16 << qRgb(197, 198, 202) << 6;
        QTest::addRow("bar row 24, x %d", x) << x << 24 << qRgb(162, 167, 180) << 6;
        QTest::addRow("bar row 29, x %d", x) << x << 29 << qRgb(115, 125, 148) << 6;
    }
    // The end caps.
    QTest::newRow("left cap glint") << 2 << 4 << qRgb(238, 239, 242) << 12;
    QTest::newRow("left cap below") << 2 << 20 << qRgb(90, 100, 127) << 16;
    QTest::newRow("right cap top") << 897 << 2 << qRgb(66, 77, 109) << 16;
    QTest::newRow("right cap below") << 897 << 24 << qRgb(122, 131, 153) << 24;
}

void TestPictures::stripShading()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QRgb, expected);
    QFETCH(int, tolerance);
    const QRgb actual = picture(QStringLiteral("background")).pixel(x, y);
    QVERIFY2(channelDistance(actual, expected) <= tolerance,
             qPrintable(QStringLiteral("%1 is not near %2").arg(rgbText(actual), rgbText(expected))));
}

void TestPictures::titleInItsBox()
{
    const QImage image = picture(QStringLiteral("background"));
    // Between the caps the bar is the same in every column, except where the title is written.
    int ink = 0;
    for (int y = 0; y < strip.height(); ++y) {
        const QRgb bar = image.pixel(40, y);
        for (int x = 40; x < 860; ++x) {
            const QRgb c = image.pixel(x, y);
            if (titleBox.contains(x, y)) {
                ink += channelDistance(c, teal) <= 24 ? 1 : 0;
                continue;
            }
            if (c != bar)
                QFAIL(qPrintable(QStringLiteral("mark outside the title's box at (%1, %2)").arg(x).arg(y)));
        }
    }
    // A written word, not a dot and not a filled block.
    QVERIFY2(ink > 80 && ink < titleBox.width() * titleBox.height() / 2, qPrintable(QString::number(ink)));
    // The ink reaches all four sides of its box.
    auto inkIn = [&](const QRect &band) {
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                if (channelDistance(image.pixel(x, y), image.pixel(40, y)) > 30)
                    return true;
        return false;
    };
    QVERIFY(inkIn(QRect(titleBox.left(), titleBox.top(), 2, titleBox.height())));
    QVERIFY(inkIn(QRect(titleBox.right() - 1, titleBox.top(), 2, titleBox.height())));
    QVERIFY(inkIn(QRect(titleBox.left(), titleBox.top(), titleBox.width(), 2)));
    QVERIFY(inkIn(QRect(titleBox.left(), titleBox.bottom() - 1, titleBox.width(), 2)));
}

void TestPictures::panelTexture()
{
    const QImage image = picture(QStringLiteral("background"));
    double r = 0, g = 0, b = 0;
    qint64 spots = 0, light = 0, dark = 0;
    for (int y = textured.top(); y <= textured.bottom(); ++y) {
        for (int x = textured.left(); x <= textured.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
            spots += channelDistance(c, rose) <= 14 ? 1 : 0;
            light += qBlue(c) >= 222 ? 1 : 0;
            dark += qBlue(c) <= 200 ? 1 : 0;
        }
    }
    const double n = double(textured.width()) * textured.height();
    const QRgb mean = qRgb(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5));
    QVERIFY2(channelDistance(mean, qRgb(177, 196, 212)) <= 5, qPrintable(rgbText(mean)));
    const double spotShare = spots / n;
    QVERIFY2(spotShare > 0.012 && spotShare < 0.03, qPrintable(QString::number(spotShare)));
    // Mottled, not flat: both the pale and the darker blue cover a good part of the area.
    QVERIFY2(light / n > 0.1 && dark / n > 0.1, qPrintable(QStringLiteral("%1 %2").arg(light / n).arg(dark / n)));
}

void TestPictures::panelEdgeIsPale()
{
    const QImage image = picture(QStringLiteral("background"));
    auto check = [&](int x, int y, int innerX, int innerY) {
        const QRgb edge = image.pixel(x, y);
        const QRgb inner = image.pixel(innerX, innerY);
        // Between the field and the paint it fades into: nearer the field's colour than the paint.
        const bool between = channelDistance(edge, field) < channelDistance(inner, field) && edge != field;
        if (!between)
            QFAIL(qPrintable(QStringLiteral("edge (%1, %2) is %3, paint %4")
                                 .arg(x).arg(y).arg(rgbText(edge), rgbText(inner))));
    };
    for (int x = textured.left(); x <= textured.right(); x += 7) {
        check(x, 53, x, 56);
        check(x, 681, x, 680);
    }
    for (int y = 56; y <= 680; y += 7)
        check(16, y, 17, y);
}

void TestPictures::closeButton()
{
    const QImage close = picture(QStringLiteral("close"));
    const QImage background = picture(QStringLiteral("background"));
    QCOMPARE(close.size(), QSize(28, 25));

    // Around the ball the picture is the strip's right end, so the button sits in the strip.
    for (const QPoint p : {QPoint(0, 0), QPoint(27, 0), QPoint(0, 24), QPoint(27, 24), QPoint(26, 12)})
        QCOMPARE(rgbText(close.pixel(p)), rgbText(background.pixel(p + QPoint(864, 0))));
    QVERIFY(qBlue(close.pixel(27, 0)) < 130);   // dark slate-navy towards the top-right corner
    QVERIFY(qBlue(close.pixel(0, 0)) > 190);    // light grey-blue at the top left

    // The ball: white at the upper left, light grey at the lower right.
    QVERIFY2(channelDistance(close.pixel(7, 5), qRgb(255, 255, 255)) <= 6, qPrintable(rgbText(close.pixel(7, 5))));
    QVERIFY2(channelDistance(close.pixel(20, 17), qRgb(220, 220, 220)) <= 14, qPrintable(rgbText(close.pixel(20, 17))));

    // The cross: turquoise, its strokes spanning x 8..18 and y 6..17, within a pixel.
    QRect cross;
    for (int y = 0; y < close.height(); ++y)
        for (int x = 0; x < close.width(); ++x)
            if (channelDistance(close.pixel(x, y), turquoise) <= 40)
                cross |= QRect(x, y, 1, 1);
    QCOMPARE(rgbText(close.pixel(13, 11)), rgbText(turquoise));
    QVERIFY2(std::abs(cross.left() - 8) <= 1 && std::abs(cross.right() - 18) <= 1 &&
                 std::abs(cross.top() - 6) <= 1 && std::abs(cross.bottom() - 17) <= 1,
             qPrintable(QStringLiteral("%1,%2 to %3,%4").arg(cross.left()).arg(cross.top()).arg(cross.right()).arg(cross.bottom())));
}

void TestPictures::puzzleGround_data()
{
    QTest::addColumn<QString>("name");
#define REBUS_PUZZLE(number, caption, answer, wrong, picture, width, height, ppmX, ppmY) \
    QTest::newRow(#picture) << QStringLiteral(#picture);
#include "PuzzleTable.h"
#undef REBUS_PUZZLE
}

void TestPictures::puzzleGround()
{
    QFETCH(QString, name);
    const QImage image = picture(name);
    const QRgb white = qRgb(255, 255, 255);
    const int w = image.width(), h = image.height();

    // No frame, and nothing runs into the edge: the outermost rows and columns are white all the
    // way round, so that no letter, mark or object is cut off where the picture ends.
    QList<QPoint> border;
    for (int x = 0; x < w; ++x)
        border << QPoint(x, 0) << QPoint(x, h - 1);
    for (int y = 1; y < h - 1; ++y)
        border << QPoint(0, y) << QPoint(w - 1, y);
    for (const QPoint p : border) {
        if (image.pixel(p) != white)
            QFAIL(qPrintable(QStringLiteral("(%1, %2) on the edge is %3").arg(p.x()).arg(p.y()).arg(rgbText(image.pixel(p)))));
    }

    // Plain white ground with drawings on it.
    qint64 whites = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            whites += image.pixel(x, y) == white ? 1 : 0;
    const double share = double(whites) / (double(w) * h);
    QVERIFY2(share > 0.3 && share < 0.97, qPrintable(QString::number(share)));
}

void TestPictures::marksStandByTheirObjects_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QRect>("mark");
    QTest::addColumn<QRect>("gap");
    QTest::addColumn<QRect>("joint");

    // A comma is read with the object it stands next to, so each one is drawn against its own
    // object (its ink lies in "mark") with a clear white band ("gap") towards the neighbour it
    // must not be read with. Where the comma is glued to its object, "joint" is the patch where
    // the two meet, inked through with no white between them.
    QTest::newRow("puzzle2: the comma against the Д of КОД, far from the pie")
        << 2 << QRect(QPoint(133, 34), QPoint(146, 56)) << QRect(QPoint(146, 0), QPoint(196, 101))
        << QRect(QPoint(128, 40), QPoint(136, 43));
    QTest::newRow("puzzle2: the sleigh's comma over its backrest, far from the pie")
        << 2 << QRect(QPoint(328, 32), QPoint(340, 44)) << QRect(QPoint(292, 0), QPoint(320, 101))
        << QRect(QPoint(330, 40), QPoint(338, 42));
    QTest::newRow("puzzle4: the cake's comma at the cake, not at the edge")
        << 4 << QRect(QPoint(468, 44), QPoint(486, 68)) << QRect(QPoint(488, 0), QPoint(499, 171)) << QRect();
    QTest::newRow("puzzle5: the mountains' right comma against the right peak, far from the poppy")
        << 5 << QRect(QPoint(239, 34), QPoint(249, 48)) << QRect(QPoint(251, 0), QPoint(282, 60))
        << QRect(QPoint(240, 50), QPoint(242, 53));
    QTest::newRow("puzzle5: the poppy's comma over its petals, far from the zinc and its нк")
        << 5 << QRect(QPoint(320, 20), QPoint(331, 33)) << QRect(QPoint(335, 0), QPoint(359, 121))
        << QRect(QPoint(321, 35), QPoint(325, 37));
}

void TestPictures::marksStandByTheirObjects()
{
    QFETCH(int, number);
    QFETCH(QRect, mark);
    QFETCH(QRect, gap);
    QFETCH(QRect, joint);
    const QImage image = picture(QStringLiteral("puzzle%1").arg(number));
    const QRgb white = qRgb(255, 255, 255);

    int ink = 0;
    for (int y = mark.top(); y <= mark.bottom(); ++y)
        for (int x = mark.left(); x <= mark.right(); ++x)
            ink += channelDistance(image.pixel(x, y), white) > 128 ? 1 : 0;
    // A comma's worth of ink, not a stray edge of something else.
    QVERIFY2(ink >= 100, qPrintable(QStringLiteral("%1 dark pixels where the comma belongs").arg(ink)));

    for (int y = gap.top(); y <= gap.bottom(); ++y)
        for (int x = gap.left(); x <= gap.right(); ++x)
            if (image.pixel(x, y) != white)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) in the gap is %3").arg(x).arg(y).arg(rgbText(image.pixel(x, y)))));

    for (int y = joint.top(); y <= joint.bottom(); ++y)
        for (int x = joint.left(); x <= joint.right(); ++x)
            if (channelDistance(image.pixel(x, y), white) <= 128)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) between the comma and its object is %3").arg(x).arg(y).arg(rgbText(image.pixel(x, y)))));
}

void TestPictures::iconFile()
{
    const QByteArray ico = resource(QStringLiteral(":/icons/MAINICON"));
    QCOMPARE(ico.size(), 6 + 16 + 744);
    QCOMPARE(le16(ico, 0), quint16(0));
    QCOMPARE(le16(ico, 2), quint16(1));
    QCOMPARE(le16(ico, 4), quint16(1));
    QCOMPARE(quint8(ico[6]), quint8(32));
    QCOMPARE(quint8(ico[7]), quint8(32));
    QCOMPARE(quint8(ico[8]), quint8(16));
    QCOMPARE(le16(ico, 10), quint16(1));
    QCOMPARE(le16(ico, 12), quint16(4));
    QCOMPARE(le32(ico, 14), 744u);
    QCOMPARE(le32(ico, 18), 22u);

    const QByteArray member = ico.mid(22);
    QCOMPARE(le32(member, 0), 40u);
    QCOMPARE(qint32(le32(member, 4)), 32);
    QCOMPARE(qint32(le32(member, 8)), 64);
    QCOMPARE(le16(member, 12), quint16(1));
    QCOMPARE(le16(member, 14), quint16(4));
    QCOMPARE(le32(member, 16), 0u);
    QCOMPARE(le32(member, 20), 512u);
    for (int at = 24; at < 40; at += 4)
        QCOMPARE(le32(member, at), 0u);
    for (int i = 0; i < 16; ++i) {
        const int at = 40 + 4 * i;
        const QRgb entry = qRgb(quint8(member[at + 2]), quint8(member[at + 1]), quint8(member[at]));
        QCOMPARE(rgbText(entry), rgbText(standardPalette[i]));
        QCOMPARE(int(member[at + 3]), 0);
    }

    // The platform's reader takes it as the program's icon.
    const QIcon icon(QStringLiteral(":/icons/MAINICON"));
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
}

void TestPictures::iconPixels()
{
    const QByteArray member = resource(QStringLiteral(":/icons/MAINICON")).mid(22);
    const QByteArray colours = member.mid(104, 512);
    const QByteArray mask = member.mid(616, 128);
    QCOMPARE(mask.size(), 128);

    int transparent = 0;
    std::array<int, 16> used{};
    for (int row = 0; row < 32; ++row) {
        for (int x = 0; x < 32; ++x) {
            const bool clear = quint8(mask[row * 4 + x / 8]) & (0x80 >> (x % 8));
            const quint8 pair = quint8(colours[row * 16 + x / 2]);
            const int index = x % 2 ? pair & 0x0f : pair >> 4;
            if (clear) {
                ++transparent;
                if (index != 0)
                    QFAIL(qPrintable(QStringLiteral("transparent pixel %1 of stored row %2 has index %3").arg(x).arg(row).arg(index)));
            } else {
                ++used[index];
            }
        }
    }
    // About 45 % of the icon is ground.
    QVERIFY2(transparent > 380 && transparent < 540, qPrintable(QString::number(transparent)));
    // yellow, olive, silver, grey, green, maroon, teal, navy, black, white
    for (int index : {11, 3, 8, 7, 2, 1, 6, 4, 0, 15})
        QVERIFY2(used[index] > 0, qPrintable(QStringLiteral("colour %1 unused").arg(index)));

    // The mask is honoured: the corner under the seven's bar is opaque yellow or silver, the
    // lower-left corner is clear.
    const QImage image = QIcon(QStringLiteral(":/icons/MAINICON")).pixmap(32, 32).toImage();
    QCOMPARE(qAlpha(image.pixel(0, 31)), 0);
    QCOMPARE(qAlpha(image.pixel(8, 4)), 255);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
