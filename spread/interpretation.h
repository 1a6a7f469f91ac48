#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

// A one-card reading: the card's block is cut out of its store, and the
// selected aspect sections of the block are written under their headings.
namespace interpretation {

struct Aspect {
    const char *marker;  // opens the section in a card block
    const char *heading; // written into the view
};

// In block order. The first eight are chosen by check boxes; the archetype
// has none and is always shown.
inline constexpr std::array<Aspect, 9> kAspects{{
    {"[main]", "Общее значение"},
    {"[pers]", "Личностное состояние"},
    {"[deep]", "Более глубокий уровень"},
    {"[prof]", "Профессиональная ситуация"},
    {"[fin]", "Финансовое положение"},
    {"[me]", "Личные отношения"},
    {"[back]", "Перевернутая карта"},
    {"[other]", "В сочетаниях"},
    {"[arh]", "Архитип"},
}};
inline constexpr int kTickableAspects = 8;

using Ticks = std::array<bool, kTickableAspects>;

// The lines after the first line equal to openingMarker, up to (not
// including) the first line equal to closingMarker or the store's end.
// Empty when the opening marker is absent.
QStringList extractBlock(const QStringList &store, const QString &openingMarker,
                         const QString &closingMarker);

// For every selected section of the block, in block order: its heading, an
// empty line and its shown text (the lines up to and including the first
// empty line). The indices of the heading lines go to `headings` if given.
QStringList assemble(const QStringList &block, const Ticks &ticks, QList<qsizetype> *headings = nullptr);

// Top-left corner of a window of the given size near the bottom-right
// corner of a screen; not clamped to the screen.
QPoint placement(QSize screen, QSize window);

} // namespace interpretation
