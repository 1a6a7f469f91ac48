#pragma once

#include "numerology/datedigits.h"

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

} // namespace pythagoras
