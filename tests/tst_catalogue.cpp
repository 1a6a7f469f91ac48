/*
 * Checks the text-store helpers and the catalogue: splitting text into lines, requiring a built-in
 * text file, the shape of catalogue.txt, extracting card names and mapping a card number to its
 * store. cardNames is tested on the real file and on small hand-made lists that probe where a run
 * of names starts and stops. locate is checked at both ends of each store and for numbers outside
 * the deck.
 */
#include "data/catalogue.h"
#include "data/textstore.h"

#include <QtTest>

#include <limits>

using catalogue::Store;

class TestCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitLines_data();
    void splitLines();
    void requiredText_data();
    void requiredText();
    void builtInCatalogue();
    void cardNamesFromBuiltIn();
    void cardNamesScan_data();
    void cardNamesScan();
    void locate_data();
    void locate();
    void locateOutsideTheDeck_data();
    void locateOutsideTheDeck();
};

void TestCatalogue::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // Lines split at each line feed; a final line feed ends the last line without adding an empty
    // one, so "x\n\n\n" gives only two empty lines after "x".
    QTest::newRow("empty text") << QString() << QStringList();
    QTest::newRow("one line") << QStringLiteral("a\n") << QStringList{"a"};
    QTest::newRow("final empty line") << QStringLiteral("[22]\n\n") << QStringList{"[22]", ""};
    QTest::newRow("two final empty lines") << QStringLiteral("x\n\n\n") << QStringList{"x", "", ""};
    QTest::newRow("no final line feed") << QStringLiteral("a\nb") << QStringList{"a", "b"};
    // Spaces are kept as they are, and a line of spaces is not empty.
    QTest::newRow("spaces kept") << QStringLiteral(" \n  a \n") << QStringList{" ", "  a "};
}

void TestCatalogue::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(textstore::splitLines(text), lines);
}

// A text the program is built with either has lines or stops it, naming
// what is missing.
void TestCatalogue::requiredText_data()
{
    QTest::addColumn<QByteArray>("content"); // "<none>": no file at all
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("missing") << QByteArray("<none>") << QStringList();
    // An empty file counts as missing, but a file holding a single line feed has one empty line
    // and is accepted.
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("one empty line is a line") << QByteArray("\n") << QStringList{QString()};
    QTest::newRow("two lines") << QByteArray("[0]\nтекст\n") << QStringList{"[0]", "текст"};
}

void TestCatalogue::requiredText()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);
    // Each row writes its own file in a fresh temporary directory, removed when dir goes out of
    // scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("store.txt"));
    if (content != "<none>") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Rows with expected lines must load; the rest must throw MissingText whose message contains
    // the path.
    if (!lines.isEmpty()) {
        QCOMPARE(textstore::require(path), lines);
        return;
    }
    try {
        textstore::require(path);
        QFAIL("a missing or empty text was accepted");
    } catch (const textstore::MissingText &error) {
        QVERIFY2(QString::fromStdString(error.what()).contains(path), error.what());
    }
}

void TestCatalogue::builtInCatalogue()
{
    const QStringList lines = textstore::load(QStringLiteral(TEXTS_DIR "/catalogue.txt"));
    // The [HA] header at lines.at(13) is followed by 22 names up to the empty lines.at(36), and
    // [LA] at lines.at(37) by 56 names up to lines.at(94): 78 in all, and the file ends in two
    // empty lines.
    QCOMPARE(lines.size(), 96);
    QCOMPARE(lines.at(0), QStringLiteral("[M]"));
    QCOMPARE(lines.at(2), QStringLiteral("Swords - Мечи (Spade)"));
    QCOMPARE(lines.at(11), QStringLiteral("Princess - Принцесса (Page, Knave - Паж)"));
    QCOMPARE(lines.at(13), QStringLiteral("[HA]"));
    QCOMPARE(lines.at(37), QStringLiteral("[LA]"));
    for (int empty : {5, 12, 36, 94, 95})
        QVERIFY2(lines.at(empty).isEmpty(), qPrintable(QString::number(empty)));
    for (const QString &line : lines) {
        QVERIFY2(!line.endsWith(QLatin1Char(' ')), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1Char('\t')), qPrintable(line));
    }
}

void TestCatalogue::cardNamesFromBuiltIn()
{
    const QStringList names =
        catalogue::cardNames(textstore::load(QStringLiteral(TEXTS_DIR "/catalogue.txt")));
    QCOMPARE(names.size(), catalogue::kCardCount);
    // Names come out as written in the file, majors first, then each suit from Ace to Princess.
    QCOMPARE(names.at(0), QStringLiteral("0 - Fool (Дурак)"));
    QCOMPARE(names.at(11), QStringLiteral("11 - Justice (Справедливость, суд)"));
    QCOMPARE(names.at(21), QStringLiteral("21 - World (Мир)"));
    QCOMPARE(names.at(22), QStringLiteral("Ace of Wands (Туз Жезлов)"));
    QCOMPARE(names.at(23), QStringLiteral("2 of Wands (Жезлы)"));
    QCOMPARE(names.at(37), QStringLiteral("2 of Swords (Мечей)"));
    QCOMPARE(names.at(62), QStringLiteral("Knight of Pentacles (Рыцарь Монет)"));
    QCOMPARE(names.at(77), QStringLiteral("Princess of Cups (Принцесса Чаш (Page, Knave - Паж)"));
    for (const QString &name : names)
        QVERIFY2(!name.isEmpty() && !name.startsWith(QLatin1Char('[')), qPrintable(name));
}

