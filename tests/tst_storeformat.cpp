/*
 * Checks storeformat::check against a generated two-card fixture and against the built-in text
 * stores under TEXTS_DIR. fixtureStore and fixtureRules build a store and a rule set that agree
 * for each pair of layout flags, and breaches alters one line of the hight-like fixture and looks
 * for an expected message fragment among the errors. The later tests load each built-in store
 * through textstore, group its shown lines per card and aspect with shownCards, and hold them to
 * length, repetition and naming limits. words turns text into lowercase word lists, with ё folded
 * to е, for the repetition test.
 */
#include "data/aspects.h"
#include "data/storeformat.h"
#include "data/textstore.h"

#include <QRegularExpression>
#include <QtTest>

using catalogue::Store;

namespace {

// The nine section markers in the order fixtureStore writes them; each section takes three lines,
// so a card spans 1 + 9 × 3 = 28 lines, and the line numbers in breaches_data depend on this order
// and count.
const char *const kAspectMarkers[] = {"[main]", "[pers]", "[deep]",  "[prof]", "[fin]",
                                      "[me]",   "[back]", "[other]", "[arh]"};

// A store of two cards that keeps every rule; each section holds one text
// line and its empty line.
QStringList fixtureStore(bool leadingEmptyLine, bool closingMarker)
{
    // With no leading empty line, card [0] starts at index 0 and card [1] at index 28.
    QStringList lines;
    if (leadingEmptyLine)
        lines << QString();
    for (int card = 0; card < 2; ++card) {
        lines << QStringLiteral("[%1]").arg(card);
        for (const char *marker : kAspectMarkers)
            lines << QLatin1StringView(marker) << QStringLiteral("Текст карты %1.").arg(card) << QString();
    }
    // In the hight-like layout the closing marker sits at index 56 and its empty line at 57,
    // giving 58 lines in all.
    if (closingMarker)
        lines << QStringLiteral("[2]") << QString();
    return lines;
}

storeformat::Rules fixtureRules(bool leadingEmptyLine, bool closingMarker)
{
    // The name shows up in the messages as "store fixture"; callers pass the same two flags here
    // and to fixtureStore, so the layout that check expects matches the lines it gets.
    return {QStringLiteral("fixture"), 2, leadingEmptyLine, closingMarker};
}

} // namespace

class TestStoreFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixtureKeepsTheRules_data();
    void fixtureKeepsTheRules();
    void breaches_data();
    void breaches();
    void errorsAreBounded();
    void builtInStores_data();
    void builtInStores();
    void everyCardIsReadInFull_data();
    void everyCardIsReadInFull();
    void cardsRepeatLittle_data();
    void cardsRepeatLittle();
    void catalogueNamesThroughout_data();
    void catalogueNamesThroughout();
};

void TestStoreFormat::fixtureKeepsTheRules_data()
{
    // Each row is one pair of flags for a leading empty line and a closing marker, named after the
    // built-in store it mirrors.
    QTest::addColumn<bool>("leading");
    QTest::addColumn<bool>("closing");
    QTest::newRow("like hight") << false << true;
    QTest::newRow("like wands") << false << false;
    QTest::newRow("like cups") << true << false;
}

void TestStoreFormat::fixtureKeepsTheRules()
{
    QFETCH(bool, leading);
    QFETCH(bool, closing);
    // A store that keeps every rule must give an empty list, not merely a short one.
    QCOMPARE(storeformat::check(fixtureStore(leading, closing), fixtureRules(leading, closing)),
             QStringList());
}

