/*
 * Checks a text store against the layout its Rules describe and reports each breach as a message.
 * rulesFor derives the rules from the store kind alone. Checker then makes two passes over the
 * same lines: checkLines tests each text line's characters, and checkStructure walks the expected
 * sequence of card and aspect markers, handing each section's body to checkBody. Both passes keep
 * the current card and aspect marker so that fail can say where a breach lies.
 */
#include "data/storeformat.h"

#include "data/aspects.h"

#include <QRegularExpression>

#include <optional>

namespace storeformat {

// Only Hight has 22 cards and a closing marker. Wands differs from the other three suits in having
// no leading empty line.
Rules rulesFor(catalogue::Store store)
{
    using catalogue::Store;
    Rules rules;
    rules.name = catalogue::storeName(store);
    rules.cards = store == Store::Hight ? catalogue::kMajorCount : catalogue::kSuitSize;
    rules.leadingEmptyLine = store == Store::Swords || store == Store::Pentacles || store == Store::Cups;
    rules.closingMarker = store == Store::Hight;
    return rules;
}

namespace {

bool isCardMarker(const QString &line)
{
    // Leading zeros are refused, so "[01]" is not a marker, and checkLines reports it as a text
    // line holding "[".
    static const QRegularExpression marker(QStringLiteral("^\\[(0|[1-9][0-9]*)\\]$"));
    return marker.match(line).hasMatch();
}

bool isAspectMarker(const QString &line)
{
    for (const char *marker : aspects::kMarkers) {
        if (line == QLatin1StringView(marker))
            return true;
    }
    return false;
}

// Characters that would break a line of the view or stand for nothing:
// tabs and other controls (C0, DEL, C1, NEL among them), the line and
// paragraph separators, the byte-order mark and the non-characters.
bool isForbidden(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029 || c == 0xfeff ||
           QChar::isNonCharacter(c) || QChar::isSurrogate(c);
}

const char *characterKind(char32_t c)
{
    if (c == 0x09)
        return "tab";
    // This is tested before the control range so that U+0085, which also lies in 0x7f..0x9f, is
    // named a separator.
    if (c == 0x2028 || c == 0x2029 || c == 0x85)
        return "line or paragraph separator";
    if (c == 0xfeff)
        return "byte-order mark";
    if (c < 0x20 || (c >= 0x7f && c <= 0x9f))
        return "control character";
    return "non-character";
}

// The first forbidden character of a line, if any.
std::optional<char32_t> forbiddenCharacter(const QString &line)
{
    for (const char32_t c : line.toUcs4()) {
        if (isForbidden(c))
            return c;
    }
    return std::nullopt;
}

bool isBlank(const QString &line)
{
    return line.trimmed().isEmpty();
}

class Checker
{
public:
    Checker(const QStringList &store, const Rules &rules) : m_store(store), m_rules(rules) {}

    QStringList run()
    {
        checkLines();
        checkStructure();
        if (m_unlisted > 0)
            m_errors.append(QStringLiteral("… and %1 more").arg(m_unlisted));
        return m_errors;
    }

private:
    void fail(qsizetype line, const QString &what)
    {
        if (m_errors.size() >= kMaxErrors) {
            ++m_unlisted;
            return;
        }
        // line is 0-based here and printed 1-based. Only the card and aspect that are set are
        // named, so a breach before the first card names the store alone.
        QString where = QStringLiteral("store %1").arg(m_rules.name);
        if (!m_card.isEmpty())
            where += QStringLiteral(", card %1").arg(m_card);
        if (!m_aspect.isEmpty())
            where += QStringLiteral(", aspect %1").arg(m_aspect);
        m_errors.append(QStringLiteral("%1, line %2: %3").arg(where).arg(line + 1).arg(what));
    }

    QString lineAt(qsizetype i) const { return i < m_store.size() ? m_store.at(i) : QString(); }

