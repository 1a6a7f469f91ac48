#pragma once

#include "data/catalogue.h"

#include <QString>
#include <QStringList>

// The rules every interpretation store keeps, so that a card's block can be
// cut out by its markers and each section shown up to its first empty line:
//
//   [optional empty line]  swords, pentacles and cups open with one
//   [0]                    card markers ascend without gaps
//   [main] … [arh]         nine aspect sections in this order, each body
//                          opening with visible text and ending with one
//                          empty line
//   [22] + empty line      hight only: closes the last card
//
// Text lines hold no "[", no tabs or other controls, no line or paragraph
// separators, byte-order marks or non-characters, and a line of spaces is at
// most eight long.
namespace storeformat {

struct Rules
{
    QString name;
    int cards = 0;
    bool leadingEmptyLine = false;
    bool closingMarker = false;
};

Rules rulesFor(catalogue::Store store);

// At most this many breaches are listed; a last line "… and N more" counts
// the rest.
inline constexpr int kMaxErrors = 200;

// Every breach, each as "store S, card [k], aspect [a], line N: what";
// empty when the store keeps the rules. Line numbers count from 1.
QStringList check(const QStringList &store, const Rules &rules);

} // namespace storeformat
