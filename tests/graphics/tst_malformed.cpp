// The picture and icon readers given bytes that are not a good file: hand-made headers whose
// sizes and offsets point outside the data or wrap around, and thousands of mutated copies of the
// program's own pictures and icon. Each file must be rejected, or read from within its bytes.
// Every file lies in a heap block of exactly its size, so that the sanitizer build also catches
// a read one byte past its end.
#include "TBitmap.h"
#include "TIcon.h"

#include <QResource>
#include <QtTest>

#include <cstring>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<uchar>;

Bytes le32(quint32 v) { return {uchar(v), uchar(v >> 8), uchar(v >> 16), uchar(v >> 24)}; }
Bytes le16(quint16 v) { return {uchar(v), uchar(v >> 8)}; }

Bytes operator+(Bytes a, const Bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes first(Bytes file, std::size_t length)
{
    file.resize(length);
    return file;
}

void put32(Bytes &file, std::size_t at, quint32 v)
{
    const Bytes b = le32(v);
    std::memcpy(file.data() + at, b.data(), 4);
}

Bytes fromResource(const QString &path)
{
    const QResource resource(path);
    return Bytes(resource.data(), resource.data() + resource.size());
}

// A 2 x 2 BMP of 24 bits a pixel: 14 bytes of file header, 40 of info header, two rows of 8.
Bytes smallBmp()
{
    const Bytes info = le32(40) + le32(2) + le32(2) + le16(1) + le16(24) + le32(0) + le32(16)
        + le32(2834) + le32(2834) + le32(0) + le32(0);
    return Bytes{'B', 'M'} + le32(54 + 16) + le32(0) + le32(54) + info + Bytes(16, 0x80);
}

// A one-member icon: a 1 x 1 member of 4 bits with a table of two colours. The member starts at
// byte 22 and holds 40 bytes of header, 8 of colour table, 4 of colour bits and 4 of mask.
Bytes smallIco()
{
    const Bytes member = le32(40) + le32(1) + le32(2) + le16(1) + le16(4) + le32(0) + le32(8)
        + le32(0) + le32(0) + le32(2) + le32(0) + Bytes{0, 0, 0, 0, 255, 255, 255, 0}
        + Bytes{0x10, 0, 0, 0} + Bytes{0, 0, 0, 0};
    const Bytes entry = Bytes{1, 1, 16, 0} + le16(1) + le16(4) + le32(quint32(member.size()))
        + le32(22);
    return le16(0) + le16(1) + le16(1) + entry + member;
}

// The checks that any result of the readers must pass; an empty string when all hold.
QString checkBmp(const Bytes &file)
{
    const TBitmap::View view = TBitmap::viewBmp(file.data(), qsizetype(file.size()));
    const QImage image = TBitmap::fromBmp(file.data(), qsizetype(file.size()));
    if (view.isNull())
        return image.isNull() ? QString() : QStringLiteral("an image from a rejected file");
    const uchar *end = file.data() + file.size();
    const qsizetype pixelBytes = view.format == QImage::Format_RGB32 ? 4 : 3;
    if (view.width <= 0 || view.height <= 0 || view.stride < view.width * pixelBytes)
        return QStringLiteral("a view of %1 x %2, stride %3").arg(view.width).arg(view.height).arg(view.stride);
    if (view.bits < file.data() + 54)
        return QStringLiteral("pixels over the headers");
    if (view.stride * view.height > end - view.bits)
        return QStringLiteral("pixels past the end of the file");
    if (image.size() != QSize(view.width, view.height))
        return QStringLiteral("an image of another size than its view");
    return {};
}

QString checkIco(const Bytes &file)
{
    const QList<QImage> members = TIcon::fromIco(file.data(), qsizetype(file.size()));
    for (const QImage &member : members) {
        if (member.isNull() || member.width() > 256 || member.height() > 256)
            return QStringLiteral("a member of %1 x %2").arg(member.width()).arg(member.height());
    }
    if (!members.isEmpty() && members.size() != (file[4] | file[5] << 8))
        return QStringLiteral("%1 members read").arg(members.size());
    return {};
}

bool readsBmp(const Bytes &file) { return !TBitmap::viewBmp(file.data(), qsizetype(file.size())).isNull(); }
bool readsIco(const Bytes &file) { return !TIcon::fromIco(file.data(), qsizetype(file.size())).isEmpty(); }

// Values that have broken readers before: the edges of signed and unsigned fields.
constexpr quint32 edgeValues[] = {0,          1,          0x7f,       0x80,       0xff,
                                  0x7fff,     0x8000,     0xffff,     0x10000,    0x40000000,
                                  0x7fffffff, 0x80000000, 0xfffffff0, 0xfffffffe, 0xffffffff};

// Changes one copy of `original` at random, repeatably. `headerSize` bytes at the start hold
// the headers; a copy whose changes all lie beyond them is still a good file.
struct Mutant {
    Bytes bytes;
    QString what;
    bool headersKept = true;
};

Mutant mutate(const Bytes &original, std::size_t headerSize, std::mt19937 &random)
{
    Mutant m{original, {}, true};
    const auto below = [&random](std::size_t n) { return std::size_t(random() % n); };
    const int changes = 1 + int(below(3));
    for (int c = 0; c < changes; ++c) {
        const std::size_t size = m.bytes.size();
        switch (below(5)) {
        case 0: { // an edge value, or the file's own size give or take one, into the headers
            const std::size_t at = below(headerSize - 3);
            const quint32 values[] = {edgeValues[below(std::size(edgeValues))], quint32(size),
                                      quint32(size + 1), quint32(size - 1)};
            const quint32 v = values[below(4) == 0 ? 1 + below(3) : 0];
            put32(m.bytes, at, v);
            m.what += QStringLiteral(" [%1]=0x%2").arg(at).arg(v, 0, 16);
            m.headersKept = false;
            break;
        }
        case 1: { // a bit flipped in the headers
            const std::size_t at = below(headerSize);
            m.bytes[at] ^= uchar(1u << below(8));
            m.what += QStringLiteral(" bit in [%1]").arg(at);
            m.headersKept = false;
            break;
        }
        case 2: { // a random byte anywhere
            const std::size_t at = below(size);
            m.bytes[at] = uchar(random());
            m.what += QStringLiteral(" byte [%1]").arg(at);
            m.headersKept = m.headersKept && at >= headerSize;
            break;
        }
        case 3: { // cut short, often inside the headers
            const std::size_t length = below(2) ? below(headerSize + 8) : below(size);
            m.bytes.resize(length);
            m.what += QStringLiteral(" cut to %1").arg(length);
            m.headersKept = false;
            return m;
        }
        default: { // a field's worth of random bytes in the headers
            const std::size_t at = below(headerSize - 3);
            put32(m.bytes, at, quint32(random()));
            m.what += QStringLiteral(" random [%1]").arg(at);
            m.headersKept = false;
            break;
        }
        }
    }
    m.bytes.shrink_to_fit();
    return m;
}

} // namespace

