/*
 * Ranks cards against typed text by scoring each typed word against every form a card can be named
 * by. formsOf joins two sources of forms: the fixed tables of rank, suit and major-arcanum words,
 * which are built once, and the folded words of the catalogue entries passed in, which are rebuilt
 * only when that list changes. matches takes each word's best Fit per card, drops any card that
 * one word misses, and orders the rest by summed fit. uniqueMatch keeps a result only when a
 * single card is left.
 */
#include "data/cardmatch.h"

#include "data/catalogue.h"

#include <QRegularExpression>

#include <algorithm>

namespace cardmatch {

namespace {

// The forms readers type, written with е for ё. The first list of each
// entry holds the catalogue's own name in its case forms (it ranks first),
// the second the other names readers use.
struct Word
{
    // Both fields are space-separated lists that addForms splits. A form from main earns the
    // higher Fit of each kind: MainExact over OtherExact, and MainPrefix over OtherPrefix.
    const char *main;
    const char *other;
};

// The 22 major arcana by card number.
const Word kMajor[catalogue::kMajorCount] = {
    {"дурак дурака дураку дураком дураке", "шут шута шуту шутом fool"},
    {"маг мага магу магом маге", "magician"},
    {"верховная верховной верховную жрица жрицы жрице жрицу жрицей", "high priestess"},
    {"императрица императрицы императрице императрицу императрицей", "empress"},
    {"император императора императору императором императоре", "emperor"},
    {"жрец жреца жрецу жрецом жреце", "иерофант иерофанта иерофанту иерофантом hierophant"},
    {"влюбленные влюбленных влюбленным влюбленными", "lovers"},
    {"колесница колесницы колеснице колесницу колесницей", "chariot"},
    {"сила силы силе силу силой", "strength"},
    {"отшельник отшельника отшельнику отшельником", "hermit"},
    {"колесо колеса колесу колесом фортуна фортуны фортуне фортуну фортуной", "wheel fortune"},
    {"справедливость справедливости справедливостью", "суд justice"},
    {"повешенный повешенного повешенному повешенным", "hanged man"},
    {"смерть смерти смертью", "death"},
    {"умеренность умеренности умеренностью", "temperance"},
    {"дьявол дьявола дьяволу дьяволом", "devil"},
    {"башня башни башне башню башней", "tower"},
    {"звезда звезды звезде звезду звездой", "star"},
    {"луна луны луне луну луной", "moon"},
    {"солнце солнца солнцу солнцем", "sun"},
    {"суд суда суду судом суде", "judgement judgment"},
    {"мир мира миру миром мире", "world"},
};

// The fourteen ranks of a suit by local index.
const Word kRank[catalogue::kSuitSize] = {
    {"туз туза тузу тузом тузе тузы тузов", "1 ace"},
    {"двойка двойки двойке двойку двойкой", "2"},
    {"тройка тройки тройке тройку тройкой", "3"},
    {"четверка четверки четверке четверку четверкой", "4"},
    {"пятерка пятерки пятерке пятерку пятеркой", "5"},
    {"шестерка шестерки шестерке шестерку шестеркой", "6"},
    {"семерка семерки семерке семерку семеркой", "7"},
    {"восьмерка восьмерки восьмерке восьмерку восьмеркой", "8"},
    {"девятка девятки девятке девятку девяткой", "9"},
    {"десятка десятки десятке десятку десяткой", "10"},
    {"король короля королю королем короле короли королей", "king"},
    {"королева королевы королеве королеву королевой", "queen"},
    {"рыцарь рыцаря рыцарю рыцарем рыцаре рыцари рыцарей", "knight"},
    {"принцесса принцессы принцессе принцессу принцессой", "паж пажа пажу пажом паже princess page knave"},
};

// The four suits in card-number order.
const Word kSuit[4] = {
    {"жезлы жезл жезла жезлу жезлом жезле жезлов жезлам жезлами жезлах",
     "посохи посох посоха посоху посохом посохе посохов посохам посохами посохах wands wand"},
    {"мечи меч меча мечу мечом мече мечей мечам мечами мечах", "swords sword spade"},
    {"монеты монета монет монете монету монетой монетам монетами монетах",
     "пентакли пентакль пентакля пентаклю пентаклем пентакле пентаклей пентаклям пентаклями пентаклях "
     "денарии денарий денария денариев денариям денариями денариях pentacles pentacle"},
    {"чаши чаша чаш чаше чашу чашей чашам чашами чашах",
     "кубки кубок кубка кубку кубком кубке кубков кубкам кубками кубках cups cup chalices copas"},
};

// How well a typed word fits a card's word.
enum Fit { None = 0, OtherPrefix = 1, MainPrefix = 2, OtherExact = 3, MainExact = 4 };

// One word a card answers to, with whether it came from a main list.
struct Form
{
    QString text;
    bool main;
};

// Typed text and catalogue names reach this through wordsOf. The tables are already written in
// lower case with е, so they compare alike without it.
QString folded(const QString &text)
{
    QString s = text.toLower();
    s.replace(QChar(0x451), QChar(0x435)); // ё
    return s;
}

QStringList wordsOf(const QString &text)
{
    // Runs of letters and digits are the words, so punctuation only separates them. "of" and "the"
    // are dropped after folding, so «Queen of Cups» gives queen and cups, and a text made only of
    // such words gives none.
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+"));
    static const QStringList ignored{QStringLiteral("of"), QStringLiteral("the")};
    QStringList found;
    for (auto it = word.globalMatch(folded(text)); it.hasNext();) {
        const QString w = it.next().captured();
        if (!ignored.contains(w))
            found.append(w);
    }
    return found;
}

void addForms(QList<Form> &forms, const char *words, bool main)
{
    for (const QString &w : QString::fromUtf8(words).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        forms.append({w, main});
}

// The forms of the card's names from the tables above.
QList<Form> tableFormsOf(int card)
{
    QList<Form> forms;
    if (card < catalogue::kMajorCount) {
        addForms(forms, kMajor[card].main, true);
        addForms(forms, kMajor[card].other, false);
    } else {
        // Example: card 36 gives minor 14, so the suit at index 1 (мечи) and the rank at index 0
        // (туз).
        const int minor = card - catalogue::kMajorCount;
        const Word &suit = kSuit[minor / catalogue::kSuitSize];
        const Word &rank = kRank[minor % catalogue::kSuitSize];
        addForms(forms, rank.main, true);
        addForms(forms, rank.other, false);
        addForms(forms, suit.main, true);
        addForms(forms, suit.other, false);
    }
    return forms;
}

// Every form by which a reader may name each card: the tables' forms, made
// once, and the words of the card's catalogue entry, made again only when
// the names change (the box asks on every key press).
const QList<QList<Form>> &formsOf(const QStringList &cardNames)
{
    // names and forms cache the last catalogue seen, so repeated calls with the same list cost one
    // comparison.
    static const QList<QList<Form>> table = [] {
        QList<QList<Form>> all;
        for (int card = 0; card < catalogue::kCardCount; ++card)
            all.append(tableFormsOf(card));
        return all;
    }();
    static QStringList names;
    static QList<QList<Form>> forms;
    if (forms.isEmpty() || names != cardNames) {
        names = cardNames;
        forms.clear();
        // Only as many cards get forms as there are names, at most 78, so with a short list the
        // later cards never match.
        const int cards = int(std::min<qsizetype>(cardNames.size(), catalogue::kCardCount));
        for (int card = 0; card < cards; ++card) {
            QList<Form> entry;
            for (const QString &w : wordsOf(cardNames.at(card)))
                entry.append({w, false});
            forms.append(entry + table.at(card));
        }
    }
    return forms;
}

// Typed numbers match only exactly, so "1" does not prefix-match "10".
bool isNumber(const QString &word)
{
    return std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c.isDigit(); });
}

// Fit values grow with strength, so std::max keeps the best over all forms. In the tables, "кор"
// is only a prefix of the King's "король", which gives MainPrefix, 2.
Fit fit(const QString &typed, const QList<Form> &forms)
{
    Fit best = None;
    for (const Form &form : forms) {
        Fit f = None;
        if (form.text == typed)
            f = form.main ? MainExact : OtherExact;
        else if (!isNumber(typed) && form.text.startsWith(typed))
            f = form.main ? MainPrefix : OtherPrefix;
        best = std::max(best, f);
    }
    return best;
}

} // namespace

