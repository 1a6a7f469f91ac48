/*
 * Turns a kept reading into plain text, into HTML for PDF and printing, and into a file name to
 * offer. Both documents share the date format and the rule that only non-empty questions are
 * listed, numbered by their box.
 */
#include "spread/readingdocument.h"

namespace readingdocument {

namespace {

QString when(const Reading &reading)
{
    return reading.time.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

// The questions that were asked, with the number of their box.
QList<QPair<int, QString>> askedQuestions(const Reading &reading)
{
    QList<QPair<int, QString>> asked;
    for (qsizetype i = 0; i < reading.questions.size(); ++i) {
        const QString question = reading.questions.at(i).trimmed();
        // Numbers come from the box's position, not from how many questions were asked: boxes ["",
        // " Love? "] give only (2, "Love?").
        if (!question.isEmpty())
            asked.append({int(i) + 1, question});
    }
    return asked;
}

} // namespace

QString plainText(const Reading &reading)
{
    QStringList out;
    out << QStringLiteral("Толкование карты: %1").arg(reading.cardName) << when(reading);
    const auto asked = askedQuestions(reading);
    if (!asked.isEmpty()) {
        out << QString() << QStringLiteral("Вопросы:");
        for (const auto &[number, question] : asked)
            out << QStringLiteral("%1. %2").arg(number).arg(question);
    }
    out << QString();
    out += reading.lines;
    QString text = out.join(QLatin1Char('\n'));
    // The text ends in exactly one added newline at most: none is added when the reading's last
    // line was empty and the join already ends in one.
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    return text;
}

QString html(const Reading &reading)
{
    // %1 fills both the title and h1 with the escaped card name; %2 is the formatted date.
    QString out = QStringLiteral("<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\">"
                                 "<title>%1</title></head>\n<body>\n<h1>%1</h1>\n<p><i>%2</i></p>\n")
                      .arg(reading.cardName.toHtmlEscaped(), when(reading));
    const auto asked = askedQuestions(reading);
    if (!asked.isEmpty()) {
        out += QStringLiteral("<p><b>Вопросы:</b></p>\n");
        for (const auto &[number, question] : asked)
            out += QStringLiteral("<p>%1. %2</p>\n").arg(number).arg(question.toHtmlEscaped());
    }
    for (qsizetype i = 0; i < reading.lines.size(); ++i) {
        const QString &line = reading.lines.at(i);
        // Heading indices are positions in lines, as setReading stored them, so a heading is
        // recognised by its position, not by its text.
        if (reading.headings.contains(i))
            out += QStringLiteral("<h2 style=\"color:#4a2a72\">%1</h2>\n").arg(line.toHtmlEscaped());
        else if (line.trimmed().isEmpty())
            continue; // paragraphs part themselves
        else
            out += QStringLiteral("<p>%1</p>\n").arg(line.toHtmlEscaped());
    }
    return out + QStringLiteral("</body></html>\n");
}

QString suggestedFileName(const Reading &reading)
{
    QString card = reading.cardName;
    // Only what every file system takes: no slashes, colons or brackets.
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|()");
    for (QChar &c : card) {
        if (unsafe.contains(c))
            c = QLatin1Char(' ');
    }
    // simplified collapses the spaces left by replacement and trims the ends: "A/B (C)" becomes "A
    // B C".
    card = card.simplified();
    // The time uses hyphens where a colon would be, since colons are among the replaced
    // characters.
    return QStringLiteral("Толкование — %1 — %2")
        .arg(card, reading.time.toString(QStringLiteral("yyyy-MM-dd HH-mm")));
}

} // namespace readingdocument