class MalformedTest : public QObject
{
    Q_OBJECT

private slots:
    void malformedHeaders_data();
    void malformedHeaders();
    void mutatedFiles_data();
    void mutatedFiles();
};

namespace {

// `file` with the 32-bit field at `at` set to `v`.
Bytes with(Bytes file, std::size_t at, quint32 v)
{
    put32(file, at, v);
    return file;
}

Bytes withByte(Bytes file, std::size_t at, uchar v)
{
    file[at] = v;
    return file;
}

void addRow(const char *name, const Bytes &file, bool icon, bool read)
{
    QTest::newRow(name) << QByteArray(reinterpret_cast<const char *>(file.data()), qsizetype(file.size()))
                        << icon << read;
}

} // namespace

void MalformedTest::malformedHeaders_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<bool>("read");

    // Fields of smallBmp(): pixel offset 10, header size 14, width 18, height 22, bits 28.
    const Bytes bmp = smallBmp();
    const auto bmpRow = [](const char *name, const Bytes &file, bool read = false) {
        addRow(name, file, false, read);
    };
    bmpRow("BMP: the fixture itself", bmp, true);
    bmpRow("BMP: header size 0xFFFFFFF0", with(bmp, 14, 0xfffffff0));
    bmpRow("BMP: header size past the end of the file", with(bmp, 14, 1000));
    bmpRow("BMP: header size too small", with(bmp, 14, 12));
    bmpRow("BMP: pixel offset inside the headers", with(bmp, 10, 20));
    bmpRow("BMP: pixel offset at the end of the file", with(bmp, 10, 70));
    bmpRow("BMP: pixel offset 0xFFFFFFFF", with(bmp, 10, 0xffffffff));
    bmpRow("BMP: width 0", with(bmp, 18, 0));
    bmpRow("BMP: width negative", with(bmp, 18, 0xfffffffe));
    bmpRow("BMP: width 0x7FFFFFFF", with(bmp, 18, 0x7fffffff));
    bmpRow("BMP: height 0", with(bmp, 22, 0));
    bmpRow("BMP: height the most negative", with(bmp, 22, 0x80000000));
    bmpRow("BMP: height 32768", with(bmp, 22, 32768));
    bmpRow("BMP: largest picture in a tiny file", withByte(with(with(bmp, 18, 32767), 22, 32767), 28, 32));
    bmpRow("BMP: one byte of pixels short", first(bmp, 69));
    bmpRow("BMP: headers cut short", first(bmp, 53));
    bmpRow("BMP: only the signature", Bytes{'B', 'M'});
    bmpRow("BMP: nothing", Bytes{});

    // Fields of smallIco(): the count at 4, the entry's length at 14 and offset at 18; the
    // member's header size at 22, width 26, height 30, bits 36, compression 38, colours 54.
    const Bytes ico = smallIco();
    const auto icoRow = [](const char *name, const Bytes &file, bool read = false) {
        addRow(name, file, true, read);
    };
    icoRow("icon: the fixture itself", ico, true);
    // The two that once read outside the file: 70 bytes, one member of 4 bits with a colour
    // count of 2^30, whose table size wraps to 0 in 32 bits (its first pixel takes colour 15);
    // and a header size that wraps the offset of a full table of 16 colours.
    icoRow("icon: 70 bytes, colour count 0x40000000", withByte(with(with(first(ico, 70), 14, 48), 54, 0x40000000), 62, 0xf0));
    icoRow("icon: header size 0xFFFFFFF0", with(with(ico, 22, 0xfffffff0), 54, 0));
    icoRow("icon: header size past the member", with(ico, 22, 60));
    icoRow("icon: colour count past the member", with(ico, 54, 16));
    icoRow("icon: colour count beyond what 4 bits index", with(ico, 54, 17));
    icoRow("icon: 32 bits, 256 x 256, in a small member", withByte(with(with(ico, 26, 256), 30, 512), 36, 32));
    icoRow("icon: member offset past the end", with(ico, 18, 1000));
    icoRow("icon: member offset + length wraps 32 bits", with(with(ico, 14, 0xfffffff8), 18, 0x10));
    icoRow("icon: member length 0", with(ico, 14, 0));
    icoRow("icon: member at the very end", with(ico, 18, quint32(ico.size())));
    icoRow("icon: a thousand members in one entry's room", withByte(withByte(ico, 4, 0xe8), 5, 0x03));
    icoRow("icon: no members", withByte(ico, 4, 0));
    icoRow("icon: width 0", with(ico, 26, 0));
    icoRow("icon: width 257", with(ico, 26, 257));
    icoRow("icon: height field 1, no rows", with(ico, 30, 1));
    icoRow("icon: height negative", with(ico, 30, 0xfffffffe));
    icoRow("icon: 3 bits a pixel", withByte(ico, 36, 3));
    icoRow("icon: compressed member", with(ico, 38, 1));
    icoRow("icon: a cursor, not an icon", withByte(ico, 2, 2));
    icoRow("icon: directory cut short", first(ico, 21));
}

