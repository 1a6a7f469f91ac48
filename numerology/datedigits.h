#pragma once

#include <optional>

// Both numerology windows read a birth date as day, month and year and work
// on its eight decimal digits.
namespace datedigits {

constexpr int kMinYear = 1900;
constexpr int kMaxYear = 3000;

// Day tens and units, month tens and units, year thousands, hundreds, tens
// and units (truncating division).
struct Digits
{
    int digits[8] = {};
    int total() const;
};

// The digits of a date within the entry ranges (day 1..31, month 1..12,
// year 1900..3000); nothing for a date outside them. Whether the day exists
// in that month is not asked.
std::optional<Digits> split(int day, int month, int year);

} // namespace datedigits
