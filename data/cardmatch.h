#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Finding a card by what a reader types: «Звезда», «туз жезлов», «2 чаш»,
// «Королева Пентаклей», «кор пент», «Star». Every typed word must match a
// word of the card: its catalogue entry's English and Russian words, the
// Russian rank and suit in any case form, the suits' other Russian names
// (Посохи, Пентакли, Денарии, Кубки) and Паж for the Princess, the rank's
// digit for the pips, the arcanum's number for the major arcana. A word
// matches when it begins one of those forms (a digit only when it equals
// one). Case does not matter, and ё is е.
namespace cardmatch {

// Card numbers named by `typed`, best first; empty when the text names no
// card or holds no word. `cardNames` are the catalogue's 78 entries in
// card-number order.
QList<int> matches(const QStringList &cardNames, const QString &typed);

// The card the text names, if it names exactly one; otherwise -1.
int uniqueMatch(const QStringList &cardNames, const QString &typed);

} // namespace cardmatch
