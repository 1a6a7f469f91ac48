/*
 * Splits a date within the entry ranges into eight decimal digits and sums them; for 1985 the year
 * digits come out as 1, 19 − 10 = 9, 198 − 100 − 90 = 8 and 1985 − 1000 − 900 − 80 = 5.
 */
#include "numerology/datedigits.h"

namespace datedigits {

int Digits::total() const
{
    int sum = 0;
    for (int d : digits)
        sum += d;
    return sum;
}

std::optional<Digits> split(int day, int month, int year)
{
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < kMinYear || year > kMaxYear)
        return std::nullopt;
    Digits date;
    int *a = date.digits;
    a[0] = day / 10;
    a[1] = day - 10 * a[0];
    a[2] = month / 10;
    a[3] = month - 10 * a[2];
    a[4] = year / 1000;
    a[5] = year / 100 - 10 * a[4];
    a[6] = year / 10 - 100 * a[4] - 10 * a[5];
    a[7] = year - 1000 * a[4] - 100 * a[5] - 10 * a[6];
    return date;
}

} // namespace datedigits
