// Extraction and assembly on arbitrary stores, markers and ticks. The first
// byte chooses the ticks, the second the card's local index (0..22); the
// rest is the store.
#include "data/catalogue.h"
#include "data/textstore.h"
#include "fuzz/properties.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const unsigned ticks = data[0];
    const int local = data[1] % 23;
    const QStringList store = textstore::splitLines(
        QString::fromUtf8(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2)));
    fuzz::checkReading(store, catalogue::cardMarker(local), catalogue::cardMarker(local + 1), ticks);
    return 0;
}
