/*
 * Cuts a card's block out of a store, assembles the selected aspect sections of that block into
 * the lines of the view, and computes the corner where a window is placed.
 */
#include "spread/interpretation.h"

namespace interpretation {

QStringList extractBlock(const QStringList &store, const QString &openingMarker, const QString &closingMarker)
{
    QStringList block;
    // Only the first opening marker counts; with no closing marker the block runs to the store's
    // end.
    const qsizetype opening = store.indexOf(openingMarker);
    if (opening < 0)
        return block;
    for (qsizetype i = opening + 1; i < store.size(); ++i) {
        const QString &line = store.at(i);
        if (line == closingMarker)
            break;
        block.append(line);
    }
    return block;
}

namespace {

// Index of a selected aspect's marker line, or -1.
int selectedAspect(const QString &line, const Ticks &ticks)
{
    for (int a = 0; a < aspects::kCount; ++a) {
        if (line != QLatin1StringView(aspects::kMarkers[a]))
            continue;
        // Aspects from kTickableAspects on are shown whatever the ticks say, so ticks is indexed
        // only below it.
        const bool alwaysShown = a >= kTickableAspects;
        return (alwaysShown || ticks[a]) ? a : -1;
    }
    return -1;
}

} // namespace

QStringList assemble(const QStringList &block, const Ticks &ticks, QList<qsizetype> *headings)
{
    QStringList view;
    const qsizetype n = block.size();
    for (qsizetype j = 0; j < n; ++j) {
        QString s = block.at(j);
        const int aspect = selectedAspect(s, ticks);
        if (aspect < 0)
            continue;
        if (headings)
            headings->append(view.size());
        view.append(QString::fromUtf8(kHeadings[aspect]));
        view.append(QString());
        // The shown text: up to and including the first empty line, never
        // past the block's last line.
        while (!s.isEmpty() && j + 1 < n) {
            ++j;
            s = block.at(j);
            view.append(s);
        }
    }
    return view;
}

QPoint placement(QSize screen, QSize window)
{
    // Example: a 1920×1080 screen and a 400×300 window give (1510, 690).
    return {screen.width() - window.width() - 10, screen.height() - window.height() - 90};
}

} // namespace interpretation
