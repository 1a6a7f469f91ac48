#pragma once

#include "numerology/datedigits.h"

#include <QString>
#include <QStringList>

#include <array>

// The Pythagorean square of a birth date: four working numbers are derived
// from the date's digits, and the square counts how often each digit 1..9
// occurs among the date's digits and the digits of the working numbers.
namespace pythagoras {

struct Square
{
    std::array<int, 4> working{}; // the four working numbers
    std::array<int, 10> counts{}; // counts[1..9]; counts[0] stays 0
};

Square compute(const datedigits::Digits &date);

// How each working number was formed, one line each:
// "1-е: 1+5+0+3+1+9+8+5 = 32 (сумма цифр даты)" …
QStringList workingSteps(const datedigits::Digits &date);

// A cell's digits as a reader writes them: "111" for three ones; "нет" for
// none.
QString asWritten(int digit, int count);

// The meanings of each cell by how many digits it holds, from the built-in
// text: for each cell k = 1..9 a line "[k]", then one line per count from
// 0 upward ("0 — …", "1 — …"; the last also serves every higher count),
// then an empty line.
struct CellMeanings
{
    std::array<QStringList, 10> byCount; // byCount[k][n]: cell k, n digits
    bool isValid() const;
    // The meaning of `count` digits in cell 1..9 (the last grade for more);
    // empty when there is none.
    QString meaning(int cell, int count) const;
};

// Reads the text; invalid when it breaks the layout above.
CellMeanings readCellMeanings(const QStringList &lines);

} // namespace pythagoras
