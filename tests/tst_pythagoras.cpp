/*
 * Tests the Pythagorean square computed from a date. datedigits::split turns day, month and year
 * into digits. pythagoras::compute derives four working numbers and counts how often each digit 1
 * to 9 appears across the date and those numbers. workingSteps and asWritten render that work as
 * text. The shipped square.txt and square_cells.txt are checked too, along with readCellMeanings,
 * which parses per-cell meanings keyed by how many digits a cell holds and reports malformed input
 * through isValid.
 */
#include "data/textstore.h"
#include "numerology/pythagoras.h"

#include <QtTest>

using Working = std::array<int, 4>;
using Counts = std::array<int, 9>; // cells 1..9

// Registering the array aliases lets them serve as QTest data columns and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Working)
Q_DECLARE_METATYPE(Counts)

class TestPythagoras : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void square_data();
    void square();
    void explanation();
    void onesAndNinesInTheTwentiethCentury();
    void workingSteps_data();
    void workingSteps();
    void asWritten_data();
    void asWritten();
    void cellMeanings_data();
    void cellMeanings();
    void builtInCellMeanings();
};

// Each row gives the expected working numbers and the counts for cells 1 to 9. For 15.03.1985 the
// digits 1,5,0,3,1,9,8,5 sum to 32, and 3+2 gives 5. Subtracting twice the day's first digit 1
// from 32 gives 30, and 3+0 gives 3. Across the date and 32, 5, 30, 3 the digit 3 appears four
// times and 5 three times, while zeros are never counted.
void TestPythagoras::square_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<Working>("working");
    QTest::addColumn<Counts>("counts");
    QTest::newRow("01.01.1900, the initial date")
        << 1 << 1 << 1900 << Working{12, 3, 12, 3} << Counts{5, 2, 2, 0, 0, 0, 0, 0, 1};
    QTest::newRow("15.03.1985") << 15 << 3 << 1985 << Working{32, 5, 30, 3}
                                << Counts{2, 1, 4, 0, 3, 0, 0, 1, 1};
    QTest::newRow("05.05.2005, third equals first")
        << 5 << 5 << 2005 << Working{17, 8, 17, 8} << Counts{2, 1, 0, 0, 3, 0, 2, 2, 0};
    // Day 30 gives digit sum 6 and 6 − 2×3 = 0, so the third and fourth working numbers are 0 and
    // add nothing to the counts.
    QTest::newRow("30.01.2000, third is 0")
        << 30 << 1 << 2000 << Working{6, 6, 0, 0} << Counts{1, 1, 1, 0, 0, 2, 0, 0, 0};
    QTest::newRow("30.10.2000, third is 0")
        << 30 << 10 << 2000 << Working{6, 6, 0, 0} << Counts{1, 1, 1, 0, 0, 2, 0, 0, 0};
    // The digits 2,9,0,9,2,9,9,9 sum to 49, whose digit sum 13 has two digits. Five nines in the
    // date plus those in 49 and 9 give seven.
    QTest::newRow("29.09.2999, largest first, two-digit second")
        << 29 << 9 << 2999 << Working{49, 13, 45, 9} << Counts{1, 2, 1, 2, 1, 0, 0, 0, 7};
    // Five ones in the date plus four in 19, 10, 19, 10 fill cell 1 with nine.
    QTest::newRow("05.11.1911, nine ones")
        << 5 << 11 << 1911 << Working{19, 10, 19, 10} << Counts{9, 0, 0, 0, 1, 0, 0, 0, 3};
}

void TestPythagoras::square()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(Working, working);
    QFETCH(Counts, counts);
    // split yields an optional; every row here must produce a value.
    const std::optional<datedigits::Digits> date = datedigits::split(day, month, year);
    QVERIFY(date);
    const pythagoras::Square square = pythagoras::compute(*date);
    QCOMPARE(square.working, working);
    // Index 0 belongs to no cell and stays 0, so expected entry counts[d - 1] is compared with
    // square.counts[d].
    QCOMPARE(square.counts[0], 0);
    for (int digit = 1; digit <= 9; ++digit)
        QCOMPARE(square.counts[digit], counts[digit - 1]);
}