// Each row changes one line of the hight-like fixture (line numbers from 0;
// a replacement of "<remove>" drops the line, "<insert>…" inserts before it)
// and names the message expected, with its place.
void TestStoreFormat::breaches_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("expected");
    // Card [0] is lines 0..27: [0], then [main] at 1, its text at 2, its
    // empty line at 3, [pers] at 4 … [arh] at 25; card [1] starts at 28.
    QTest::newRow("gap in card markers") << 28 << "[2]"
                                         << "store fixture, card [1], line 29: expected the card marker [1]";
    QTest::newRow("aspect out of order")
        << 4 << "[deep]"
        << "store fixture, card [0], aspect [pers], line 5: expected the aspect marker [pers]";
    QTest::newRow("section missing") << 4 << "<remove>"
                                     << "card [0], aspect [pers], line 7: expected the aspect marker [pers]";
    QTest::newRow("no [main] after the card marker")
        << 1 << "Текст"
        << "card [0], aspect [main], line 2: expected the aspect marker [main]";
    QTest::newRow("empty section")
        << 2 << "<remove>"
        << "card [0], aspect [main], line 3: the section must open with visible text";
    QTest::newRow("section opens with spaces")
        << 2 << "   "
        << "card [0], aspect [main], line 3: the section must open with visible text";
    QTest::newRow("no empty line at the end")
        << 3 << "ещё строка"
        << "card [0], aspect [main], line 4: the section must end with an empty line";
    QTest::newRow("two empty lines at the end")
        << 3 << "<insert>"
        << "card [0], aspect [main], line 5: the section ends with more than one empty line";
    QTest::newRow("bracket in a text line") << 5 << "см. [1]"
                                            << "aspect [pers], line 6: \"[\" in a text line";
    QTest::newRow("tab") << 5 << "a\tb"
                         << "line 6: forbidden character U+0009 (tab)";
    QTest::newRow("line separator")
        << 5 << QString::fromUtf8("раз\u2028два")
        << "aspect [pers], line 6: forbidden character U+2028 (line or paragraph separator)";
    QTest::newRow("paragraph separator")
        << 5 << QString::fromUtf8("раз\u2029два")
        << "line 6: forbidden character U+2029 (line or paragraph separator)";
    QTest::newRow("next line (NEL)") << 5 << QString::fromUtf8("раз\u0085два")
                                     << "line 6: forbidden character U+0085 (line or paragraph separator)";
    QTest::newRow("other C1 control")
        << 5 << QString::fromUtf8("раз\u009bдва") << "line 6: forbidden character U+009B (control character)";
    // The byte-order mark is put in front of the [main] text at index 2, so it is the first
    // character of the line.
    QTest::newRow("byte-order mark") << 2 << QChar(0xfeff) + QStringLiteral("Текст")
                                     << "aspect [main], line 3: forbidden character U+FEFF (byte-order mark)";
    QTest::newRow("non-character") << 5 << QString::fromUtf8("раз\ufdd0два")
                                   << "line 6: forbidden character U+FDD0 (non-character)";
    QTest::newRow("NUL") << 5 << QString(QChar(0))
                         << "line 6: forbidden character U+0000 (control character)";
    // Nine spaces, one more than the eight allowed.
    QTest::newRow("long line of spaces") << 5 << "         "
                                         << "line 6: a line of 9 spaces (at most 8)";
    QTest::newRow("closing marker missing") << 56 << "<remove>"
                                            << "card [2], line 58: expected the closing marker [2]";
    QTest::newRow("line after the closing marker")
        << 57 << "<insert>хвост"
        << "card [2], line 58: the closing marker must be followed by exactly one empty line";
}

void TestStoreFormat::breaches()
{
    QFETCH(int, line);
    QFETCH(QString, change);
    QFETCH(QString, expected);
    // Always the layout without a leading empty line and with a closing marker, which the indices
    // in breaches_data count from.
    QStringList store = fixtureStore(false, true);
    // "<insert>" is eight characters, so mid(8) keeps the text to insert; any other change
    // replaces the line outright.
    if (change == QLatin1StringView("<remove>"))
        store.removeAt(line);
    else if (change.startsWith(QLatin1StringView("<insert>")))
        store.insert(line, change.mid(8));
    else
        store[line] = change;
    const QStringList errors = storeformat::check(store, fixtureRules(false, true));
    QVERIFY2(!errors.isEmpty(), "the breach went unnoticed");
    // The expected text only has to be contained in some error, so a row may give just a fragment;
    // on failure every error is printed.
    const bool found = std::any_of(errors.cbegin(), errors.cend(),
                                   [&](const QString &error) { return error.contains(expected); });
    QVERIFY2(found, qPrintable(errors.join(QLatin1Char('\n'))));
}

