#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The card catalogue defines the card number: 0..21 the major arcana,
// then Wands, Swords, Pentacles and Cups with fourteen cards each
// (Ace, 2..10, King, Queen, Knight, Princess).
namespace catalogue {

constexpr int kCardCount = 78;
constexpr int kMajorCount = 22;
constexpr int kSuitSize = 14;

enum class Store { Hight, Wands, Swords, Pentacles, Cups };

struct CardLocation
{
    Store store = Store::Hight;
    int localIndex = 0;
    QString openingMarker; // "[k]"
    QString closingMarker; // "[k+1]"; absent in a suit store for k = 13
};

// The card names in card-number order: every line of each run that follows a
// "[HA]" or "[LA]" header, up to the first empty line or the last line.
QStringList cardNames(const QStringList &catalogue);

// Card marker of a local index: "[" + decimal + "]".
QString cardMarker(int localIndex);

// Store and local index of a card number 0..77; nothing for any other
// number.
std::optional<CardLocation> locate(int cardNumber);

// The store's own name ("hight", "wands", …) for messages.
QString storeName(Store store);

} // namespace catalogue
