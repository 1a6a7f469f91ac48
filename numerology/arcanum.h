#pragma once

#include <QByteArrayView>

#include <cstdint>

// The birth-date arcanum: the decimal digits of day, month and year are
// added up and the total is brought into 1..22 by taking 22 away while it
// is greater than 22.
namespace arcanum {

constexpr int kArcanaCount = 22;

// The eight digits of a date: day tens and units, month tens and units,
// year thousands, hundreds, tens and units (truncating division).
struct DateDigits {
    int digits[8] = {};
    int total() const;
};

// Throws std::out_of_range unless 1 <= day <= 31, 1 <= month <= 12 and
// 1900 <= year <= 3000 (the ranges of the date entry).
DateDigits splitDate(int day, int month, int year);

// 1..22 for a total of 1 or more; 0 stays 0 (no arcanum).
int reduce(int total);

// Arcanum number 1..22 of a date within the entry ranges.
int arcanumNumber(int day, int month, int year);

// The built-in picture list: "Li", then count, width and height as
// little-endian 32-bit integers, then every picture's pixels top row first,
// four bytes each in the order blue, green, red, alpha.
struct PictureBlock {
    int count = 0;
    int width = 0;
    int height = 0;
    const uchar *pixels = nullptr; // picture i starts at pixels + i * pictureBytes()
    qsizetype pictureBytes() const { return qsizetype(width) * height * 4; }
    bool isValid() const { return pixels != nullptr; }
};

// Reads the header of a picture block; invalid when the data is not one.
PictureBlock readPictureBlock(QByteArrayView data);

} // namespace arcanum
