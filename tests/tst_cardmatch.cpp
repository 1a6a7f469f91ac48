/*
 * Checks how cardmatch turns typed text into card indexes. The names are read from the built-in
 * catalogue once in initTestCase and shared by every row. matches returns every card the text
 * names, best first. uniqueMatch must return that index when there is exactly one match and −1
 * otherwise.
 */
#include "data/cardmatch.h"
#include "data/catalogue.h"
#include "data/textstore.h"

#include <QtTest>

class TestCardMatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void matches_data();
    void matches();

private:
    // The catalogue's card names in deck order, filled before any row runs.
    QStringList m_names;
};

void TestCardMatch::initTestCase()
{
    m_names = catalogue::cardNames(textstore::load(QStringLiteral(TEXTS_DIR "/catalogue.txt")));
    QCOMPARE(m_names.size(), catalogue::kCardCount);
}

// Typed text -> the cards it names, best first.
void TestCardMatch::matches_data()
{
    QTest::addColumn<QString>("typed");
    // Indexes follow the deck order: 0–21 the major arcana, then fourteen cards per suit, Wands
    // from 22, Swords from 36, Pentacles from 50 and Cups from 64, each suit starting with its
    // Ace.
    QTest::addColumn<QList<int>>("cards");
    QTest::newRow("empty") << "" << QList<int>{};
    QTest::newRow("only spaces and signs") << "  - ( ) " << QList<int>{};
    QTest::newRow("major, catalogue word") << "Звезда" << QList<int>{17};
    QTest::newRow("major, other case") << "звездой" << QList<int>{17};
    QTest::newRow("major, English") << "Star" << QList<int>{17};
    QTest::newRow("major, two words any order") << "жрица верховная" << QList<int>{2};
    QTest::newRow("major, ё as е") << "влюблённые" << QList<int>{6};
    QTest::newRow("major, other tradition") << "Иерофант" << QList<int>{5};
    QTest::newRow("major, Шут is the Fool") << "шут" << QList<int>{0};
    QTest::newRow("major number") << "17" << QList<int>{17};
    // Both cards' names fit the word, and the order of the list is part of the expected result: 20
    // before 11.
    QTest::newRow("суд: Judgement, then Justice") << "суд" << QList<int>{20, 11};
    QTest::newRow("ace, catalogue words") << "Туз Жезлов" << QList<int>{22};
    QTest::newRow("ace, upper case") << "ТУЗ МЕЧЕЙ" << QList<int>{36};
    QTest::newRow("pip, nominative rank and suit") << "Двойка Чаш" << QList<int>{65};
    QTest::newRow("pip, Кубки for Чаши") << "двойка кубков" << QList<int>{65};
    QTest::newRow("pip, digit") << "2 чаш" << QList<int>{65};
    QTest::newRow("pip, digit and English") << "10 of Swords" << QList<int>{45};
    QTest::newRow("pip, suit first") << "монет семёрка" << QList<int>{56};
    QTest::newRow("pip, Посохи for Жезлы") << "тройка посохов" << QList<int>{24};
    QTest::newRow("pip, Денарии for Монеты") << "девятка денариев" << QList<int>{58};
    QTest::newRow("court, Паж for Принцесса") << "Паж Мечей" << QList<int>{49};
    QTest::newRow("court, Пентакли for Монеты") << "Королева Пентаклей" << QList<int>{61};
    QTest::newRow("court, instrumental") << "с королём жезлов" << QList<int>{}; // «с» names nothing
    QTest::newRow("court, prefixes") << "кор пент" << QList<int>{60, 61};
    QTest::newRow("King is not Queen") << "король чаш" << QList<int>{74};
    QTest::newRow("Queen is not King") << "королева чаш" << QList<int>{75};
    QTest::newRow("Knight, English") << "knight cups" << QList<int>{76};
    // A lone digit names major 1 and each suit's Ace, major first; together with a suit word it
    // narrows to one card.
    QTest::newRow("digit alone: major, then aces") << "1" << QList<int>{1, 22, 36, 50, 64};
    QTest::newRow("a digit names only itself") << "1 чаш" << QList<int>{64};
    QTest::newRow("suit alone: all fourteen")
        << "чаши" << QList<int>{64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77};
    QTest::newRow("nothing of the deck") << "ферзь" << QList<int>{};
    // Every word must name something: one unknown word empties the whole result.
    QTest::newRow("one word fits, one does not") << "туз ферзей" << QList<int>{};
}

void TestCardMatch::matches()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, cards);
    QCOMPARE(cardmatch::matches(m_names, typed), cards);
    // −1 stands both for no match and for several matches.
    QCOMPARE(cardmatch::uniqueMatch(m_names, typed), cards.size() == 1 ? cards.first() : -1);
}

QTEST_GUILESS_MAIN(TestCardMatch)
#include "tst_cardmatch.moc"
