#include "numerology/pythagoras.h"

namespace pythagoras {

Square compute(const datedigits::Digits &date)
{
    const int dayTens = date.digits[0];

    Square square;
    const int first = date.total();
    const int second = first / 10 + first % 10; // digit sum, taken once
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
        count(number / 10);
    }
    return square;
}

} // namespace pythagoras