void MalformedTest::malformedHeaders()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, icon);
    QFETCH(bool, read);
    const Bytes bytes(file.begin(), file.end());
    QCOMPARE(icon ? checkIco(bytes) : checkBmp(bytes), QString());
    QCOMPARE(icon ? readsIco(bytes) : readsBmp(bytes), read);
}

void MalformedTest::mutatedFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<int>("copies");

    // Fewer copies of the large background: each one is 2.5 MB.
    QTest::newRow("background") << ":/pictures/background.bmp" << false << 150;
    QTest::newRow("close") << ":/pictures/close.bmp" << false << 600;
    for (int n = 1; n <= 6; ++n) {
        const QString path = QStringLiteral(":/pictures/puzzle%1.bmp").arg(n);
        QTest::newRow(qPrintable(path)) << path << false << 300;
    }
    QTest::newRow("icon") << ":/icons/MAINICON" << true << 1500;
}

void MalformedTest::mutatedFiles()
{
    QFETCH(QString, path);
    QFETCH(bool, icon);
    QFETCH(int, copies);

    const Bytes original = fromResource(path);
    QVERIFY(icon ? readsIco(original) : readsBmp(original));
    // The icon's headers: the directory, one entry and the member's own header.
    const std::size_t headerSize = icon ? 6 + 16 + 40 : 54;
    const QByteArray name = path.toUtf8();
    std::seed_seq seed(name.begin(), name.end());
    std::mt19937 random(seed);
    int rejected = 0;
    for (int i = 0; i < copies; ++i) {
        const Mutant m = mutate(original, headerSize, random);
        const QString fault = icon ? checkIco(m.bytes) : checkBmp(m.bytes);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("copy %1,%2: %3").arg(i).arg(m.what, fault)));
        const bool read = icon ? readsIco(m.bytes) : readsBmp(m.bytes);
        // Changed pixels do not make a picture unreadable.
        QVERIFY2(read || !m.headersKept, qPrintable(QStringLiteral("copy %1,%2 rejected").arg(i).arg(m.what)));
        rejected += !read;
    }
    qInfo("%d of %d copies rejected", rejected, copies);
}

QTEST_GUILESS_MAIN(MalformedTest)
#include "tst_malformed.moc"
