#include "fuzz/properties.h"

#include "data/aspects.h"
#include "spread/interpretation.h"

namespace fuzz {

void checkReading(const QStringList &store, const QString &opening, const QString &closing, unsigned tickBits)
{
    const QStringList block = interpretation::extractBlock(store, opening, closing);
    FUZZ_CHECK(!block.contains(closing));
    if (!store.contains(opening))
        FUZZ_CHECK(block.isEmpty());

    interpretation::Ticks ticks{};
    for (int i = 0; i < interpretation::kTickableAspects; ++i)
        ticks[i] = (tickBits >> i) & 1u;
    QList<qsizetype> headings;
    const QStringList view = interpretation::assemble(block, ticks, &headings);

    qsizetype from = 0; // where in the block the next section may start
    for (qsizetype h = 0; h < headings.size(); ++h) {
        const qsizetype at = headings.at(h);
        FUZZ_CHECK(at >= 0 && at < view.size());
        int aspect = -1;
        for (int a = 0; a < aspects::kCount; ++a) {
            if (view.at(at) == QString::fromUtf8(interpretation::kHeadings[a]))
                aspect = a;
        }
        FUZZ_CHECK(aspect >= 0);
        FUZZ_CHECK(aspect >= interpretation::kTickableAspects || ticks[aspect]);
        FUZZ_CHECK(at + 1 < view.size() && view.at(at + 1).isEmpty());
        // The section's marker stands in the block; the lines shown follow it.
        const qsizetype marker = block.indexOf(QString::fromLatin1(aspects::kMarkers[aspect]), from);
        FUZZ_CHECK(marker >= 0);
        const qsizetype end = h + 1 < headings.size() ? headings.at(h + 1) : view.size();
        qsizetype b = marker + 1;
        for (qsizetype v = at + 2; v < end; ++v, ++b) {
            FUZZ_CHECK(b < block.size());
            FUZZ_CHECK(view.at(v) == block.at(b));
            // Nothing after the section's first empty line.
            FUZZ_CHECK(v + 1 == end || !view.at(v).isEmpty());
        }
        from = b; // the next section starts after what this one showed
    }
}

} // namespace fuzz
