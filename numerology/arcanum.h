#pragma once

#include "numerology/datedigits.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>

// The birth-date arcanum: the decimal digits of day, month and year are
// added up and the total is brought into 1..22 by taking 22 away while it
// is greater than 22.
namespace arcanum {

constexpr int kArcanaCount = 22;

// 1..22 for a total of 1 or more; 0 stays 0 (no arcanum).
int reduce(int total);

// Arcanum number 1..22 of a date's digits.
int arcanumNumber(const datedigits::Digits &date);

// Numeral and name of arcanum 1..22 in the order the birth date counts in
// (Справедливость 8, Сила 11, the Fool 22 with the numeral 0):
// "X, Колесо фортуны"; empty outside 1..22.
QString arcanumTitle(int number);

// How the number was reached, as a reader writes it down:
// "15.03.1985: 1+5+0+3+1+9+8+5 = 32; 32 − 22 = 10 — X, Колесо фортуны".
QString explanation(int day, int month, int year, const datedigits::Digits &date);

// The built-in picture list: "Li", then count, width and height as
// little-endian 32-bit integers, then every picture's pixels top row first,
// four bytes each in the order blue, green, red, alpha. The pixels may lie
// at any address: they are read byte by byte.
struct PictureBlock
{
    int count = 0;
    int width = 0;
    int height = 0;
    const uchar *pixels = nullptr; // picture i starts at pixels + i * pictureBytes()
    qsizetype pictureBytes() const { return qsizetype(width) * height * 4; }
    bool isValid() const { return pixels != nullptr; }
};

// Reads the header of a picture block; invalid when the data is not one.
PictureBlock readPictureBlock(QByteArrayView data);

// Copies picture `index` out of the block as 0xAARRGGBB values, row after
// row, into `argb` (width * height values, suitably aligned). False when the
// block is invalid or the index outside it.
bool copyPicture(const PictureBlock &block, int index, quint32 *argb);

} // namespace arcanum
