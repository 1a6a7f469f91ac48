// The date split and both calculations on arbitrary integers, and the
// texts read beside them (the square's cell meanings, typed card names) on
// arbitrary text.
#include "data/cardmatch.h"
#include "data/textstore.h"
#include "fuzz/properties.h"
#include "numerology/arcanum.h"
#include "numerology/datedigits.h"
#include "numerology/pythagoras.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first 12 bytes are read as day, month and year; whatever follows is the text for the
    // cell meanings and card names.
    if (size < 12)
        return 0;
    qint32 v[3];
    // memcpy takes the raw bytes in the machine's byte order and needs no alignment of the
    // fuzzer's buffer.
    std::memcpy(v, data, sizeof v);
    const int day = v[0], month = v[1], year = v[2];
    const auto date = datedigits::split(day, month, year);
    const bool inRange = day >= 1 && day <= 31 && month >= 1 && month <= 12 && year >= 1900 && year <= 3000;
    FUZZ_CHECK(bool(date) == inRange);
    if (date) {
        const int total = date->total();
        // The total of an accepted date runs from 4 (01.01.2000) to 49 (29.09.2999:
        // 2+9+0+9+2+9+9+9).
        FUZZ_CHECK(total >= 4 && total <= 49);
        const int number = arcanum::arcanumNumber(*date);
        FUZZ_CHECK(number >= 1 && number <= 22);
        FUZZ_CHECK(arcanum::explanation(day, month, year, *date).endsWith(arcanum::arcanumTitle(number)));
        const pythagoras::Square square = pythagoras::compute(*date);
        FUZZ_CHECK(square.counts[0] == 0);
        int digits = 0, counted = 0;
        for (int d : date->digits)
            digits += d != 0;
        for (int n : square.working) {
            FUZZ_CHECK(n >= 0 && n < 100);
            // A working number's tens and units are counted only when not zero, as compute counts
            // them, so the counts must add up to the nonzero digits found here.
            digits += (n % 10 != 0) + (n / 10 != 0);
        }
        for (int c : square.counts)
            counted += c;
        FUZZ_CHECK(counted == digits);
        FUZZ_CHECK(pythagoras::workingSteps(*date).size() == 4);
    }

    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 12), qsizetype(size - 12));
    const pythagoras::CellMeanings meanings = pythagoras::readCellMeanings(textstore::splitLines(text));
    for (int cell = 0; cell <= 10; ++cell) {
        // day & 0xf gives 0..15 for any day, negative ones included, so meaning is never asked
        // with a negative count.
        const QString meaning = meanings.meaning(cell, day & 0xf);
        FUZZ_CHECK(meanings.isValid() ? (cell < 1 || cell > 9 || !meaning.isEmpty()) : meaning.isEmpty());
    }
    static const QStringList names = [] {
        QStringList n;
        for (int card = 0; card < 78; ++card)
            n << QStringLiteral("Card %1").arg(card);
        return n;
    }();
    // Only the first 40 characters are matched; each match must be a card index and appear once.
    const QList<int> found = cardmatch::matches(names, text.left(40));
    for (int card : found)
        FUZZ_CHECK(card >= 0 && card < 78 && found.count(card) == 1);
    return 0;
}