    // Markers only update the location and are skipped. Every other line gets all three tests and
    // can raise several breaches. The location is cleared at the end so checkStructure starts with
    // none.
    void checkLines()
    {
        for (qsizetype i = 0; i < m_store.size(); ++i) {
            const QString &line = m_store.at(i);
            if (isCardMarker(line)) {
                m_card = line;
                m_aspect.clear();
                continue;
            }
            if (isAspectMarker(line)) {
                m_aspect = line;
                continue;
            }
            if (const auto c = forbiddenCharacter(line)) {
                fail(i, QStringLiteral("forbidden character U+%1 (%2)")
                            .arg(QString::number(uint(*c), 16).toUpper().rightJustified(4, QLatin1Char('0')),
                                 QLatin1StringView(characterKind(*c))));
            }
            if (line.contains(QLatin1Char('[')))
                fail(i, QStringLiteral("\"[\" in a text line"));
            // isBlank uses trimmed, so any whitespace counts, not only spaces. An empty line is
            // allowed, while a blank line of nine characters is reported.
            if (!line.isEmpty() && isBlank(line) && line.size() > 8)
                fail(i, QStringLiteral("a line of %1 spaces (at most 8)").arg(line.size()));
        }
        m_card.clear();
        m_aspect.clear();
    }

    void checkStructure()
    {
        const qsizetype n = m_store.size();
        qsizetype i = 0;
        if (m_rules.leadingEmptyLine) {
            // lineAt gives an empty string past the end, so an empty store would pass the first
            // test; n == 0 catches that case.
            if (lineAt(0) != QString() || n == 0) {
                fail(0, QStringLiteral("the store must open with one empty line"));
                return;
            }
            i = 1;
        }
        for (int card = 0; card < m_rules.cards; ++card) {
            const QString marker = catalogue::cardMarker(card);
            m_card = marker;
            m_aspect.clear();
            // A wrong or missing marker returns at once, because the positions after it no longer
            // line up with the layout. Only the breaches found so far are kept.
            if (i >= n || m_store.at(i) != marker) {
                fail(i, QStringLiteral("expected the card marker %1, found \"%2\"")
                            .arg(marker, lineAt(i).left(40)));
                return;
            }
            if (card > 0 && !m_store.at(i - 1).isEmpty())
                fail(i, QStringLiteral("a card marker must follow an empty line"));
            ++i;
            for (const char *marker : aspects::kMarkers) {
                m_aspect = QString::fromLatin1(marker);
                if (i >= n || m_store.at(i) != m_aspect) {
                    fail(i, QStringLiteral("expected the aspect marker %1, found \"%2\"")
                                .arg(m_aspect, lineAt(i).left(40)));
                    return;
                }
                // The body runs from after the aspect marker to the next marker of either kind or
                // to the store's end. For the last card's last aspect, that end is the closing
                // marker in Hight and the end of the store in the suits.
                const qsizetype first = ++i;
                while (i < n && !isCardMarker(m_store.at(i)) && !isAspectMarker(m_store.at(i)))
                    ++i;
                checkBody(first, i);
            }
        }
        m_aspect.clear();
        if (m_rules.closingMarker) {
            const QString closing = catalogue::cardMarker(m_rules.cards);
            m_card = closing;
            if (i >= n || m_store.at(i) != closing) {
                fail(i, QStringLiteral("expected the closing marker %1").arg(closing));
                return;
            }
            // Example: "[22]" at index i, an empty line at i + 1 and n == i + 2 passes. Any
            // further line, or a non-empty one at i + 1, is one breach.
            if (i + 2 != n || !m_store.at(i + 1).isEmpty())
                fail(i + 1,
                     QStringLiteral(
                         "the closing marker must be followed by exactly one empty line, the store's last"));
        } else if (i != n) {
            fail(i, QStringLiteral("unexpected line after the last card: \"%1\"").arg(lineAt(i).left(40)));
        }
    }

    void checkBody(qsizetype first, qsizetype end)
    {
        if (first == end) {
            fail(first, QStringLiteral("empty section"));
            return;
        }
        // A body of a single empty line fails here only. A body ending "text", "", "" fails the
        // second test below.
        if (isBlank(m_store.at(first)))
            fail(first, QStringLiteral("the section must open with visible text"));
        if (!m_store.at(end - 1).isEmpty())
            fail(end - 1, QStringLiteral("the section must end with an empty line"));
        else if (end - first >= 2 && m_store.at(end - 2).isEmpty())
            fail(end - 1, QStringLiteral("the section ends with more than one empty line"));
    }

    // These are references to the caller's store and rules, so a Checker must not outlive them;
    // check uses a temporary.
    const QStringList &m_store;
    const Rules &m_rules;
    QStringList m_errors;
    QString m_card;
    QString m_aspect;
    qsizetype m_unlisted = 0;
};

} // namespace

QStringList check(const QStringList &store, const Rules &rules)
{
    return Checker(store, rules).run();
}

} // namespace storeformat