QList<int> matches(const QStringList &cardNames, const QString &typed)
{
    const QStringList words = wordsOf(typed);
    if (words.isEmpty())
        return {};
    QList<QPair<int, int>> scored; // score, card
    const QList<QList<Form>> &all = formsOf(cardNames);
    for (int card = 0; card < int(all.size()); ++card) {
        const QList<Form> &forms = all.at(card);
        int score = 0;
        for (const QString &w : words) {
            const Fit f = fit(w, forms);
            // One word that fits no form rules the card out. Since every fitting word adds at
            // least 1, score > 0 below means all words fit.
            if (f == None) {
                score = -1;
                break;
            }
            score += f;
        }
        if (score > 0)
            scored.append({score, card});
    }
    // Stable sorting on score alone keeps ties in card-number order. From the tables, «кор пент»
    // gives "кор" MainPrefix 2 and "пент" OtherPrefix 1 (from пентакли) for both the King and the
    // Queen of Pentacles, cards 60 and 61, so both score 3.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const QPair<int, int> &a, const QPair<int, int> &b) { return a.first > b.first; });
    QList<int> cardsFound;
    for (const auto &[score, card] : std::as_const(scored))
        cardsFound.append(card);
    return cardsFound;
}

int uniqueMatch(const QStringList &cardNames, const QString &typed)
{
    const QList<int> found = matches(cardNames, typed);
    // Ties count as several matches, so the example above also gives -1.
    return found.size() == 1 ? found.first() : -1;
}

} // namespace cardmatch