// A store full of faults says how many there are without listing them all.
void TestStoreFormat::errorsAreBounded()
{
    // 100000 malformed lines, far more faults than check will list.
    QStringList store(100000, QStringLiteral("[x"));
    const QStringList errors = storeformat::check(store, fixtureRules(false, true));
    // check lists kMaxErrors errors and then one summary line of the form "… and N more".
    QCOMPARE(errors.size(), storeformat::kMaxErrors + 1);
    QVERIFY2(errors.constLast().startsWith(QStringLiteral("… and ")), qPrintable(errors.constLast()));
    QVERIFY2(errors.constLast().endsWith(QStringLiteral(" more")), qPrintable(errors.constLast()));
}

void TestStoreFormat::builtInStores_data()
{
    QTest::addColumn<Store>("store");
    QTest::newRow("hight") << Store::Hight;
    QTest::newRow("wands") << Store::Wands;
    QTest::newRow("swords") << Store::Swords;
    QTest::newRow("pentacles") << Store::Pentacles;
    QTest::newRow("cups") << Store::Cups;
}

void TestStoreFormat::builtInStores()
{
    QFETCH(Store, store);
    const storeformat::Rules rules = storeformat::rulesFor(store);
    // The file name is the rules' name under the TEXTS_DIR directory, e.g. "hight.txt".
    QFile file(QStringLiteral(TEXTS_DIR "/%1.txt").arg(rules.name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The raw bytes are checked before decoding: the file ends with a line feed and holds no
    // carriage return.
    QVERIFY2(bytes.endsWith('\n'), "every line ends with a line feed");
    QVERIFY2(!bytes.contains('\r'), "line feeds only");
    const QString text = QString::fromUtf8(bytes);
    // fromUtf8 replaces invalid sequences, so a round trip that changes the bytes shows the file
    // is not valid UTF-8.
    QCOMPARE(text.toUtf8(), bytes); // valid UTF-8
    const QStringList errors = storeformat::check(textstore::splitLines(text), rules);
    // Only the first 30 errors go into the failure message.
    QVERIFY2(errors.isEmpty(), qPrintable(errors.mid(0, 30).join(QLatin1Char('\n'))));
}

namespace {

// Per card of a built-in store: for each aspect the lines of its shown text
// that hold visible characters.
using Card = QHash<QString, QStringList>;

// Walks the lines once. A line that is just a bracketed number starts a new card, any other line
// starting with '[' becomes the current aspect and opens its shown text, and the first empty line
// closes it. Non-blank lines in between are added to the current card under that aspect, so text
// after the first empty line of a section is not counted.
QList<QPair<QString, Card>> shownCards(const QStringList &store)
{
    static const QRegularExpression cardMarker(QStringLiteral("^\\[\\d+\\]$"));
    QList<QPair<QString, Card>> cards;
    QString aspect;
    bool inShown = false;
    for (const QString &line : store) {
        if (cardMarker.match(line).hasMatch()) {
            cards.append({line, Card()});
            // Clearing the aspect keeps text between a card marker and its first aspect marker out
            // of every section.
            aspect.clear();
        } else if (line.startsWith(QLatin1Char('['))) {
            aspect = line;
            inShown = true;
        } else if (line.isEmpty()) {
            inShown = false;
        } else if (inShown && !aspect.isEmpty() && !line.trimmed().isEmpty() && !cards.isEmpty()) {
            cards.last().second[aspect].append(line);
        }
    }
    // A last card with no sections at all is dropped; stores without a closing marker end on a
    // full card.
    if (!cards.isEmpty() && cards.constLast().second.isEmpty())
        cards.removeLast(); // the closing marker of the major arcana
    return cards;
}

QStringList builtInStore(const QString &name)
{
    return textstore::load(QStringLiteral(TEXTS_DIR "/%1.txt").arg(name));
}

// The seven prose aspects, that is kAspectMarkers without [other] and [arh].
const char *const kProse[] = {"[main]", "[pers]", "[deep]", "[prof]", "[fin]", "[me]", "[back]"};

// Returns the runs of Unicode word characters in the lowercased text, so digits count as words
// too, e.g. "Ёлка, 2 дня" gives ["елка", "2", "дня"].
QStringList words(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[\\w]+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QStringList found;
    QString folded = text.toLower();
    folded.replace(QChar(0x451), QChar(0x435)); // ё reads as е
    for (auto it = word.globalMatch(folded); it.hasNext();)
        found.append(it.next().captured());
    return found;
}

} // namespace

// Every section of a card says enough to be worth reading: a length in
// characters of its shown text, or for combinations and archetypes a number
// of lines, one each; each combination names its partner («С …»). The
// minor suits, written to a later standard, also hold each card to a whole
// length.
void TestStoreFormat::everyCardIsReadInFull_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QList<int>>("minimum"); // the seven prose aspects, then lines of [other] and [arh]
    QTest::addColumn<int>("cardMinimum");
    QTest::addColumn<int>("cardMaximum");
    // A card maximum of 0 turns off the whole-card length check for hight.
    QTest::newRow("hight") << "hight" << QList<int>{1200, 900, 900, 700, 700, 700, 600, 10, 10} << 0 << 0;
    const QList<int> suit{1500, 1000, 1000, 900, 900, 900, 800, 12, 10};
    QTest::newRow("wands") << "wands" << suit << 10000 << 16000;
    QTest::newRow("swords") << "swords" << suit << 10000 << 16000;
    QTest::newRow("pentacles") << "pentacles" << suit << 10000 << 16000;
    QTest::newRow("cups") << "cups" << suit << 10000 << 16000;
}

void TestStoreFormat::everyCardIsReadInFull()
{
    QFETCH(QString, store);
    QFETCH(QList<int>, minimum);
    QFETCH(int, cardMinimum);
    QFETCH(int, cardMaximum);
    const auto cards = shownCards(builtInStore(store));
    // 22 cards for hight, 14 for each suit.
    QCOMPARE(cards.size(), store == QLatin1StringView("hight") ? 22 : 14);
    QStringList shortfalls;
    for (const auto &[card, sections] : cards) {
        qsizetype whole = 0;
        // Index a picks both the marker from aspects::kMarkers and the minimum from the row, so
        // the two lists must keep the same order.
        for (int a = 0; a < 9; ++a) {
            const QString aspect = QString::fromLatin1(aspects::kMarkers[a]);
            const QStringList &lines = sections.value(aspect);
            qsizetype characters = 0;
            for (const QString &line : lines)
                characters += line.size();
            // The whole-card total counts the characters of all nine aspects, [other] and [arh]
            // included.
            whole += characters;
            // The first seven aspects are measured in characters, the last two in lines.
            const qsizetype size = a < 7 ? characters : lines.size();
            if (size < minimum.at(a))
                shortfalls << QStringLiteral("%1 %2 %3: %4 of %5")
                                  .arg(store, card, aspect)
                                  .arg(size)
                                  .arg(minimum.at(a));
            if (aspect == QLatin1StringView("[other]")) {
                for (const QString &line : lines) {
                    // Each combination line must open with "С " or "Со "; the failure quotes its
                    // first 40 characters.
                    if (!line.startsWith(QStringLiteral("С ")) && !line.startsWith(QStringLiteral("Со ")))
                        shortfalls << QStringLiteral("%1 %2 [other] names no partner: %3")
                                          .arg(store, card, line.left(40));
                }
            }
        }
        if (cardMaximum > 0 && (whole < cardMinimum || whole > cardMaximum))
            shortfalls << QStringLiteral("%1 %2: %3 characters in all, not %4 to %5")
                              .arg(store, card)
                              .arg(whole)
                              .arg(cardMinimum)
                              .arg(cardMaximum);
    }
    QVERIFY2(shortfalls.isEmpty(), qPrintable(shortfalls.join(QLatin1Char('\n'))));
}

// Cards of a store do not repeat each other: no two open a section with the
// same three words, and few runs of seven words stand in two cards.
void TestStoreFormat::cardsRepeatLittle_data()
{
    QTest::addColumn<QString>("store");
    QTest::newRow("hight") << "hight";
    QTest::newRow("wands") << "wands";
    QTest::newRow("swords") << "swords";
    QTest::newRow("pentacles") << "pentacles";
    QTest::newRow("cups") << "cups";
}

void TestStoreFormat::cardsRepeatLittle()
{
    QFETCH(QString, store);
    const auto cards = shownCards(builtInStore(store));
    QHash<QString, QString> openings; // aspect + first words -> card
    QHash<QStringList, QSet<QString>> runs;
    qsizetype allRuns = 0;
    QStringList repeats;
    for (const auto &[card, sections] : cards) {
        QStringList prose;
        for (const char *marker : kProse) {
            const QStringList &lines = sections.value(QLatin1StringView(marker));
            if (lines.isEmpty())
                continue;
            // The key is the marker joined directly to the first three words, e.g. "[main]туз
            // жезлов это"; a shorter opening line uses the words it has.
            const QString key =
                QLatin1StringView(marker) + words(lines.first()).mid(0, 3).join(QLatin1Char(' '));
            if (openings.contains(key))
                repeats << QStringLiteral("%1 and %2 open %3 alike").arg(openings.value(key), card, key);
            // insert overwrites, so a third card opening alike is reported against the latest one,
            // not the first.
            openings.insert(key, card);
            // The words of all seven sections are joined into one sequence, so a seven-word run
            // may cross from one section into the next.
            prose += words(lines.join(QLatin1Char(' ')));
        }
        // As a set, a run is counted once per card even if the card repeats it.
        QSet<QStringList> own;
        for (qsizetype i = 0; i + 7 <= prose.size(); ++i)
            own.insert(prose.mid(i, 7));
        allRuns += own.size();
        for (const QStringList &run : own)
            runs[run].insert(card);
    }
    qsizetype shared = 0;
    // Each card holding a run that also stands in another card adds one: a run found in two cards
    // adds 2.
    for (const QSet<QString> &where : std::as_const(runs)) {
        if (where.size() > 1)
            shared += where.size();
    }
    QVERIFY2(repeats.isEmpty(), qPrintable(repeats.join(QLatin1Char('\n'))));
    // Fewer than 3% of all runs may be shared: with 10000 runs, up to 299 are allowed.
    QVERIFY2(shared * 100 < allRuns * 3,
             qPrintable(QStringLiteral("%1 of %2 seven-word runs shared").arg(shared).arg(allRuns)));
}

// The texts name cards as the card list does (Чаши, Монеты, Жрец, Дурак,
// Принцесса): another tradition's name stands at most once in a card, where
// it helps a reader who knows it.
void TestStoreFormat::catalogueNamesThroughout_data()
{
    QTest::addColumn<QString>("store");
    for (const char *store : {"hight", "wands", "swords", "pentacles", "cups"})
        QTest::newRow(store) << store;
}

void TestStoreFormat::catalogueNamesThroughout()
{
    QFETCH(QString, store);
    // Each alternative has to begin where a word begins. The stems also match inflected forms such
    // as "кубка", but "шут" matches only with the listed endings and only where no letter follows,
    // so "шутка" is not counted.
    static const QRegularExpression other(
        QStringLiteral("(?<![\\p{L}])(кубк|кубок|пентакл|иерофант|шут(?:а|у|ом|е)?(?![\\p{L}])|паж)"),
        QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::CaseInsensitiveOption);
    QStringList faults;
    for (const auto &[card, sections] : shownCards(builtInStore(store))) {
        QHash<QString, int> seen;
        // Only the shown lines are searched, each section's lines joined by spaces.
        for (const QStringList &lines : sections) {
            for (auto it = other.globalMatch(lines.join(QLatin1Char(' '))); it.hasNext();)
                ++seen[it.next().captured(1).toLower().left(5)];
        }
        for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
            if (it.value() > 1)
                faults << QStringLiteral("%1 %2: «%3…» %4 times").arg(store, card, it.key()).arg(it.value());
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestStoreFormat)
#include "tst_storeformat.moc"
