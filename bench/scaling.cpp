// How the store check and the extraction grow with the size of a store:
// stores of about 1, 4 and 16 MB made of fourteen cards whose sections are
// repeated paragraphs, checked and cut as the program does. Time per MB
// should stay flat.
#include "data/catalogue.h"
#include "data/storeformat.h"
#include "data/textstore.h"
#include "spread/interpretation.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A suit store of roughly `bytes` bytes that keeps every rule.
QString suitStore(qsizetype bytes)
{
    const QString paragraph =
        QStringLiteral("Абзац толкования, достаточно длинный, чтобы походить на настоящий: "
                       "огонь, вода, воздух и земля. ")
            .repeated(4);
    const qsizetype perSection = std::max<qsizetype>(1, bytes / (14 * 9 * paragraph.toUtf8().size()));
    QString store = QStringLiteral("\n");
    for (int card = 0; card < catalogue::kSuitSize; ++card) {
        store += catalogue::cardMarker(card) + QLatin1Char('\n');
        for (const char *marker :
             {"[main]", "[pers]", "[deep]", "[prof]", "[fin]", "[me]", "[back]", "[other]", "[arh]"}) {
            store += QLatin1StringView(marker) + QLatin1Char('\n');
            for (qsizetype p = 0; p < perSection; ++p)
                store += (p ? QStringLiteral(" \n") : QString()) + paragraph + QLatin1Char('\n');
            store += QLatin1Char('\n');
        }
    }
    return store;
}

template <typename F> double bestMs(F &&work)
{
    double best = 1e99;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer clock;
        clock.start();
        work();
        best = std::min(best, clock.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main()
{
    const storeformat::Rules rules = storeformat::rulesFor(catalogue::Store::Swords);
    const interpretation::Ticks all{true, true, true, true, true, true, true, true};
    std::printf("%8s %8s %12s %10s %14s %10s\n", "MB", "lines", "check ms", "ms/MB", "extract ms", "ms/MB");
    for (const int mb : {1, 4, 16}) {
        const QString text = suitStore(qsizetype(mb) << 20);
        const double size = text.toUtf8().size() / 1048576.0;
        const QStringList store = textstore::splitLines(text);
        QStringList errors;
        const double check = bestMs([&] { errors = storeformat::check(store, rules); });
        if (!errors.isEmpty()) {
            std::printf("the generated store breaks a rule: %s\n", qPrintable(errors.first()));
            return 1;
        }
        qsizetype shown = 0;
        const double extract = bestMs([&] {
            // The last card: the whole store is scanned to reach it.
            const QStringList block =
                interpretation::extractBlock(store, catalogue::cardMarker(13), catalogue::cardMarker(14));
            shown = interpretation::assemble(block, all).size();
        });
        std::printf("%8.1f %8lld %12.2f %10.2f %14.2f %10.2f\n", size, static_cast<long long>(store.size()),
                    check, check / size, extract, extract / size);
        if (shown == 0)
            return 1;
    }
    return 0;
}
