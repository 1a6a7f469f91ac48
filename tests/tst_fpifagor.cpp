/*
 * Drives the Pythagorean square window through its widgets, found by object name on the shared
 * fpifagor window that initTestCase builds once. The calculate helper sets the day, month and year
 * spin boxes and clicks the button, and the tests then read the nine read-only cells and their
 * tooltips. The same window object serves every slot, so each calculation's values stay for the
 * next test. QtTest runs the slots in declaration order, so beforeTheFirstCalculation sees the
 * window before any calculation has been made.
 */
#include "testsupport.h"

#include "app/application.h"
#include "app/picturebox.h"
#include "app/windows.h"
#include "numerology/fpifagor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// Looks up the cell for one digit by its object name; for example, digit 4 gives "Edit4".
QLineEdit *cell(int digit)
{
    return fpifagor->findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(digit));
}

// Index i of the result holds the text of digit i + 1's cell, so the lists compare directly with
// the nine-count rows in counts_data.
QStringList cells()
{
    QStringList texts;
    for (int digit = 1; digit <= 9; ++digit)
        texts << cell(digit)->text();
    return texts;
}

// The cells are read as soon as click() returns, so these tests need the calculation to be
// finished by then.
void calculate(int day, int month, int year)
{
    fpifagor->findChild<QSpinBox *>(QStringLiteral("SpinEdit1"))->setValue(day);
    fpifagor->findChild<QSpinBox *>(QStringLiteral("SpinEdit2"))->setValue(month);
    fpifagor->findChild<QSpinBox *>(QStringLiteral("SpinEdit3"))->setValue(year);
    fpifagor->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
}

} // namespace

class TestFpifagor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void beforeTheFirstCalculation();
    void grid();
    void explanationAndPicture();
    void counts_data();
    void counts();
    void countsDoNotAccumulate();
    void keepsItsValuesWhenReopened();
    void tooltipsTellHowAndWhat();
};

// Builds all windows once; no later slot creates or resets them, which is why state carries from
// one test to the next.
void TestFpifagor::initTestCase()
{
    testsupport::createWindows();
}

// Has to stay ahead of every slot that calls calculate: it checks the untouched state, with every
// cell holding the "00" placeholder and the year box at its 1900 minimum.
void TestFpifagor::beforeTheFirstCalculation()
{
    QCOMPARE(cells(), QStringList(9, QStringLiteral("00")));
    auto *year = fpifagor->findChild<QSpinBox *>(QStringLiteral("SpinEdit3"));
    QCOMPARE(year->value(), 1900);
    QCOMPARE(year->minimum(), 1900);
    QCOMPARE(year->maximum(), 3000);
    QCOMPARE(fpifagor->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->text(),
             QStringLiteral("Расчитать"));
}

// The digits run down the columns; each cell has its label to the right.
void TestFpifagor::grid()
{
    for (int digit = 1; digit <= 9; ++digit) {
        QLineEdit *edit = cell(digit);
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QCOMPARE(edit->size(), QSize(35, 22));
        static const int lefts[] = {8, 61, 120};
        static const int tops[] = {40, 68, 98};
        // Integer division picks the column and the remainder picks the row. Digit 5 gives (5-1)/3
        // = 1, so left 61, and (5-1)%3 = 1, so top 68. Digit 7 gives left 120 and top 40, so
        // digits 1–3 fill the first column from top to bottom.
        QCOMPARE(edit->pos(), QPoint(lefts[(digit - 1) / 3], tops[(digit - 1) % 3]));
        auto *label = fpifagor->findChild<QLabel *>(QStringLiteral("Label%1").arg(digit));
        QCOMPARE(label->text(), QString::number(digit));
        // The label must start more than 30 px right of its cell's left edge and sit within 6 px
        // of it vertically.
        QVERIFY(label->x() > edit->x() + 30 && qAbs(label->y() - edit->y()) <= 6);
    }
}

void TestFpifagor::explanationAndPicture()
{
    const QStringList lines =
        testsupport::memoLines(fpifagor->findChild<QPlainTextEdit *>(QStringLiteral("Memo1")));
    QCOMPARE(lines.size(), 19);
    QVERIFY(lines.at(18).startsWith(QStringLiteral("Ячейка 9 — ")));
    auto *picture = fpifagor->findChild<PictureBox *>(QStringLiteral("Image1"));
    // The source picture is 770 x 385, but the box is 552 x 192, so the box shows it at a size
    // other than its own.
    QCOMPARE(picture->picture().size(), QSize(770, 385));
    QCOMPARE(picture->size(), QSize(552, 192));
}

