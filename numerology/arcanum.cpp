#include "numerology/arcanum.h"

#include <QtEndian>

#include <stdexcept>

namespace arcanum {

int DateDigits::total() const
{
    int sum = 0;
    for (int d : digits)
        sum += d;
    return sum;
}

DateDigits splitDate(int day, int month, int year)
{
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1900 || year > 3000)
        throw std::out_of_range("date outside the entry ranges");
    DateDigits date;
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

int reduce(int total)
{
    while (total > kArcanaCount)
        total -= kArcanaCount;
    return total;
}

int arcanumNumber(int day, int month, int year)
{
    return reduce(splitDate(day, month, year).total());
}

PictureBlock readPictureBlock(QByteArrayView data)
{
    constexpr qsizetype kHeader = 2 + 3 * 4;
    PictureBlock block;
    if (data.size() < kHeader || data[0] != 'L' || data[1] != 'i')
        return block;
    const auto *bytes = reinterpret_cast<const uchar *>(data.data());
    const qint32 count = qFromLittleEndian<qint32>(bytes + 2);
    const qint32 width = qFromLittleEndian<qint32>(bytes + 6);
    const qint32 height = qFromLittleEndian<qint32>(bytes + 10);
    if (count <= 0 || width <= 0 || height <= 0 || width > 4096 || height > 4096)
        return block;
    const qint64 needed = kHeader + qint64(count) * width * height * 4;
    if (data.size() != needed)
        return block;
    block.count = count;
    block.width = width;
    block.height = height;
    block.pixels = bytes + kHeader;
    return block;
}

} // namespace arcanum
