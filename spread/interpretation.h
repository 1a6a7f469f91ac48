#pragma once

#include "data/aspects.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

// A one-card reading: the card's block is cut out of its store, and the
// selected aspect sections of the block are written under their headings.
namespace interpretation {

// The heading written over each aspect's section, in block order.
inline constexpr std::array<const char *, aspects::kCount> kHeadings{
    "Общее значение",
    "Личностное состояние",
    "Более глубокий уровень",
    "Профессиональная ситуация",
    "Финансовое положение",
    "Личные отношения",
    "Перевернутая карта",
    "В сочетаниях",
    "Архитип",
};
inline constexpr int kTickableAspects = aspects::kTickable;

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
