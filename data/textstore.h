#pragma once

#include <QString>
#include <QStringList>

// A text store is an ordered, immutable list of lines without line breaks.
// Built-in stores are UTF-8 files in which every line ends with a line feed,
// so a file that ends "…\n\n" ends with one empty line.
namespace textstore {

// Splits UTF-8 text into lines. A final line feed terminates the last line;
// it does not start another one.
QStringList splitLines(const QString &text);

// Reads a store from a file or a resource path (":/texts/hight.txt").
// A missing file gives an empty store.
QStringList load(const QString &path);

} // namespace textstore