// An introduction, then for each cell an empty line and its paragraph.
void TestPythagoras::explanation()
{
    QFile file(QStringLiteral(TEXTS_DIR "/square.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file must end in exactly one line feed and contain no carriage returns, so the line
    // count below is not thrown off by a blank last line or stray characters.
    QVERIFY(bytes.endsWith('\n') && !bytes.endsWith("\n\n") && !bytes.contains('\r'));
    const QStringList lines = textstore::splitLines(QString::fromUtf8(bytes));
    // One introduction plus, for each of nine cells, an empty line and a paragraph makes 19. Cell
    // k's blank sits at index 2k − 1 and its paragraph at 2k.
    QCOMPARE(lines.size(), 19);
    QVERIFY(lines.at(0).size() >= 150);
    for (int cell = 1; cell <= 9; ++cell) {
        QCOMPARE(lines.at(2 * cell - 1), QString());
        const QString &paragraph = lines.at(2 * cell);
        QVERIFY2(paragraph.startsWith(QStringLiteral("Ячейка %1 — ").arg(cell)),
                 qPrintable(paragraph.left(20)));
        QVERIFY2(paragraph.size() >= 250 && paragraph.size() <= 700, qPrintable(QString::number(cell)));
    }
}

// The explanation tells readers born from 1900 to 1999 that cells 1 and 9
// are never empty for them: it holds for every date the window accepts.
void TestPythagoras::onesAndNinesInTheTwentiethCentury()
{
    // Every day 1 to 31 of every month of every year 1900 to 1999 is tried. The first combination
    // that leaves cell 1 or cell 9 empty fails the test and is named in the message.
    for (int year = 1900; year <= 1999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                const pythagoras::Square square = pythagoras::compute(*datedigits::split(day, month, year));
                if (square.counts[1] == 0 || square.counts[9] == 0)
                    QFAIL(qPrintable(QStringLiteral("%1.%2.%3").arg(day).arg(month).arg(year)));
            }
        }
    }
}

// How each working number was formed, as the button's tooltip shows it.
void TestPythagoras::workingSteps_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("steps");
    // Steps are numbered 1-е to 4-е. Each shows the operands, the result and, in brackets, how the
    // number was formed. The subtraction uses the minus sign and the multiplication sign rather
    // than ASCII characters.
    QTest::newRow("15.03.1985")
        << 15 << 3 << 1985
        << QStringList{QString::fromUtf8("1-е: 1+5+0+3+1+9+8+5 = 32 (сумма цифр даты)"),
                       QString::fromUtf8("2-е: 3+2 = 5 (сумма цифр первого)"),
                       QString::fromUtf8("3-е: 32 − 2×1 = 30 (первое без удвоенной первой цифры дня)"),
                       QString::fromUtf8("4-е: 3+0 = 3 (сумма цифр третьего)")};
    // With a single-digit day its first digit is the leading 0, so the third equals the first (17
    // − 2×0).
    QTest::newRow("single-digit day, single-digit first")
        << 5 << 5 << 2005
        << QStringList{QString::fromUtf8("1-е: 0+5+0+5+2+0+0+5 = 17 (сумма цифр даты)"),
                       QString::fromUtf8("2-е: 1+7 = 8 (сумма цифр первого)"),
                       QString::fromUtf8("3-е: 17 − 2×0 = 17 (первое без удвоенной первой цифры дня)"),
                       QString::fromUtf8("4-е: 1+7 = 8 (сумма цифр третьего)")};
    // A single-digit first number is still summed as two digits, 0+6, and a zero third gives 0+0.
    QTest::newRow("third is 0")
        << 30 << 1 << 2000
        << QStringList{QString::fromUtf8("1-е: 3+0+0+1+2+0+0+0 = 6 (сумма цифр даты)"),
                       QString::fromUtf8("2-е: 0+6 = 6 (сумма цифр первого)"),
                       QString::fromUtf8("3-е: 6 − 2×3 = 0 (первое без удвоенной первой цифры дня)"),
                       QString::fromUtf8("4-е: 0+0 = 0 (сумма цифр третьего)")};
}

void TestPythagoras::workingSteps()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QStringList, steps);
    QCOMPARE(pythagoras::workingSteps(*datedigits::split(day, month, year)), steps);
}

void TestPythagoras::asWritten_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("written");
    // A zero count is written as the word нет; otherwise the digit repeats count times, so digit 1
    // with count 3 reads 111.
    QTest::newRow("none") << 4 << 0 << QString::fromUtf8("нет");
    QTest::newRow("one") << 7 << 1 << "7";
    QTest::newRow("three ones") << 1 << 3 << "111";
    QTest::newRow("nine ones") << 1 << 9 << "111111111";
}

