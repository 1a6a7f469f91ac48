/*
 * Tests three pure functions without a GUI. extractBlock cuts one card's lines out of a store,
 * taking the lines between an opening and a closing marker. assemble turns a block of [section]
 * parts into the text shown, choosing parts by eight tick boxes and giving each a Russian heading,
 * and placement computes where a window's top-left corner goes. The helpers build example blocks
 * and tick sets, and no state is shared between tests.
 */
#include "spread/interpretation.h"

#include <QtTest>

using interpretation::Ticks;

namespace {

// For example, texts("main", 3) gives "main 1", "main 2" and "main 3".
QStringList texts(const QString &tag, int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("%1 %2").arg(tag).arg(i);
    return lines;
}

// A block shaped like a real one: "[main]" has more text after its first
// empty line, "[arh]" parts two paragraphs by a line of one space.
QStringList exampleBlock()
{
    QStringList block;
    block << "[main]" << texts("main", 5) << "" << texts("main more", 3) << "";
    // Counting marker, lines and closing empty line, these sections take 10, 13, 9, 8, 10, 6 and
    // 18 lines. That is 74 in total, against 11 for "[main]" and 20 for "[arh]", so the block has
    // 105 lines.
    const std::pair<const char *, int> sections[] = {{"[pers]", 8},  {"[deep]", 11}, {"[prof]", 7},
                                                     {"[fin]", 6},   {"[me]", 8},    {"[back]", 4},
                                                     {"[other]", 16}};
    for (const auto &[marker, count] : sections)
        block << QLatin1StringView(marker)
              << texts(QLatin1StringView(marker).mid(1).chopped(1).toString(), count) << "";
    block << "[arh]" << texts("arh", 7) << " " << texts("arh more", 10) << "";
    return block;
}

// Boxes are numbered from 1, so tick({1, 7}) sets indexes 0 and 6; value-initialisation leaves
// every other box false.
Ticks tick(std::initializer_list<int> boxes)
{
    Ticks ticks{};
    for (int box : boxes)
        ticks[box - 1] = true;
    return ticks;
}

} // namespace

class TestInterpretation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void extraction_data();
    void extraction();
    void viewSize_data();
    void viewSize();
    void archetypeAlone();
    void allTicksInBlockOrder();
    void onlyTheShownTextIsCopied();
    void lineOfSpacesDoesNotEndTheCopy();
    void shownTextRunsToTheBlockEnd();
    void noMarkerReachesTheView();
    void placement_data();
    void placement();
};

void TestInterpretation::extraction_data()
{
    QTest::addColumn<QStringList>("store");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QStringList>("block");

    // In each card, "[n]" is followed directly by that card's "[main]" block.
    const QStringList major{"[0]", "[main]", "fool",   "",     "[1]", "[main]", "magician",
                            "",    "[2]",    "[main]", "last", "",    "[3]",    ""};
    // The result starts after the opening marker and ends just before the closing one, keeping the
    // trailing empty line.
    QTest::newRow("first card") << major << "[0]"
                                << "[1]" << QStringList{"[main]", "fool", ""};
    QTest::newRow("closed by the closing marker") << major << "[2]"
                                                  << "[3]" << QStringList{"[main]", "last", ""};
    const QStringList suit{"", "[0]", "[main]", "ace", "", "[13]", "[main]", "princess", "x", ""};
    // The store has no "[14]", so copying runs to its last line.
    QTest::newRow("runs to the end of the store") << suit << "[13]"
                                                  << "[14]" << QStringList{"[main]", "princess", "x", ""};
    QTest::newRow("opening marker absent") << suit << "[5]"
                                           << "[6]" << QStringList();
    // "[1] " with a trailing space and "[10]" do not match "[1]", so the copy starts only after
    // the exact marker.
    QTest::newRow("markers compared whole") << QStringList{"[1] ", "[10]", "[1]", "a", "[2]"} << "[1]"
                                            << "[2]" << QStringList{"a"};
    // Copying stops at the first "[5]", and the later "[4]" does not start a second copy.
    QTest::newRow("first opening marker only") << QStringList{"[4]", "a", "[5]", "[4]", "b"} << "[4]"
                                               << "[5]" << QStringList{"a"};
    QTest::newRow("empty store") << QStringList() << "[0]"
                                 << "[1]" << QStringList();
}

void TestInterpretation::extraction()
{
    QFETCH(QStringList, store);
    QFETCH(QString, opening);
    QFETCH(QString, closing);
    QFETCH(QStringList, block);
    QCOMPARE(interpretation::extractBlock(store, opening, closing), block);
}

