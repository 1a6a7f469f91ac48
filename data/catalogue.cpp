/*
 * Maps card numbers to the store and markers that hold their text, and pulls card names out of
 * catalogue lines. locate relies on the Store values after Hight running in suit order.
 */
#include "data/catalogue.h"

#include <QLatin1StringView>

namespace catalogue {

QStringList cardNames(const QStringList &catalogue)
{
    QStringList names;
    const qsizetype count = catalogue.size();
    for (qsizetype pos = 0; pos < count; ++pos) {
        QString s = catalogue.at(pos);
        // Example: {"[HA]", "Fool", "", "[LA]", "Ace"} gives {"Fool", "Ace"}. A header on the last
        // line adds nothing.
        if (s != QLatin1StringView("[HA]") && s != QLatin1StringView("[LA]"))
            continue;
        // The run: every line after the header up to the first empty line,
        // leaving pos on that empty line (or on the last line).
        while (!s.isEmpty() && pos < count - 1) {
            ++pos;
            s = catalogue.at(pos);
            if (!s.isEmpty())
                names.append(s);
        }
    }
    return names;
}

QString cardMarker(int localIndex)
{
    return QLatin1Char('[') + QString::number(localIndex) + QLatin1Char(']');
}

std::optional<CardLocation> locate(int cardNumber)
{
    if (cardNumber < 0 || cardNumber >= kCardCount)
        return std::nullopt;
    CardLocation where;
    if (cardNumber < kMajorCount) {
        where.store = Store::Hight;
        where.localIndex = cardNumber;
    } else {
        // Example: card 36 gives minor 14, store 1 + 1 = Swords and local index 0, with markers
        // "[0]" and "[1]".
        const int minor = cardNumber - kMajorCount;
        where.store = static_cast<Store>(1 + minor / kSuitSize);
        where.localIndex = minor % kSuitSize;
    }
    where.openingMarker = cardMarker(where.localIndex);
    where.closingMarker = cardMarker(where.localIndex + 1);
    return where;
}

QString storeName(Store store)
{
    switch (store) {
    case Store::Hight:
        return QStringLiteral("hight");
    case Store::Wands:
        return QStringLiteral("wands");
    case Store::Swords:
        return QStringLiteral("swords");
    case Store::Pentacles:
        return QStringLiteral("pentacles");
    case Store::Cups:
        return QStringLiteral("cups");
    }
    return {};
}

} // namespace catalogue
