/*
 * Derives the four working numbers of a date, counts the nonzero digits of the date and of those
 * numbers, and makes the texts shown beside the square. workingSteps calls compute again so its
 * lines repeat the same numbers; readCellMeanings parses the cell text strictly and returns an
 * empty, invalid value at the first line out of place.
 */
#include "numerology/pythagoras.h"

#include <algorithm>

namespace pythagoras {

Square compute(const datedigits::Digits &date)
{
    const int dayTens = date.digits[0];

    Square square;
    const int first = date.total();
    // first is at most 49, so it has two digits: 32 gives 3 + 2 = 5.
    const int second = first / 10 + first % 10; // digit sum, taken once
    // For 15.03.1985, first 32 and day tens 1 give 32 − 2 = 30, and fourth is 3 + 0 = 3.
    const int third = first - 2 * dayTens;
    const int fourth = third / 10 + third % 10;
    square.working = {first, second, third, fourth};

    // Zeros are counted nowhere.
    auto count = [&square](int digit) {
        if (digit != 0)
            ++square.counts[digit];
    };
    for (int digit : date.digits)
        count(digit);
    for (int number : square.working) {
        count(number % 10);
        // Each working number gives its units and its tens; 30 adds a 3, and its 0 is not counted.
        count(number / 10);
    }
    return square;
}

} // namespace pythagoras

namespace pythagoras {

namespace {

QString digitSum(int number)
{
    return QStringLiteral("%1+%2 = %3").arg(number / 10).arg(number % 10).arg(number / 10 + number % 10);
}

} // namespace

QStringList workingSteps(const datedigits::Digits &date)
{
    QStringList digits;
    for (int d : date.digits)
        digits.append(QString::number(d));
    const Square square = compute(date);
    const int first = square.working[0];
    const int third = square.working[2];
    return {
        QStringLiteral("1-е: %1 = %2 (сумма цифр даты)").arg(digits.join(QLatin1Char('+'))).arg(first),
        QStringLiteral("2-е: %1 (сумма цифр первого)").arg(digitSum(first)),
        QStringLiteral("3-е: %1 \u2212 2\u00d7%2 = %3 (первое без удвоенной первой цифры дня)")
            .arg(first)
            .arg(date.digits[0])
            .arg(third),
        QStringLiteral("4-е: %1 (сумма цифр третьего)").arg(digitSum(third)),
    };
}

QString asWritten(int digit, int count)
{
    if (count <= 0)
        return QStringLiteral("нет");
    // A run of the digit's own character: digit 1 with count 3 gives "111".
    return QString(count, QChar(u'0' + digit));
}

bool CellMeanings::isValid() const
{
    for (int cell = 1; cell <= 9; ++cell) {
        if (byCount[cell].isEmpty())
            return false;
    }
    return true;
}

QString CellMeanings::meaning(int cell, int count) const
{
    if (cell < 1 || cell > 9 || count < 0 || byCount[cell].isEmpty())
        return {};
    const QStringList &grades = byCount[cell];
    // Counts past the last grade take the last one: with grades 0..3, a count of 5 gets grade 3.
    return grades.at(std::min<qsizetype>(count, grades.size() - 1));
}

CellMeanings readCellMeanings(const QStringList &lines)
{
    CellMeanings meanings;
    int cell = 0;
    for (const QString &line : lines) {
        if (line.isEmpty()) {
            cell = 0;
            continue;
        }
        if (cell == 0) {
            // Headers must come in order: the one expected is the number of filled cells plus one,
            // so after [1] and [2] with their grades only [3] is accepted.
            const int next = int(std::count_if(meanings.byCount.cbegin() + 1, meanings.byCount.cend(),
                                               [](const QStringList &g) { return !g.isEmpty(); })) +
                             1;
            if (line != QStringLiteral("[%1]").arg(next))
                return {};
            cell = next;
            continue;
        }
        QStringList &grades = meanings.byCount[cell];
        // Grades are numbered from 0 in order: a cell's third grade line must start "2 — " and
        // carry text after it.
        const QString prefix = QStringLiteral("%1 \u2014 ").arg(grades.size());
        if (!line.startsWith(prefix) || line.size() == prefix.size())
            return {};
        grades.append(line.mid(prefix.size()));
    }
    // A text that ends before every cell 1..9 has a grade is rejected as a whole.
    return meanings.isValid() ? meanings : CellMeanings();
}

} // namespace pythagoras