// Each ticked section adds its heading, an empty line, its lines up to its first empty line, and
// that empty line. The archetype is always added, whole: 2 + 19 = 21 lines. Box 1 adds 2 + 5 + 1 =
// 8, giving 29. Box 7, the "[back]" part, adds 2 + 4 + 1 = 7, giving 36. All eight add 89, giving
// 110.
void TestInterpretation::viewSize_data()
{
    QTest::addColumn<Ticks>("ticks");
    QTest::addColumn<int>("lines");
    QTest::newRow("no box") << tick({}) << 21;
    QTest::newRow("general meaning") << tick({1}) << 29;
    QTest::newRow("general and reversed") << tick({1, 7}) << 36;
    QTest::newRow("all eight") << tick({1, 2, 3, 4, 5, 6, 7, 8}) << 110;
    // The order of ticking does not matter, because sections come out in block order.
    QTest::newRow("all eight, ticked backwards") << tick({8, 7, 6, 5, 4, 3, 2, 1}) << 110;
}

void TestInterpretation::viewSize()
{
    QFETCH(Ticks, ticks);
    QFETCH(int, lines);
    const QStringList block = exampleBlock();
    QCOMPARE(block.size(), 105);
    QCOMPARE(interpretation::assemble(block, ticks).size(), lines);
}

// Unlike the ticked sections, the archetype keeps its second paragraph, which comes after the
// one-space line.
void TestInterpretation::archetypeAlone()
{
    const QStringList view = interpretation::assemble(exampleBlock(), tick({}));
    QStringList expected{"Архитип", ""};
    expected << texts("arh", 7) << " " << texts("arh more", 10) << "";
    QCOMPARE(view, expected);
}

void TestInterpretation::allTicksInBlockOrder()
{
    QList<qsizetype> at;
    // at receives the index in view of each heading line.
    const QStringList view = interpretation::assemble(exampleBlock(), tick({1, 2, 3, 4, 5, 6, 7, 8}), &at);
    QStringList headings;
    for (qsizetype line : at) {
        headings << view.at(line);
        // The "missing" default makes a heading on the last line fail here rather than read past
        // the end of the list.
        QCOMPARE(view.value(line + 1, QStringLiteral("missing")), QString()); // an empty line follows
    }
    QCOMPARE(headings, (QStringList{"Общее значение", "Личностное состояние", "Более глубокий уровень",
                                    "Профессиональная ситуация", "Финансовое положение", "Личные отношения",
                                    "Перевернутая карта", "В сочетаниях", "Архитип"}));
    QCOMPARE(at.constFirst(), 0);
    QCOMPARE(view.constLast(), QString());
}

void TestInterpretation::onlyTheShownTextIsCopied()
{
    const QStringList view = interpretation::assemble(exampleBlock(), tick({1}));
    QVERIFY(!view.join(QLatin1Char('\n')).contains(QStringLiteral("main more")));
    // The next heading follows the section's first empty line directly.
    QCOMPARE(view.mid(0, 9), (QStringList{"Общее значение", ""} << texts("main", 5) << ""
                                                                << "Архитип"));
}

void TestInterpretation::lineOfSpacesDoesNotEndTheCopy()
{
    // "  " is not empty, so copying goes on through "second" to the real empty line.
    const QStringList block{"[main]", "first", "  ", "second", "", "[arh]", "a", ""};
    QCOMPARE(interpretation::assemble(block, tick({1})),
             (QStringList{"Общее значение", "", "first", "  ", "second", "", "Архитип", "", "a", ""}));
}

void TestInterpretation::shownTextRunsToTheBlockEnd()
{
    const QStringList block{"[main]", "text", "[arh]", "one", "two"};
    // "[main]" has no empty line, so its copy takes in "[arh]" and its lines, and no archetype
    // heading is added.
    QCOMPARE(interpretation::assemble(block, tick({1})),
             (QStringList{"Общее значение", "", "text", "[arh]", "one", "two"}));
    QCOMPARE(interpretation::assemble(QStringList{"[arh]"}, tick({})), (QStringList{"Архитип", ""}));
    // An empty block gives an empty view, without even the archetype heading.
    QCOMPARE(interpretation::assemble(QStringList(), tick({1})), QStringList());
}

void TestInterpretation::noMarkerReachesTheView()
{
    // Every section of the example ends with an empty line, so no marker line is ever copied.
    const QStringList view = interpretation::assemble(exampleBlock(), tick({1, 2, 3, 4, 5, 6, 7, 8}));
    for (const QString &line : view)
        QVERIFY2(!line.startsWith(QLatin1Char('[')), qPrintable(line));
}

// All three rows fit x = screen width − 584 − 10 and y = screen height − 569 − 90. For example,
// 1920 − 594 = 1326 and 1080 − 659 = 421. Results are not clamped, so negative coordinates are
// expected.
void TestInterpretation::placement_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QPoint(1326, 421);
    QTest::newRow("800 x 600, above the top edge") << QSize(800, 600) << QPoint(206, -59);
    QTest::newRow("narrower than the window") << QSize(500, 400) << QPoint(-94, -259);
}

void TestInterpretation::placement()
{
    QFETCH(QSize, screen);
    QFETCH(QPoint, topLeft);
    // 584 x 569 is the interpretation window's size, as checked in tst_mainform.
    QCOMPARE(interpretation::placement(screen, QSize(584, 569)), topLeft);
}

QTEST_GUILESS_MAIN(TestInterpretation)
#include "tst_interpretation.moc"
