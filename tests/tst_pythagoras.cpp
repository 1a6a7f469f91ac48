#include "data/textstore.h"
#include "numerology/pythagoras.h"

#include <QtTest>

using Working = std::array<int, 4>;
using Counts = std::array<int, 9>; // cells 1..9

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
};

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
    QTest::newRow("30.01.2000, third is 0")
        << 30 << 1 << 2000 << Working{6, 6, 0, 0} << Counts{1, 1, 1, 0, 0, 2, 0, 0, 0};
    QTest::newRow("30.10.2000, third is 0")
        << 30 << 10 << 2000 << Working{6, 6, 0, 0} << Counts{1, 1, 1, 0, 0, 2, 0, 0, 0};
    QTest::newRow("29.09.2999, largest first, two-digit second")
        << 29 << 9 << 2999 << Working{49, 13, 45, 9} << Counts{1, 2, 1, 2, 1, 0, 0, 0, 7};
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
    const std::optional<datedigits::Digits> date = datedigits::split(day, month, year);
    QVERIFY(date);
    const pythagoras::Square square = pythagoras::compute(*date);
    QCOMPARE(square.working, working);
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
    QVERIFY(bytes.endsWith('\n') && !bytes.endsWith("\n\n") && !bytes.contains('\r'));
    const QStringList lines = textstore::splitLines(QString::fromUtf8(bytes));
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

QTEST_GUILESS_MAIN(TestPythagoras)
#include "tst_pythagoras.moc"
