/*
 * Checks the date-to-arcanum arithmetic, the binary picture-block reader and the built-in arcanum
 * texts against fixed rows. datedigits::split turns a day, month and year into digits. Their total
 * is reduced by arcanumNumber, and arcanum::explanation spells that path out as text. The picture
 * tests build blocks byte by byte and read them back through readPictureBlock and copyPicture.
 * Each slot except builtInTexts pairs with a _data slot whose rows QTest runs one by one;
 * builtInTexts reads arcana.txt directly.
 */
#include "data/textstore.h"
#include "numerology/arcanum.h"

#include <QtTest>

#include <QtEndian>

class TestArcanum : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void number_data();
    void number();
    void reduce_data();
    void reduce();
    void outsideTheEntryRanges_data();
    void outsideTheEntryRanges();
    void pictureBlock_data();
    void pictureBlock();
    void copyPictureFromAnyAddress_data();
    void copyPictureFromAnyAddress();
    void explanation_data();
    void explanation();
    void builtInTexts();
};

void TestArcanum::number_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("arcanum");
    // The total is the sum of all eight digits of DD.MM.YYYY: 0+1+0+1+1+9+0+0 = 12, which needs no
    // reduction.
    QTest::newRow("01.01.1900, the initial date") << 1 << 1 << 1900 << 12 << 12;
    QTest::newRow("01.01.2000, the smallest total") << 1 << 1 << 2000 << 4 << 4;
    // 1+5+0+3+1+9+8+5 = 32, and 32 − 22 = 10: a total above 22 loses 22 at a time.
    QTest::newRow("15.03.1985") << 15 << 3 << 1985 << 32 << 10;
    // 22 itself is kept, not turned into 0; the explanation rows show it as the Fool, numbered 0.
    QTest::newRow("05.01.1960, total 22 is the Fool") << 5 << 1 << 1960 << 22 << 22;
    QTest::newRow("06.01.1960, total 23") << 6 << 1 << 1960 << 23 << 1;
    QTest::newRow("29.09.1959, total 44") << 29 << 9 << 1959 << 44 << 22;
    QTest::newRow("29.09.1969, total 45") << 29 << 9 << 1969 << 45 << 1;
    QTest::newRow("29.09.1999") << 29 << 9 << 1999 << 48 << 4;
    // 2+9+0+9+2+9+9+9 = 49 is the highest total the entry ranges allow, and it takes two
    // subtractions: 49 → 27 → 5.
    QTest::newRow("29.09.2999, the largest total") << 29 << 9 << 2999 << 49 << 5;
    // split checks each field against its own range only, so 31 February is accepted;
    // 3+1+0+2+1+9+9+0 = 25 gives 3.
    QTest::newRow("31.02.1990, not a calendar date") << 31 << 2 << 1990 << 25 << 3;
    QTest::newRow("01.01.2004, Justice") << 1 << 1 << 2004 << 8 << 8;
    QTest::newRow("01.01.2007, Strength") << 1 << 1 << 2007 << 11 << 11;
    // Zeros add nothing: 1+0+1+0+3+0+0+0 = 5.
    QTest::newRow("10.10.3000, zeros in every place") << 10 << 10 << 3000 << 5 << 5;
}

void TestArcanum::number()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, total);
    QFETCH(int, arcanum);
    // split returns an empty optional for out-of-range input; QVERIFY ends the row before the
    // dereferences below.
    const std::optional<datedigits::Digits> date = datedigits::split(day, month, year);
    QVERIFY(date);
    QCOMPARE(date->total(), total);
    QCOMPARE(arcanum::arcanumNumber(*date), arcanum);
}

void TestArcanum::reduce_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("number");
    // reduce leaves 0 alone; only totals above 22 are lowered, 22 at a time, so 44 ends at 22 and
    // 45 at 1.
    QTest::newRow("0 stays 0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("22 is not 0") << 22 << 22;
    QTest::newRow("23") << 23 << 1;
    QTest::newRow("44") << 44 << 22;
    QTest::newRow("45") << 45 << 1;
}

void TestArcanum::reduce()
{
    QFETCH(int, total);
    QFETCH(int, number);
    QCOMPARE(arcanum::reduce(total), number);
}

void TestArcanum::outsideTheEntryRanges_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    // The accepted ranges are day 1..31, month 1..12 and year 1900..3000; each row breaks exactly
    // one bound by one.
    QTest::newRow("day 0") << 0 << 1 << 1990;
    QTest::newRow("day 32") << 32 << 1 << 1990;
    QTest::newRow("month 13") << 1 << 13 << 1990;
    QTest::newRow("year 1899") << 1 << 1 << 1899;
    QTest::newRow("year 3001") << 1 << 1 << 3001;
}