void TestCatalogue::cardNamesScan_data()
{
    QTest::addColumn<QStringList>("catalogue");
    QTest::addColumn<QStringList>("names");
    // Only exact "[HA]" and "[LA]" headers start a run; each run takes the following lines up to
    // an empty line or the end of the list, and other sections are passed over.
    QTest::newRow("other sections passed over")
        << QStringList{"[M]", "suit", "", "[HA]", "a", "b", "", "[I]", "rank", "", "[LA]", "c", "", ""}
        << QStringList{"a", "b", "c"};
    QTest::newRow("run ends at the last line") << QStringList{"[HA]", "a", "b"} << QStringList{"a", "b"};
    // A header with no line after it gives no names.
    QTest::newRow("header on the last line") << QStringList{"x", "[LA]"} << QStringList();
    QTest::newRow("headers matched exactly")
        << QStringList{"[ha]", "a", "", " [HA]", "b", "", "[HA] ", "c", ""} << QStringList();
    // Inside a run a line is taken whatever it looks like, so "[LA]" here is a name, not a new
    // header.
    QTest::newRow("run takes marker-like lines")
        << QStringList{"[HA]", "[LA]", "x", ""} << QStringList{"[LA]", "x"};
    QTest::newRow("a line of spaces is not empty")
        << QStringList{"[HA]", "a", " ", "b", ""} << QStringList{"a", " ", "b"};
    QTest::newRow("empty catalogue") << QStringList() << QStringList();
}

void TestCatalogue::cardNamesScan()
{
    QFETCH(QStringList, catalogue);
    QFETCH(QStringList, names);
    QCOMPARE(catalogue::cardNames(catalogue), names);
}

void TestCatalogue::locate_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<Store>("store");
    QTest::addColumn<int>("localIndex");
    QTest::addColumn<QString>("closing");
    // Majors sit in the Hight store at their own number; each suit store holds 14 cards, its local
    // index being the card minus the suit's first card.
    QTest::newRow("0 Fool") << 0 << Store::Hight << 0 << "[1]";
    QTest::newRow("21 World") << 21 << Store::Hight << 21 << "[22]";
    QTest::newRow("22 Ace of Wands") << 22 << Store::Wands << 0 << "[1]";
    // 35 − 22 = 13, so the opening marker is "[13]" and the closing marker the next number,
    // "[14]".
    QTest::newRow("35 Princess of Wands") << 35 << Store::Wands << 13 << "[14]";
    QTest::newRow("36 Ace of Swords") << 36 << Store::Swords << 0 << "[1]";
    QTest::newRow("49 Princess of Swords") << 49 << Store::Swords << 13 << "[14]";
    QTest::newRow("50 Ace of Pentacles") << 50 << Store::Pentacles << 0 << "[1]";
    QTest::newRow("63 Princess of Pentacles") << 63 << Store::Pentacles << 13 << "[14]";
    QTest::newRow("64 Ace of Cups") << 64 << Store::Cups << 0 << "[1]";
    QTest::newRow("77 Princess of Cups") << 77 << Store::Cups << 13 << "[14]";
}

void TestCatalogue::locate()
{
    QFETCH(int, card);
    QFETCH(Store, store);
    QFETCH(int, localIndex);
    QFETCH(QString, closing);
    const std::optional<catalogue::CardLocation> where = catalogue::locate(card);
    QVERIFY(where);
    QCOMPARE(where->store, store);
    QCOMPARE(where->localIndex, localIndex);
    // The opening marker is always the local index in brackets; the closing one, checked next, is
    // that index plus one.
    QCOMPARE(where->openingMarker, QStringLiteral("[%1]").arg(localIndex));
    QCOMPARE(where->closingMarker, closing);
}

// No card number outside the deck finds a store.
void TestCatalogue::locateOutsideTheDeck_data()
{
    QTest::addColumn<int>("card");
    QTest::newRow("-1, nothing chosen") << -1;
    QTest::newRow("78, one past the Princess of Cups") << 78;
    QTest::newRow("100") << 100;
    // The extremes of int must come back empty too; neither may land on a card of the deck.
    QTest::newRow("INT_MIN") << std::numeric_limits<int>::min();
    QTest::newRow("INT_MAX") << std::numeric_limits<int>::max();
}

void TestCatalogue::locateOutsideTheDeck()
{
    QFETCH(int, card);
    QVERIFY(!catalogue::locate(card));
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
