#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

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

// A built-in text that is missing or empty: the program cannot start
// without it.
class MissingText : public std::runtime_error
{
public:
    explicit MissingText(const QString &path);
};

// Reads a text the program is built with; throws MissingText when it is
// missing or empty.
QStringList require(const QString &path);

} // namespace textstore