void TestArcanum::outsideTheEntryRanges()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QVERIFY(!datedigits::split(day, month, year));
}

void TestArcanum::pictureBlock_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("valid");
    // Builds the 14-byte header: two magic bytes, then the picture count, width and height as
    // little-endian 32-bit integers whatever the host byte order.
    auto header = [](const char *magic, qint32 count, qint32 width, qint32 height) {
        QByteArray bytes(magic, 2);
        for (qint32 v : {count, width, height}) {
            char le[4];
            qToLittleEndian(v, le);
            bytes.append(le, 4);
        }
        return bytes;
    };
    // A valid block holds exactly count × width × height × 4 pixel bytes after the header: here 2
    // × 2 × 3 × 4 = 48.
    QTest::newRow("two pictures of 2 x 3")
        << header("Li", 2, 2, 3) + QByteArray(2 * 2 * 3 * 4, '\x7f') << true;
    // Bytes for one picture where the header promises two; the next row has one byte too many, so
    // the length must match exactly in both directions.
    QTest::newRow("pixels missing") << header("Li", 2, 2, 3) + QByteArray(2 * 3 * 4, '\x7f') << false;
    QTest::newRow("pixels left over") << header("Li", 1, 2, 3) + QByteArray(2 * 3 * 4 + 1, '\x7f') << false;
    // The magic is compared case for case, so "LI" is refused.
    QTest::newRow("wrong magic") << header("LI", 1, 1, 1) + QByteArray(4, '\0') << false;
    QTest::newRow("no pictures") << header("Li", 0, 2, 3) << false;
    QTest::newRow("negative width") << header("Li", 1, -2, 3) << false;
    // Only four bytes, shorter than the 14-byte header, so the reader must refuse the block rather
    // than read the missing fields.
    QTest::newRow("cut header") << QByteArray("Li\x16\0", 4) << false;
}

void TestArcanum::pictureBlock()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, valid);
    const arcanum::PictureBlock block = arcanum::readPictureBlock(data);
    QCOMPARE(block.isValid(), valid);
    if (valid) {
        // Only the first row is valid; pictureBytes is one picture's size, 2 × 3 × 4 = 24, and
        // pixels points into data just past the 14-byte header.
        QCOMPARE(block.count, 2);
        QCOMPARE(block.pictureBytes(), 24);
        QCOMPARE(static_cast<const void *>(block.pixels), static_cast<const void *>(data.constData() + 14));
    }
}

// Wherever the block lands in memory, a picture comes out whole and in the
// right colours: blue, green, red, alpha bytes become 0xAARRGGBB.
void TestArcanum::copyPictureFromAnyAddress_data()
{
    // Offsets 0 to 3 put the block at every address modulo 4, and copyPicture must give the same
    // colours at each of them.
    QTest::addColumn<int>("offset");
    for (int offset = 0; offset < 4; ++offset)
        QTest::addRow("offset %d", offset) << offset;
}

void TestArcanum::copyPictureFromAnyAddress()
{
    QFETCH(int, offset);
    QByteArray block("Li", 2);
    // Count 2, width 3, height 1: two pictures of three pixels each.
    for (qint32 v : {2, 3, 1}) {
        char le[4];
        qToLittleEndian(v, le);
        block.append(le, 4);
    }
    // Picture 0: three pixels; picture 1: three more, each pixel's bytes
    // blue, green, red, alpha.
    const uchar pixels[] = {0x10, 0x20, 0x30, 0xff, 0x00, 0x00, 0xff, 0x80, 0x01, 0x02, 0x03, 0x04,
                            0xaa, 0xbb, 0xcc, 0xdd, 0x00, 0xff, 0x00, 0xff, 0xff, 0xff, 0xff, 0x00};
    block.append(reinterpret_cast<const char *>(pixels), sizeof pixels);

    QByteArray buffer(offset, 'x');
    buffer.append(block);
    // sliced(offset) skips the filler bytes, so the block the reader sees starts offset bytes into
    // the buffer.
    const arcanum::PictureBlock read = arcanum::readPictureBlock(QByteArrayView(buffer).sliced(offset));
    QVERIFY(read.isValid());
    // copyPicture writes width × height values, three here, into the caller's array.
    quint32 argb[3] = {};
    QVERIFY(arcanum::copyPicture(read, 0, argb));
    // Bytes 10 20 30 ff, read as blue, green, red, alpha, give 0xff302010.
    QCOMPARE(argb[0], 0xff302010u);
    QCOMPARE(argb[1], 0x80ff0000u);
    QCOMPARE(argb[2], 0x04030201u);
    QVERIFY(arcanum::copyPicture(read, 1, argb));
    QCOMPARE(argb[0], 0xddccbbaau);
    QCOMPARE(argb[1], 0xff00ff00u);
    QCOMPARE(argb[2], 0x00ffffffu);
    // Indexes outside 0..count−1 and a default-constructed block are refused with false.
    QVERIFY(!arcanum::copyPicture(read, 2, argb));
    QVERIFY(!arcanum::copyPicture(read, -1, argb));
    QVERIFY(!arcanum::copyPicture(arcanum::PictureBlock(), 0, argb));
}