void TestPythagoras::asWritten()
{
    QFETCH(int, digit);
    QFETCH(int, count);
    QFETCH(QString, written);
    QCOMPARE(pythagoras::asWritten(digit, count), written);
}

// A fixture of nine cells: cell k has k grades "k/n". Each row changes it
// and says whether it still reads, and what cell 2 means for three digits.
void TestPythagoras::cellMeanings_data()
{
    // Builds a valid fixture. Each cell has a header [k], then max(k, 2) grade lines "n — клетка
    // k, цифр n" for n from 0, then an empty line. Cells 1 and 2 therefore both have grades 0 and
    // 1.
    QStringList good;
    for (int cell = 1; cell <= 9; ++cell) {
        good << QStringLiteral("[%1]").arg(cell);
        for (int n = 0; n < std::max(cell, 2); ++n)
            good << QString::fromUtf8("%1 — клетка %2, цифр %1").arg(n).arg(cell);
        good << QString();
    }
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("cell2three"); // cell 2 has grades 0 and 1: 3 digits take the last
    QTest::newRow("good") << good << true << QString::fromUtf8("клетка 2, цифр 1");
    // Keeps everything before the [9] header, so cells 1 to 8 remain but the set is incomplete.
    QStringList cut = good.mid(0, good.indexOf(QStringLiteral("[9]")));
    QTest::newRow("a cell missing") << cut << false << QString();
    QStringList skipped = good;
    // Cell 3's grades become 0, 2, 2: grade 1 is missing and the run of counts breaks.
    skipped[skipped.indexOf(QString::fromUtf8("1 — клетка 3, цифр 1"))] =
        QString::fromUtf8("2 — клетка 3, цифр 2");
    QTest::newRow("a count skipped") << skipped << false << QString();
    QStringList swapped = good;
    // Swapping the [1] and [2] headers leaves every grade line in place but the cells out of
    // order.
    swapped.swapItemsAt(swapped.indexOf(QStringLiteral("[1]")), swapped.indexOf(QStringLiteral("[2]")));
    QTest::newRow("cells out of order") << swapped << false << QString();
    QStringList hyphen = good;
    // Entry 1 is cell 1's grade 0; a hyphen in place of the em dash must make it unreadable.
    hyphen[1] = QStringLiteral("0 - hyphen");
    QTest::newRow("hyphen for the dash") << hyphen << false << QString();
    QTest::newRow("empty") << QStringList() << false << QString();
}

void TestPythagoras::cellMeanings()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, valid);
    QFETCH(QString, cell2three);
    const pythagoras::CellMeanings meanings = pythagoras::readCellMeanings(lines);
    QCOMPARE(meanings.isValid(), valid);
    // A count beyond the last grade takes the last grade's text without its "n — " prefix. An
    // invalid parse gives empty text for every query.
    QCOMPARE(meanings.meaning(2, 3), cell2three);
    // Cells 0 and 10 lie outside 1 to 9 and give empty text even when the meanings are valid.
    QCOMPARE(meanings.meaning(0, 1), QString());
    QCOMPARE(meanings.meaning(10, 1), QString());
}

// Every cell has its meaning for no digit and at least up to four; each
// reads as one tooltip.
void TestPythagoras::builtInCellMeanings()
{
    // Parses the shipped cell meanings through textstore::splitLines and readCellMeanings, then
    // bounds how many grades each cell has and how long each text is.
    QFile file(QStringLiteral(TEXTS_DIR "/square_cells.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Unlike square.txt, this file must end with an empty line, matching the fixture's blank line
    // after every cell block; carriage returns and tabs are rejected.
    QVERIFY(bytes.endsWith("\n\n") && !bytes.contains('\r') && !bytes.contains('\t'));
    const pythagoras::CellMeanings meanings =
        pythagoras::readCellMeanings(textstore::splitLines(QString::fromUtf8(bytes)));
    QVERIFY(meanings.isValid());
    for (int cell = 1; cell <= 9; ++cell) {
        // byCount[cell] holds one text per digit count starting at 0, so five entries cover counts
        // 0 to 4.
        QVERIFY2(meanings.byCount[cell].size() >= 5, qPrintable(QString::number(cell)));
        for (const QString &text : meanings.byCount[cell])
            QVERIFY2(text.size() >= 60 && text.size() <= 320, qPrintable(text));
    }
    QVERIFY(meanings.byCount[1].size() >= 7); // 1 to 111111
}

QTEST_GUILESS_MAIN(TestPythagoras)
#include "tst_pythagoras.moc"
