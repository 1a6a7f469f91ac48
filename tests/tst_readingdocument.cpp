/*
 * Tests how a finished reading becomes shareable output. readingdocument::plainText and html
 * render a Reading made of the card name, the six question boxes, the view lines, the indexes of
 * heading lines and the time. suggestedFileName derives a file name from the card and time. Every
 * test starts from the starReading fixture and changes at most one field.
 */
#include "spread/readingdocument.h"

#include <QtTest>

namespace {

readingdocument::Reading starReading()
{
    readingdocument::Reading reading;
    reading.cardName = QStringLiteral("17 - Star (Звезда)");
    // Six boxes. Boxes 2, 4 and 6 are empty and box 3 holds only spaces, so only boxes 1 and 5
    // count as asked. Box 5 carries characters that HTML must escape.
    reading.questions = {QStringLiteral("Что ждёт меня?"),
                         QString(),
                         QStringLiteral("   "),
                         QString(),
                         QStringLiteral("Стоит ли <переезжать> & когда?"),
                         QString()};
    reading.lines = {
        QStringLiteral("Общее значение"), QString(), QStringLiteral("Надежда."), QStringLiteral(" "),
        QStringLiteral("Второй абзац."),  QString(), QStringLiteral("Архитип"),  QString(),
        QStringLiteral("Пандора"),        QString()};
    // Indexes into lines: Общее значение at 0 and Архитип at 6 are headings, the rest body text.
    reading.headings = {0, 6};
    reading.time = QDateTime(QDate(2026, 12, 15), QTime(9, 5));
    return reading;
}

} // namespace

class TestReadingDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plainText();
    void plainTextWithoutQuestions();
    void html();
    void suggestedFileName_data();
    void suggestedFileName();
};

// Title, time, the questions asked under the number of their box, then the
// reading line by line.
void TestReadingDocument::plainText()
{
    // Questions keep their box number (1 and 5) and blank boxes are skipped. The lines are joined
    // with line feeds, and the final empty line supplies the trailing one.
    QCOMPARE(readingdocument::plainText(starReading()),
             QStringLiteral("Толкование карты: 17 - Star (Звезда)\n"
                            "15.12.2026 09:05\n"
                            "\n"
                            "Вопросы:\n"
                            "1. Что ждёт меня?\n"
                            "5. Стоит ли <переезжать> & когда?\n"
                            "\n"
                            "Общее значение\n\nНадежда.\n \nВторой абзац.\n\nАрхитип\n\nПандора\n"));
}

void TestReadingDocument::plainTextWithoutQuestions()
{
    readingdocument::Reading reading = starReading();
    // With all boxes empty the Вопросы block and its blank line vanish, so the reading follows the
    // time's blank line directly.
    reading.questions = QStringList(6, QString());
    const QString text = readingdocument::plainText(reading);
    QVERIFY(!text.contains(QStringLiteral("Вопросы")));
    QVERIFY(text.startsWith(
        QStringLiteral("Толкование карты: 17 - Star (Звезда)\n15.12.2026 09:05\n\nОбщее значение\n")));
}

// Headings styled as the view styles them, text escaped, the card as title.
void TestReadingDocument::html()
{
    const QString html = readingdocument::html(starReading());
    QVERIFY(html.contains(QStringLiteral("<title>17 - Star (Звезда)</title>")));
    QVERIFY(html.contains(QStringLiteral("<h2 style=\"color:#4a2a72\">Общее значение</h2>")));
    QVERIFY(html.contains(QStringLiteral("<h2 style=\"color:#4a2a72\">Архитип</h2>")));
    // Each non-blank body line becomes its own paragraph, and the whitespace-only line between
    // them yields none.
    QVERIFY(html.contains(QStringLiteral("<p>Надежда.</p>\n<p>Второй абзац.</p>")));
    QVERIFY(html.contains(QStringLiteral("5. Стоит ли &lt;переезжать&gt; &amp; когда?")));
    QVERIFY(!html.contains(QStringLiteral("<переезжать>")));
    // Only the two heading indexes become h2 elements.
    QCOMPARE(html.count(QStringLiteral("<h2")), 2);
}

void TestReadingDocument::suggestedFileName_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("name");
    QTest::newRow("major") << "17 - Star (Звезда)"
                           << "Толкование — 17 - Star Звезда — 2026-12-15 09-05";
    QTest::newRow("princess, unbalanced brackets")
        << "Princess of Cups (Принцесса Чаш (Page, Knave - Паж)"
        << "Толкование — Princess of Cups Принцесса Чаш Page, Knave - Паж — 2026-12-15 09-05";
    // Slashes, backslashes and the colon become spaces. Brackets are dropped even when unbalanced,
    // as the princess row shows.
    QTest::newRow("no path separators") << "a/b\\c:d"
                                        << "Толкование — a b c d — 2026-12-15 09-05";
}

void TestReadingDocument::suggestedFileName()
{
    QFETCH(QString, card);
    QFETCH(QString, name);
    readingdocument::Reading reading = starReading();
    reading.cardName = card;
    QCOMPARE(readingdocument::suggestedFileName(reading), name);
}

QTEST_GUILESS_MAIN(TestReadingDocument)
#include "tst_readingdocument.moc"
