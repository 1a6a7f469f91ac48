// The store format check on arbitrary bytes, under the rules of the store
// the first byte chooses.
// Properties: it never lists more than its bound, every message names its
// store and a line, and a store it accepts can be cut into cards and read
// as the program reads it.
#include "data/catalogue.h"
#include "data/storeformat.h"
#include "data/textstore.h"
#include "fuzz/properties.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QStringList store = textstore::splitLines(
        QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    using catalogue::Store;
    const Store stores[] = {Store::Hight, Store::Wands, Store::Swords, Store::Pentacles, Store::Cups};
    const storeformat::Rules rules = storeformat::rulesFor(stores[data[0] % 5]);
    const QStringList errors = storeformat::check(store, rules);
    FUZZ_CHECK(errors.size() <= storeformat::kMaxErrors + 1);
    for (const QString &error : errors) {
        FUZZ_CHECK(error.startsWith(QStringLiteral("store ") + rules.name) ||
                   error.startsWith(QStringLiteral("… and ")));
    }
    if (errors.isEmpty()) {
        for (int card = 0; card < rules.cards; ++card)
            fuzz::checkReading(store, catalogue::cardMarker(card), catalogue::cardMarker(card + 1), 0xff);
    }
    return 0;
}
