#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// A reading the reader keeps: copied, saved or printed. Built once from what
// the interpretation window shows and the spread window was given.
namespace readingdocument {

struct Reading
{
    QString cardName;          // the catalogue's entry of the card
    QStringList questions;     // what was typed in the six question boxes, empty ones included
    QStringList lines;         // the interpretation view, line by line
    QList<qsizetype> headings; // indices of the heading lines in `lines`
    QDateTime time;            // when the reading was made
};

// Plain text: the title line with the card's name, the date and time, the
// questions that were asked (numbered as their boxes), then the reading.
QString plainText(const Reading &reading);

// The same document as HTML for a PDF or a printer: the card's name as its
// title, the headings bold and violet as in the view.
QString html(const Reading &reading);

// A file name to offer when saving: "Толкование — <card> — <date>".
QString suggestedFileName(const Reading &reading);

} // namespace readingdocument
