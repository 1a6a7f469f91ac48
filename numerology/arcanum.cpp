/*
 * Turns a date's digit total into an arcanum 1..22, names it, writes out the arithmetic, and reads
 * pictures from the built-in picture block. reduce and explanation take 22 away by the same loop,
 * so explanation ends with the title of arcanumNumber's result. readPictureBlock keeps no copy:
 * its pixels pointer points into the data it was given, and copyPicture later reads from that
 * data.
 */
#include "numerology/arcanum.h"

#include <QStringList>
#include <QtEndian>

namespace arcanum {

int reduce(int total)
{
    // A total of 0 or less comes back unchanged; 49 becomes 27 and then 5.
    while (total > kArcanaCount)
        total -= kArcanaCount;
    return total;
}

int arcanumNumber(const datedigits::Digits &date)
{
    return reduce(date.total());
}

QString arcanumTitle(int number)
{
    // Entry number − 1 names arcanum number; the 22nd entry, reached by totals 22 and 44, is the
    // Fool.
    static const char *const titles[kArcanaCount] = {
        "I, Маг",           "II, Верховная жрица",
        "III, Императрица", "IV, Император",
        "V, Жрец",          "VI, Влюблённые",
        "VII, Колесница",   "VIII, Справедливость",
        "IX, Отшельник",    "X, Колесо фортуны",
        "XI, Сила",         "XII, Повешенный",
        "XIII, Смерть",     "XIV, Умеренность",
        "XV, Дьявол",       "XVI, Башня",
        "XVII, Звезда",     "XVIII, Луна",
        "XIX, Солнце",      "XX, Суд",
        "XXI, Мир",         "0, Дурак",
    };
    if (number < 1 || number > kArcanaCount)
        return {};
    return QString::fromUtf8(titles[number - 1]);
}

QString explanation(int day, int month, int year, const datedigits::Digits &date)
{
    QStringList digits;
    for (int d : date.digits)
        digits.append(QString::number(d));
    int total = date.total();
    // Day and month are padded to two digits, so day 5 is written 05.
    QString text = QStringLiteral("%1.%2.%3: %4 = %5")
                       .arg(day, 2, 10, QLatin1Char('0'))
                       .arg(month, 2, 10, QLatin1Char('0'))
                       .arg(year)
                       .arg(digits.join(QLatin1Char('+')))
                       .arg(total);
    while (total > kArcanaCount) {
        // One step per subtraction: a total of 49 adds "; 49 − 22 = 27; 27 − 22 = 5".
        text += QStringLiteral("; %1 \u2212 %2 = %3").arg(total).arg(kArcanaCount).arg(total - kArcanaCount);
        total -= kArcanaCount;
    }
    return text + QStringLiteral(" \u2014 ") + arcanumTitle(total);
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
    // The product is computed in 64 bits from its first factor, and the 4096 caps keep it far from
    // overflow. Two 1×1 pictures need 14 + 8 = 22 bytes, and any other length, longer or shorter,
    // is rejected.
    const qint64 needed = kHeader + qint64(count) * width * height * 4;
    if (data.size() != needed)
        return block;
    block.count = count;
    block.width = width;
    block.height = height;
    block.pixels = bytes + kHeader;
    return block;
}

bool copyPicture(const PictureBlock &block, int index, quint32 *argb)
{
    if (!block.isValid() || index < 0 || index >= block.count)
        return false;
    // pictureBytes is a qsizetype, so the offset is computed in that width rather than in int.
    const uchar *from = block.pixels + index * block.pictureBytes();
    const qsizetype pixels = qsizetype(block.width) * block.height;
    // Blue, green, red, alpha read as one little-endian number is
    // 0xAARRGGBB on any machine and from any address.
    for (qsizetype i = 0; i < pixels; ++i)
        argb[i] = qFromLittleEndian<quint32>(from + 4 * i);
    return true;
}

} // namespace arcanum