// The shown column is the nine counts for digits 1 to 9, joined by single spaces.
void TestFpifagor::counts_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("shown");
    QTest::newRow("01.01.1900") << 1 << 1 << 1900 << "5 2 2 0 0 0 0 0 1";
    QTest::newRow("15.03.1985") << 15 << 3 << 1985 << "2 1 4 0 3 0 0 1 1";
    QTest::newRow("29.09.2999") << 29 << 9 << 2999 << "1 2 1 2 1 0 0 0 7";
    QTest::newRow("05.11.1911") << 5 << 11 << 1911 << "9 0 0 0 1 0 0 0 3";
}

void TestFpifagor::counts()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, shown);
    calculate(day, month, year);
    QCOMPARE(cells().join(QLatin1Char(' ')), shown);
    // After a calculation, a digit that never occurs shows "0", never the "00" placeholder.
    QVERIFY(!cells().contains(QStringLiteral("00")));
}

// The same date is calculated twice and must give the same counts, so each calculation starts from
// zero and does not add to the last one.
void TestFpifagor::countsDoNotAccumulate()
{
    calculate(5, 5, 2005);
    const QStringList first = cells();
    calculate(5, 5, 2005);
    QCOMPARE(cells(), first);
    QCOMPARE(first.join(QLatin1Char(' ')), QStringLiteral("2 1 0 0 3 0 2 2 0"));
}

void TestFpifagor::keepsItsValuesWhenReopened()
{
    // 30.01.2000 is set before the window is shown with exec; both the day box and the counts must
    // still be there while it is modal.
    calculate(30, 1, 2000);
    QVERIFY(testsupport::runModal(
        [] { fpifagor->exec(); },
        [](QWidget *modal) {
            QCOMPARE(modal, static_cast<QWidget *>(fpifagor));
            QCOMPARE(fpifagor->findChild<QSpinBox *>(QStringLiteral("SpinEdit1"))->value(), 30);
            QCOMPARE(cells().join(QLatin1Char(' ')), QStringLiteral("1 1 1 0 0 2 0 0 0"));
        }));
    // Once the modal showing ends, the window must be hidden again.
    QVERIFY(!fpifagor->isVisible());
}

// After a calculation each cell's tooltip shows its digits as written and
// what they mean there, and the button's how the working numbers came.
void TestFpifagor::tooltipsTellHowAndWhat()
{
    calculate(15, 3, 1985); // cells: 11, 2, 3333, none, 555, …
    auto cell = [](int k) { return fpifagor->findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(k)); };
    // The description is the digit written out once per occurrence, then " — ", then the meaning
    // looked up by digit and count: meaning(1, 2) for "11".
    QCOMPARE(cell(1)->accessibleDescription(),
             QString::fromUtf8("11 — ") + fpifagor->cellMeanings.meaning(1, 2));
    QCOMPARE(cell(3)->accessibleDescription(),
             QString::fromUtf8("3333 — ") + fpifagor->cellMeanings.meaning(3, 4));
    // A digit with no occurrences is written as "нет" and uses the count-zero meaning.
    QCOMPARE(cell(4)->accessibleDescription(),
             QString::fromUtf8("нет — ") + fpifagor->cellMeanings.meaning(4, 0));
    // The tooltip is the same text as a paragraph, which wraps.
    QCOMPARE(cell(3)->toolTip(),
             QStringLiteral("<p>%1</p>").arg(cell(3)->accessibleDescription().toHtmlEscaped()));
    // The meaning depends on the count as well as the digit.
    QVERIFY(fpifagor->cellMeanings.meaning(1, 2) != fpifagor->cellMeanings.meaning(1, 3));
    const QString steps = fpifagor->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->toolTip();
    // The first working number is the sum of every digit of the date: 1+5+0+3+1+9+8+5 = 32.
    QVERIFY2(steps.contains(QString::fromUtf8("1-е: 1+5+0+3+1+9+8+5 = 32")), qPrintable(steps));
    QVERIFY2(steps.contains(QString::fromUtf8("3-е: 32 − 2×1 = 30")), qPrintable(steps));
    // Four line breaks mean the button's tooltip has exactly five lines.
    QCOMPARE(steps.count(QLatin1Char('\n')), 4);
}

VELIMORA_WINDOW_TEST_MAIN(TestFpifagor)

#include "tst_fpifagor.moc"
