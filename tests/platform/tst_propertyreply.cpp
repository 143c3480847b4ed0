// The X11 selection replies, legal and hostile, read as the clipboard's holder may make them:
// text in items of 8, 16 and 32 bits, sent whole or in increments, and replies whose type is not
// text, whose format or length does not hold together, or that pass the bound on a paste. Each
// must give exactly its text, or be dropped with nothing taken. Every reply lies in a heap block
// of exactly its size, so that the sanitizer build catches a read one byte past its end. With
// REBUS_FUZZ_SECONDS set, mutated transfers are read for that long.
#include "PropertyReply.h"

#include <QtTest>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

using PropertyReply::Transfer;
using Step = Transfer::Step;
using Replies = QList<QByteArray>;

namespace {

constexpr std::uint32_t kUtf8 = 300;
constexpr std::uint32_t kIncr = 301;
constexpr std::uint32_t kString = 31;
constexpr std::uint32_t kAtom = 4;
const PropertyReply::Atoms atoms{kUtf8, kString, kIncr};

struct Shape {
    std::uint8_t format = 8;
    std::uint32_t type = kUtf8;
    // Where set, in place of what the value makes them.
    std::int64_t items = -1;
    std::int64_t length = -1;
    std::uint32_t bytesAfter = 0;
    std::uint8_t responseType = 1;
};

void put(QByteArray &bytes, int at, std::uint32_t value)
{
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

// A GetProperty reply as the server sends it: 32 bytes, then the value padded to 4 bytes.
QByteArray reply(const QByteArray &value, Shape shape = {})
{
    const int padded = (int(value.size()) + 3) / 4 * 4;
    QByteArray bytes(32 + padded, '\0');
    bytes[0] = char(shape.responseType);
    bytes[1] = char(shape.format);
    const int unit = shape.format >= 8 ? shape.format / 8 : 1;
    put(bytes, 4, std::uint32_t(shape.length >= 0 ? shape.length : padded / 4));
    put(bytes, 8, shape.type);
    put(bytes, 12, shape.bytesAfter);
    put(bytes, 16, std::uint32_t(shape.items >= 0 ? shape.items : value.size() / unit));
    std::memcpy(bytes.data() + 32, value.constData(), size_t(value.size()));
    return bytes;
}

QByteArray incr(std::uint32_t announced, Shape shape = {32, kIncr})
{
    QByteArray size(4, '\0');
    put(size, 0, announced);
    return reply(size, shape);
}

// Steps the transfer through `replies` from a heap block of each one's exact size; sets `used`
// to how many were read before it ended.
Step run(Transfer &transfer, const Replies &replies, qsizetype &used)
{
    Step step = Step::Waiting;
    for (used = 0; used < replies.size() && (used == 0 || step == Step::Waiting); ++used) {
        const QByteArray &r = replies[used];
        const std::unique_ptr<char[]> exact(new char[size_t(r.size())]);
        std::memcpy(exact.get(), r.constData(), size_t(r.size()));
        const QByteArrayView view(exact.get(), r.size());
        step = used == 0 ? transfer.first(view) : transfer.next(view);
    }
    return step;
}

} // namespace

class PropertyReplyTest : public QObject
{
    Q_OBJECT

private slots:
    void transfers_data();
    void transfers();
    void boundOnAPaste_data();
    void boundOnAPaste();
    void mutatedForAWhile();
};

void PropertyReplyTest::transfers_data()
{
    // A dropped transfer ends at its last reply.
    QTest::addColumn<Replies>("replies");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("dropped");

    const QByteArray word = u"таблица"_qs.toUtf8();
    const QByteArray sixteen = QByteArray("0123456789abcdef");
    const QByteArray four000 = QByteArray(4000, 'x');

    QTest::newRow("format 8") << Replies{reply(word)} << u"таблица"_qs << false;
    QTest::newRow("format 16, 16 bytes") << Replies{reply(sixteen, {16})} << QString::fromLatin1(sixteen) << false;
    QTest::newRow("format 32, 16 bytes") << Replies{reply(sixteen, {32})} << QString::fromLatin1(sixteen) << false;
    QTest::newRow("format 16, 4000 bytes") << Replies{reply(four000, {16})} << QString(4000, u'x') << false;
    QTest::newRow("format 32, 4000 bytes") << Replies{reply(four000, {32})} << QString(4000, u'x') << false;
    QTest::newRow("Latin-1 STRING") << Replies{reply("caf\xe9", {8, kString})} << u"café"_qs << false;
    QTest::newRow("empty text") << Replies{reply({})} << QString() << false;
    QTest::newRow("a trailing NUL goes")
        << Replies{reply(word + '\0')} << u"таблица"_qs << false;
    QTest::newRow("only the last of two NULs goes")
        << Replies{reply(QByteArray("ab\0\0", 4))} << QString(u"ab\0"_qs) << false;
    QTest::newRow("a NUL within stays")
        << Replies{reply(QByteArray("a\0b", 3))} << QString(u"a\0b"_qs) << false;
    QTest::newRow("other control characters stay")
        << Replies{reply("a\tb\nc\rd\x1b")} << u"a\tb\nc\rd\x1b"_qs << false;

    QTest::newRow("not text: ATOM") << Replies{reply("abcd", {32, kAtom})} << QString() << true;
    QTest::newRow("not text: no type") << Replies{reply("abcd", {8, 0})} << QString() << true;
    QTest::newRow("format 12") << Replies{reply("abcd", {12})} << QString() << true;
    QTest::newRow("format 0 with a value") << Replies{reply("abcd", {0})} << QString() << true;
    QTest::newRow("more items than the reply holds")
        << Replies{reply("abcd", {32, kUtf8, 2})} << QString() << true;
    QTest::newRow("a length past the reply's end")
        << Replies{reply("abcd", {8, kUtf8, -1, 2})} << QString() << true;
    QTest::newRow("items past 4 GB in format 32")
        << Replies{reply("abcd", {32, kUtf8, 0xffffffff})} << QString() << true;
    QTest::newRow("read in part") << Replies{reply("abcd", {8, kUtf8, -1, -1, 4})} << QString() << true;
    QTest::newRow("an error, not a reply") << Replies{reply("abcd", {8, kUtf8, -1, -1, 0, 0})}
                                           << QString() << true;
    QTest::newRow("shorter than a reply") << Replies{QByteArray(31, '\1')} << QString() << true;
    QTest::newRow("nothing") << Replies{QByteArray()} << QString() << true;

    QTest::newRow("increments")
        << Replies{incr(4), reply("ab"), reply("cd", {16}), reply({})} << u"abcd"_qs << false;
    QTest::newRow("increments, none") << Replies{incr(0), reply({})} << QString() << false;
    QTest::newRow("increments, UTF-8 split within a letter")
        << Replies{incr(14), reply(word.left(3)), reply(word.mid(3)), reply({})} << u"таблица"_qs
        << false;
    QTest::newRow("increments, a trailing NUL goes")
        << Replies{incr(3), reply("ab"), reply(QByteArray("\0", 1)), reply({})} << u"ab"_qs << false;
    QTest::newRow("increments, the end of another type")
        << Replies{incr(2), reply("ab"), reply({}, {8, kAtom})} << u"ab"_qs << false;
    QTest::newRow("increments, one not text")
        << Replies{incr(4), reply("ab"), reply("cd", {8, kAtom})} << QString() << true;
    QTest::newRow("increments, the type changes")
        << Replies{incr(4), reply("ab"), reply("cd", {8, kString})} << QString() << true;
    QTest::newRow("increments, one inconsistent")
        << Replies{incr(4), reply("ab"), reply("cd", {32, kUtf8, 9})} << QString() << true;
    QTest::newRow("INCR in format 8") << Replies{incr(4, {8, kIncr})} << QString() << true;
    QTest::newRow("INCR with no size, as some holders send it")
        << Replies{reply({}, {32, kIncr}), reply("ab"), reply({})} << u"ab"_qs << false;
    QTest::newRow("INCR with a size of 16 bits") << Replies{reply("ab", {16, kIncr})} << QString() << true;
}

void PropertyReplyTest::transfers()
{
    QFETCH(Replies, replies);
    QFETCH(QString, text);
    QFETCH(bool, dropped);

    Transfer transfer(atoms);
    qsizetype used = 0;
    const Step step = run(transfer, replies, used);
    QCOMPARE(used, replies.size());
    QCOMPARE(step, dropped ? Step::Dropped : Step::Done);
    if (!dropped) {
        const std::optional<QString> got = transfer.text();
        QVERIFY(got);
        QCOMPARE(*got, text);
    }
}

void PropertyReplyTest::boundOnAPaste_data()
{
    QTest::addColumn<Replies>("replies");
    QTest::addColumn<bool>("dropped");

    const qsizetype bound = qsizetype(PastedBytes::kMaxBytes);
    const QByteArray mib(1 << 20, 'x');
    Replies sixteen{incr(0)};
    for (int i = 0; i < 16; ++i)
        sixteen << reply(mib);
    Replies seventeen = sixteen;
    seventeen << reply("y");

    QTest::newRow("whole, at the bound") << Replies{reply(QByteArray(bound, 'x'))} << false;
    QTest::newRow("whole, past it") << Replies{reply(QByteArray(bound + 1, 'x'))} << true;
    QTest::newRow("announced at the bound") << Replies{incr(std::uint32_t(bound)), reply("x"), reply({})} << false;
    QTest::newRow("announced past it, dropped at once") << Replies{incr(std::uint32_t(bound) + 1)} << true;
    QTest::newRow("increments up to the bound") << (sixteen << reply({})) << false;
    // A holder that announces little and sends on and on: dropped as it passes the bound.
    QTest::newRow("increments past it") << seventeen << true;
}

void PropertyReplyTest::boundOnAPaste()
{
    QFETCH(Replies, replies);
    QFETCH(bool, dropped);

    Transfer transfer(atoms);
    qsizetype used = 0;
    QCOMPARE(run(transfer, replies, used), dropped ? Step::Dropped : Step::Done);
    QCOMPARE(used, replies.size());
}

// Mutated transfers for as many seconds as REBUS_FUZZ_SECONDS says: each must end as Done,
// Dropped or Waiting without reading outside its replies.
void PropertyReplyTest::mutatedForAWhile()
{
    const int seconds = qEnvironmentVariableIntValue("REBUS_FUZZ_SECONDS");
    if (seconds <= 0)
        QSKIP("REBUS_FUZZ_SECONDS is not set");
    const std::vector<Replies> seeds{
        {reply("таблица")},
        {reply("0123456789abcdef", {16})},
        {reply(QByteArray(64, 'z'), {32})},
        {incr(6), reply("abc"), reply("def", {16}), reply({})},
    };
    std::mt19937 random(20250105);
    QElapsedTimer clock;
    clock.start();
    long transfers = 0;
    while (clock.elapsed() < seconds * 1000LL) {
        Replies replies = seeds[random() % seeds.size()];
        for (QByteArray &r : replies) {
            const int changes = int(random() % 4);
            for (int c = 0; c < changes && !r.isEmpty(); ++c) {
                switch (random() % 4) {
                case 0: // a byte of the header, where the format, length and counts are
                    r[random() % std::min<qsizetype>(r.size(), 32)] = char(random());
                    break;
                case 1:
                    r[random() % r.size()] = char(random());
                    break;
                case 2:
                    r.truncate(random() % (r.size() + 1));
                    break;
                default:
                    r.append(QByteArray(int(random() % 9), char(random())));
                    break;
                }
            }
        }
        Transfer transfer(atoms);
        qsizetype used = 0;
        if (run(transfer, replies, used) == Step::Done)
            QVERIFY(transfer.text());
        ++transfers;
    }
    qInfo("%ld transfers read", transfers);
}

QTEST_GUILESS_MAIN(PropertyReplyTest)
#include "tst_propertyreply.moc"