// The calculation as the picture's tooltip shows it.
void TestArcanum::explanation_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("text");
    QTest::newRow("one subtraction")
        << 15 << 3 << 1985
        << QString::fromUtf8("15.03.1985: 1+5+0+3+1+9+8+5 = 32; 32 − 22 = 10 — X, Колесо фортуны");
    QTest::newRow("none") << 1 << 1 << 2000
                          << QString::fromUtf8("01.01.2000: 0+1+0+1+2+0+0+0 = 4 — IV, Император");
    // A total of exactly 22 is printed as 0 and the Fool, with no subtraction step.
    QTest::newRow("22 is the Fool") << 5 << 1 << 1960
                                    << QString::fromUtf8("05.01.1960: 0+5+0+1+1+9+6+0 = 22 — 0, Дурак");
    QTest::newRow("44 stops at 22") << 29 << 9 << 1959
                                    << QString::fromUtf8(
                                           "29.09.1959: 2+9+0+9+1+9+5+9 = 44; 44 − 22 = 22 — 0, Дурак");
    QTest::newRow("two subtractions") << 29 << 9 << 2999
                                      << QString::fromUtf8("29.09.2999: 2+9+0+9+2+9+9+9 = 49; 49 − 22 = 27; "
                                                           "27 − 22 = 5 — V, Жрец");
    QTest::newRow("Justice is 8") << 1 << 1 << 2004
                                  << QString::fromUtf8(
                                         "01.01.2004: 0+1+0+1+2+0+0+4 = 8 — VIII, Справедливость");
    QTest::newRow("Strength is 11") << 1 << 1 << 2007
                                    << QString::fromUtf8("01.01.2007: 0+1+0+1+2+0+0+7 = 11 — XI, Сила");
}

void TestArcanum::explanation()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, text);
    // Every row is within the entry ranges, so split always returns a value here.
    QCOMPARE(arcanum::explanation(day, month, year, *datedigits::split(day, month, year)), text);
}

// One paragraph per arcanum: its nature, then "(+)" its strengths and "(-)"
// its weaknesses, both markers in the last fifth.
void TestArcanum::builtInTexts()
{
    QFile file(QStringLiteral(TEXTS_DIR "/arcana.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file must end with a line feed and hold no carriage returns or tabs; splitLines adds no
    // empty line after the final line feed, so each line is one whole text.
    QVERIFY(bytes.endsWith('\n') && !bytes.contains('\r') && !bytes.contains('\t'));
    const QStringList texts = textstore::splitLines(QString::fromUtf8(bytes));
    // One line per arcanum; failure messages number the texts from 1.
    QCOMPARE(texts.size(), arcanum::kArcanaCount);
    for (int n = 1; n <= texts.size(); ++n) {
        const QString &text = texts.at(n - 1);
        const QString where = QStringLiteral("text %1").arg(n);
        QVERIFY2(text.size() >= 2000 && text.size() <= 3600,
                 qPrintable(where + QStringLiteral(": length %1").arg(text.size())));
        QVERIFY2(!text.at(0).isSpace(), qPrintable(where));
        QCOMPARE(text.count(QStringLiteral("(+)")), 1);
        QCOMPARE(text.count(QStringLiteral("(-)")), 1);
        const qsizetype plus = text.indexOf(QStringLiteral("(+)"));
        const qsizetype minus = text.indexOf(QStringLiteral("(-)"));
        QVERIFY2(plus < minus, qPrintable(where));
        // The strengths marker must start in the last fifth: for a 3000-character text, at index
        // 2400 or later.
        QVERIFY2(plus >= text.size() * 4 / 5, qPrintable(where + QStringLiteral(": (+) too early")));
    }
}

QTEST_GUILESS_MAIN(TestArcanum)
#include "tst_arcanum.moc"
