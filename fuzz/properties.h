#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

// A property that must hold for every input: a breach stops the fuzzer
// with the condition that failed.
#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "property broken at %s:%d: %s\n", __FILE__, __LINE__, #condition);          \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

namespace fuzz {

// Cuts the block between the markers out of `store`, assembles the
// sections the tick bits choose and checks what a reader would see: every
// heading index points at a heading followed by an empty line, and every
// other line is a line of the block's own sections, in order, none past the
// first empty line of its section.
void checkReading(const QStringList &store, const QString &opening, const QString &closing, unsigned ticks);

} // namespace fuzz
