// The catalogue scan on arbitrary text: the names are non-empty lines of
// the text, in the text's order, each after its header; and only the 78
// card numbers find a store.
#include "data/catalogue.h"
#include "data/textstore.h"
#include "fuzz/properties.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines =
        textstore::splitLines(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QStringList names = catalogue::cardNames(lines);
    FUZZ_CHECK(names.size() <= lines.size());
    qsizetype from = 0;
    for (const QString &name : names) {
        FUZZ_CHECK(!name.isEmpty());
        const qsizetype at = lines.indexOf(name, from);
        FUZZ_CHECK(at >= 0);
        from = at + 1;
    }
    for (int card = -3; card < 82; ++card) {
        const auto where = catalogue::locate(card);
        FUZZ_CHECK(bool(where) == (card >= 0 && card < catalogue::kCardCount));
    }
    return 0;
}
