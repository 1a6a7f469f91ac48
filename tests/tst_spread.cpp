/*
 * Drives the spread window FR1 and the interpretation window ftolk as a user would. FR1 runs
 * modally while its card box, six question fields and eight aspect boxes are set. Its Толкование
 * button then opens ftolk modally over it, and ftolk's view and pinfo block are inspected. Both
 * windows are created once in initTestCase and shared by every test, so tests that tick boxes
 * clear them before ending. Further tests cover typing a card name with completion, the reading's
 * context menu, copying and saveReading.
 */
#include "testsupport.h"

#include "app/application.h"
#include "app/windows.h"
#include "data/catalogue.h"
#include "spread/fr1.h"
#include "spread/ftolk.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace {

// Aborts the whole run with qFatal when the named child is missing, so a renamed control stops the
// tests with its name instead of a null pointer.
template <typename T> T *control(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1StringView(name));
    if (!found)
        qFatal("no control %s in %s", name, qPrintable(window->objectName()));
    return found;
}

QComboBox *cardBox()
{
    return control<QComboBox>(FR1, "ComboBox1");
}
// Types text as key presses, Cyrillic included.
void typeText(QWidget *widget, const QString &text)
{
    // The key code is always Key_A and only the event's text carries the character, so Cyrillic
    // arrives exactly as given.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_A, QString(c), Qt::NoModifier);
}

// Boxes are named CheckBox1 to CheckBox8, so i must lie in that range.
QCheckBox *aspectBox(int i)
{
    return control<QCheckBox>(FR1, QByteArray("CheckBox" + QByteArray::number(i)).constData());
}

// Clears all eight boxes first, so the result has exactly the listed ticks whatever earlier tests
// left; setTicks({}) unticks everything.
void setTicks(std::initializer_list<int> boxes)
{
    for (int i = 1; i <= 8; ++i)
        aspectBox(i)->setChecked(false);
    for (int box : boxes)
        aspectBox(box)->setChecked(true);
}

// One request as the user makes it, with FR1 open: returns the view shown
// (empty when the interpretation window did not open).
QStringList requestReading()
{
    // The view is captured inside the modal callback while ftolk is shown; when another modal
    // window, such as a message box, appears instead, the result stays empty.
    QStringList view;
    testsupport::runModal([] { control<QPushButton>(FR1, "BitBtn1")->click(); },
                          [&view](QWidget *modal) {
                              if (modal == ftolk)
                                  view = testsupport::memoLines(ftolk->rinfo());
                          },
                          FR1);
    return view;
}

// Runs `inside` with the spread window shown modally, as from the menu.
void withSpreadWindow(const std::function<void()> &inside)
{
    // Fails the calling test if the spread window never became modal.
    QVERIFY(testsupport::runModal([] { FR1->exec(); }, [&](QWidget *) { inside(); }));
}

// A built-in store read straight from its file, apart from the program.
QStringList storeFile(const QString &name)
{
    // TEXTS_DIR points at the built-in texts; a missing file aborts the run.
    QFile file(QStringLiteral(TEXTS_DIR "/%1.txt").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    lines.removeLast(); // the piece after the last line feed
    return lines;
}

// The block of a card cut out of a store by hand, for comparison.
QStringList blockOf(const QStringList &store, int localIndex)
{
    // The search for the next header starts at the current one. Without a next header, as for the
    // last card of a store, the block runs to the end. Both headers are excluded from the result.
    const qsizetype from = store.indexOf(QStringLiteral("[%1]").arg(localIndex));
    qsizetype to = store.indexOf(QStringLiteral("[%1]").arg(localIndex + 1), from);
    if (to < 0)
        to = store.size();
    return store.mid(from + 1, to - from - 1);
}

} // namespace

class TestSpread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void layout();
    void cardListOnEveryShowing();
    void questionsAndTicksKept();
    void noCardChosen();
    void eachBoxSelectsItsSection_data();
    void eachBoxSelectsItsSection();
    void cardSelectsItsStore_data();
    void cardSelectsItsStore();
    void requestsRebuildTheView();
    void spreadWindowKeepsItsChoice();
    void interpretationWindow();
    void typingOffersMatchingCards_data();
    void typingOffersMatchingCards();
    void typedNameSelectsTheCard_data();
    void typedNameSelectsTheCard();
    void typingAwayFromTheCardUnselectsIt();
    void readingMenuKeepsTheReading();
    void readingIsSaved_data();
    void readingIsSaved();
    void readingThatCannotBeWritten();
    void cleanup();
};

// The windows are made once; later tests reuse FR1 and ftolk with whatever state earlier tests
// left.
void TestSpread::initTestCase()
{
    testsupport::createWindows();
}

void TestSpread::cleanup()
{
    // Checked after every test, so a window left open is blamed on the test that left it.
    QVERIFY2(!QApplication::activeModalWidget(), "a modal window was left open");
}

void TestSpread::layout()
{
    QCOMPARE(control<QPushButton>(FR1, "BitBtn1")->text(), QStringLiteral("Толкование"));
    QCOMPARE(control<QComboBox>(FR1, "ComboBox1")->geometry(), QRect(512, 248, 352, 20));
    QCOMPARE(aspectBox(4)->text(), QStringLiteral("Профессиональная ситуация"));
    QCOMPARE(aspectBox(7)->geometry().topLeft(), QPoint(464, 320));
    // Tab order: the six questions, the card, the eight boxes, the buttons.
    QStringList order;
    // Follows the focus chain from the first question and skips widgets that take no focus or
    // whose names are not one of the four control prefixes plus one digit. Seventeen names are
    // collected.
    QWidget *w = control<QLineEdit>(FR1, "Edit1");
    for (int i = 0; i < 17; ++i, w = w->nextInFocusChain()) {
        while (w->focusPolicy() == Qt::NoFocus || !w->objectName().contains(QRegularExpression(QStringLiteral(
                                                      "^(Edit|ComboBox|CheckBox|BitBtn)\\d$"))))
            w = w->nextInFocusChain();
        order << w->objectName();
    }
    QCOMPARE(order, (QStringList{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "ComboBox1",
                                 "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6",
                                 "CheckBox7", "CheckBox8", "BitBtn1", "BitBtn2"}));
}

void TestSpread::cardListOnEveryShowing()
{
    for (int showing = 0; showing < 3; ++showing) {
        withSpreadWindow([] {
            QComboBox *box = cardBox();
            // Every showing starts with all 78 cards and nothing selected, even though the
            // previous showing left card 17 selected.
            QCOMPARE(box->count(), 78);
            QCOMPARE(box->currentIndex(), -1);
            QCOMPARE(box->currentText(), QString());
            QCOMPARE(box->itemText(0), QStringLiteral("0 - Fool (Дурак)"));
            QCOMPARE(box->itemText(21), QStringLiteral("21 - World (Мир)"));
            QCOMPARE(box->itemText(22), QStringLiteral("Ace of Wands (Туз Жезлов)"));
            QCOMPARE(box->itemText(77),
                     QStringLiteral("Princess of Cups (Принцесса Чаш (Page, Knave - Паж)"));
            box->setCurrentIndex(17);
        });
    }
}

void TestSpread::questionsAndTicksKept()
{
    withSpreadWindow([] {
        typeText(control<QLineEdit>(FR1, "Edit1"), QStringLiteral("Что ждёт меня весной?"));
        control<QLineEdit>(FR1, "Edit6")->setText(QStringLiteral("шестой"));
        setTicks({3, 8});
    });
    // Unlike the card, questions and ticks survive closing and reopening the window; the final
    // setTicks leaves the boxes clean for later tests.
    withSpreadWindow([] {
        QCOMPARE(control<QLineEdit>(FR1, "Edit1")->text(), QStringLiteral("Что ждёт меня весной?"));
        QCOMPARE(control<QLineEdit>(FR1, "Edit6")->text(), QStringLiteral("шестой"));
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(aspectBox(i)->isChecked(), i == 3 || i == 8);
        setTicks({});
    });
}

void TestSpread::noCardChosen()
{
    withSpreadWindow([] {
        cardBox()->setCurrentIndex(0);
        setTicks({1});
        const QStringList before = requestReading();
        QVERIFY(!before.isEmpty());
        const QStringList blockBefore = ftolk->pinfo;

        // A reading is already shown. Clearing the card and asking again must show only the
        // warning and leave the earlier block and view untouched.
        cardBox()->setCurrentIndex(-1);
        const testsupport::MessageSeen message =
            testsupport::runMessageBox([] { control<QPushButton>(FR1, "BitBtn1")->click(); }, FR1);
        QVERIFY(message.shown);
        QCOMPARE(message.text, QStringLiteral("Нужно выбрать карту!"));
        QCOMPARE(message.title, QStringLiteral("ВЕЛИМОРА"));
        QCOMPARE(message.icon, QMessageBox::NoIcon);
        // ftolk closed after the first reading and must not reopen.
        QVERIFY(!ftolk->isVisible());
        QCOMPARE(ftolk->pinfo, blockBefore);
        QCOMPARE(testsupport::memoLines(ftolk->rinfo()), before);
        setTicks({});
    });
}

void TestSpread::eachBoxSelectsItsSection_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("heading");
    QTest::newRow("CheckBox1") << 1 << "Общее значение";
    QTest::newRow("CheckBox2") << 2 << "Личностное состояние";
    QTest::newRow("CheckBox3") << 3 << "Более глубокий уровень";
    QTest::newRow("CheckBox4") << 4 << "Профессиональная ситуация";
    QTest::newRow("CheckBox5") << 5 << "Финансовое положение";
    QTest::newRow("CheckBox6") << 6 << "Личные отношения";
    QTest::newRow("CheckBox7") << 7 << "Перевернутая карта";
    QTest::newRow("CheckBox8") << 8 << "В сочетаниях";
    // Box 0 means no tick at all; the view then begins with the archetype section.
    QTest::newRow("no box: archetype alone") << 0 << "Архитип";
}

void TestSpread::eachBoxSelectsItsSection()
{
    QFETCH(int, box);
    QFETCH(QString, heading);
    withSpreadWindow([&] {
        // For card 16, each request must show the chosen section first, then a blank line, then
        // text. The view needs exactly one archetype section, a blank last line and no line
        // starting with a store header bracket.
        cardBox()->setCurrentIndex(16);
        setTicks({});
        if (box)
            aspectBox(box)->setChecked(true);
        const QStringList view = requestReading();
        QVERIFY(view.size() >= 4);
        QCOMPARE(view.at(0), heading);
        QCOMPARE(view.at(1), QString());
        QVERIFY(!view.at(2).isEmpty());
        QCOMPARE(view.count(QStringLiteral("Архитип")), 1);
        QCOMPARE(view.constLast(), QString());
        for (const QString &line : view)
            QVERIFY2(!line.startsWith(QLatin1Char('[')), qPrintable(line));
        setTicks({});
    });
}

// Cards 0 to 21 come from hight, and each suit store then holds 14 cards with local indexes 0 to
// 13. Card 35 is wands' 13 and card 64 opens cups at 0.
void TestSpread::cardSelectsItsStore_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("store");
    QTest::addColumn<int>("localIndex");
    QTest::newRow("0 Fool") << 0 << "hight" << 0;
    QTest::newRow("21 World, closed by [22]") << 21 << "hight" << 21;
    QTest::newRow("22 Ace of Wands") << 22 << "wands" << 0;
    QTest::newRow("35 Princess of Wands") << 35 << "wands" << 13;
    QTest::newRow("36 Ace of Swords") << 36 << "swords" << 0;
    QTest::newRow("49 Princess of Swords") << 49 << "swords" << 13;
    QTest::newRow("50 Ace of Pentacles") << 50 << "pentacles" << 0;
    QTest::newRow("64 Ace of Cups") << 64 << "cups" << 0;
    QTest::newRow("77 Princess of Cups") << 77 << "cups" << 13;
}

void TestSpread::cardSelectsItsStore()
{
    QFETCH(int, card);
    QFETCH(QString, store);
    QFETCH(int, localIndex);
    const QStringList lines = storeFile(store);
    withSpreadWindow([&] {
        cardBox()->setCurrentIndex(card);
        requestReading();
        // pinfo is the card's block cut from its store. It opens with the [main] section, ends
        // with an empty line and stops before the next card's header.
        QCOMPARE(ftolk->pinfo, blockOf(lines, localIndex));
        QCOMPARE(ftolk->pinfo.value(0), QStringLiteral("[main]"));
        QCOMPARE(ftolk->pinfo.constLast(), QString());
        QVERIFY(!ftolk->pinfo.contains(QStringLiteral("[%1]").arg(localIndex + 1)));
    });
}

void TestSpread::requestsRebuildTheView()
{
    withSpreadWindow([] {
        cardBox()->setCurrentIndex(0);
        setTicks({});
        // fewest has no ticks and most has all eight. Repeated and shrinking requests must
        // reproduce them exactly, so each request rebuilds the view rather than adding to it.
        const QStringList fewest = requestReading();
        setTicks({1, 2, 3, 4, 5, 6, 7, 8});
        const QStringList most = requestReading();
        QVERIFY(most.size() > fewest.size());
        QCOMPARE(requestReading(), most); // the same request twice: the same view
        setTicks({});
        QCOMPARE(requestReading(), fewest); // fewer ticks after more leave no trace
    });
}

void TestSpread::spreadWindowKeepsItsChoice()
{
    withSpreadWindow([] {
        cardBox()->setCurrentIndex(40);
        setTicks({2, 5});
        requestReading();
        // After the interpretation window closes, the spread window is still open with card 40 and
        // its ticks intact.
        QVERIFY(FR1->isVisible());
        QCOMPARE(cardBox()->currentIndex(), 40);
        QCOMPARE(cardBox()->currentText(), QStringLiteral("5 of Swords (Мечей)"));
        QVERIFY(aspectBox(2)->isChecked() && aspectBox(5)->isChecked() && !aspectBox(1)->isChecked());
        setTicks({});
    });
}

void TestSpread::interpretationWindow()
{
    withSpreadWindow([] {
        cardBox()->setCurrentIndex(3);
        setTicks({});
        bool checked = false;
        // The callback runs while ftolk is modal. QCOMPARE and QVERIFY inside the lambda only
        // return from the lambda, so checked proves every check ran.
        testsupport::runModal(
            [] { control<QPushButton>(FR1, "BitBtn1")->click(); },
            [&](QWidget *modal) {
                QCOMPARE(modal, static_cast<QWidget *>(ftolk));
                QPlainTextEdit *view = ftolk->rinfo();
                QVERIFY(view->isVisible() && view->isReadOnly());
                // The keyboard is in the reading: Page Down scrolls it at once.
                QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(view));
                QVERIFY(view->textInteractionFlags() & Qt::TextSelectableByMouse);
                QCOMPARE(view->geometry(), QRect(24, 32, 536, 464));
                QCOMPARE(view->lineWrapMode(), QPlainTextEdit::WidgetWidth);
                QCOMPARE(view->font().pixelSize(), 13);
                // Headings stand out; the text under them does not.
                const QTextDocument *document = view->document();
                // With no ticks the view opens with the archetype heading in bold, while block 2,
                // the text under it, is not bold.
                QCOMPARE(document->findBlockByNumber(0).text(), QStringLiteral("Архитип"));
                QCOMPARE(document->findBlockByNumber(0).begin().fragment().charFormat().fontWeight(),
                         int(QFont::Bold));
                QVERIFY(document->findBlockByNumber(2).begin().fragment().charFormat().fontWeight() !=
                        int(QFont::Bold));
                auto *close = control<QPushButton>(ftolk, "BitBtn1");
                QCOMPARE(close->geometry(), QRect(256, 504, 75, 30));
                // Clicking the close button must hide ftolk, which ends its modal run.
                close->click();
                QVERIFY(!ftolk->isVisible());
                checked = true;
            },
            FR1);
        QVERIFY(checked);
    });
}

// Typing names cards as a reader says them; the pop-up offers what the text
// names, best first, and choosing an offer selects its item.
void TestSpread::typingOffersMatchingCards_data()
{
    QTest::addColumn<QString>("typed");
    // offered lists card indexes in the order the pop-up must show them.
    QTest::addColumn<QList<int>>("offered");
    QTest::newRow("russian, lower case") << "дурак" << QList<int>{0};
    QTest::newRow("english") << "wheel" << QList<int>{10};
    QTest::newRow("queen of cups") << "королева чаш" << QList<int>{75};
    // A suit word not used in the item names, and declined, still finds card 65.
    QTest::newRow("other suit name, declined") << "двойка кубков" << QList<int>{65};
    QTest::newRow("prefixes, two courts") << "кор пент" << QList<int>{60, 61};
    // Both 20 and 11 match суд; the order of the offers is part of the expectation.
    QTest::newRow("judgement before justice") << "суд" << QList<int>{20, 11};
}

void TestSpread::typingOffersMatchingCards()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, offered);
    withSpreadWindow([&] {
        QComboBox *box = cardBox();
        box->setFocus();
        typeText(box->lineEdit(), typed);
        // The completer is found as FR1's child, and its completion model rows are compared with
        // the names of the offered items.
        QCompleter *completer = FR1->findChild<QCompleter *>();
        QVERIFY(completer);
        QStringList names;
        for (int card : offered)
            names << box->itemText(card);
        QStringList shown;
        for (int row = 0; row < completer->completionModel()->rowCount(); ++row)
            shown << completer->completionModel()->index(row, 0).data().toString();
        QCOMPARE(shown, names);
        QCOMPARE(box->currentIndex(), -1); // typing alone chooses nothing
        QAbstractItemView *popup = completer->popup();
        QTRY_VERIFY(popup->isVisible());
        // Choosing the first offer with Return must select that card and close the pop-up.
        popup->setCurrentIndex(completer->completionModel()->index(0, 0));
        QTest::keyClick(popup, Qt::Key_Return);
        QTRY_COMPARE(box->currentIndex(), offered.first());
        QVERIFY(!popup->isVisible());
    });
}

// A text that names one card selects it on Enter, on leaving the box and on
// "Толкование"; a text that names several or none selects nothing.
void TestSpread::typedNameSelectsTheCard_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("card");
    QTest::newRow("Enter") << "Туз Жезлов"
                           << "enter" << 22;
    QTest::newRow("leaving the box") << "паж мечей"
                                     << "leave" << 49;
    // Typed with ё, matched against a name spelled with е, and selected by asking for a reading,
    // which must still open.
    QTest::newRow("reading, ё as е") << "четвёрка монет"
                                     << "read" << 53;
    QTest::newRow("digit and suit") << "2 чаш"
                                    << "read" << 65;
    QTest::newRow("several: nothing") << "кор пент"
                                      << "leave" << -1;
    QTest::newRow("none: nothing") << "ферзь"
                                   << "leave" << -1;
}

void TestSpread::typedNameSelectsTheCard()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(int, card);
    withSpreadWindow([&] {
        QComboBox *box = cardBox();
        box->setCurrentIndex(-1);
        box->clearEditText();
        box->setFocus();
        typeText(box->lineEdit(), typed);
        QCompleter *completer = FR1->findChild<QCompleter *>();
        // With the pop-up hidden, Return and the focus change act on the box's own line edit.
        completer->popup()->hide();
        setTicks({});
        if (how == QLatin1StringView("enter")) {
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        } else if (how == QLatin1StringView("leave")) {
            aspectBox(1)->setFocus();
            QTRY_VERIFY(!box->lineEdit()->hasFocus());
        } else {
            QVERIFY2(!requestReading().isEmpty(), "the reading did not open");
        }
        QCOMPARE(box->currentIndex(), card);
        // A selection replaces the typed text with the item's full name; without one the typed
        // text stays as it was.
        if (card >= 0)
            QCOMPARE(box->currentText(), box->itemText(card));
        else
            QCOMPARE(box->currentText(), typed);
    });
}

void TestSpread::typingAwayFromTheCardUnselectsIt()
{
    withSpreadWindow([] {
        QComboBox *box = cardBox();
        box->setCurrentIndex(5);
        box->setFocus();
        // Deleting the last character of the selected card's name leaves text that names no item
        // exactly, so the selection is dropped while the text stays.
        box->lineEdit()->end(false);
        QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->currentText(), QStringLiteral("5 - Hierophant (Жрец"));
        FR1->findChild<QCompleter *>()->popup()->hide();
    });
}

// A reading of the Star with two questions asked, as the reader makes it.
void makeStarReading()
{
    // Clears all six questions and asks only question 2 about card 17 with box 1 ticked. It then
    // restores the fields so later tests start clean, while ftolk keeps the reading.
    withSpreadWindow([] {
        for (int i = 1; i <= 6; ++i)
            control<QLineEdit>(FR1, QByteArray("Edit" + QByteArray::number(i)).constData())->clear();
        control<QLineEdit>(FR1, "Edit2")->setText(QStringLiteral("Что впереди?"));
        cardBox()->setCurrentIndex(17);
        setTicks({1});
        requestReading();
        setTicks({});
        control<QLineEdit>(FR1, "Edit2")->clear();
    });
}

// The view's context menu offers to keep the reading above Qt's own
// commands; copying puts the whole document on the clipboard.
void TestSpread::readingMenuKeepsTheReading()
{
    makeStarReading();
    // The test takes ownership of the menu and deletes it when done.
    std::unique_ptr<QMenu> menu(ftolk->createReadingMenu());
    const QList<QAction *> actions = menu->actions();
    QVERIFY(actions.size() > 5);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("Копировать толкование"));
    QCOMPARE(actions.at(1)->text(), QStringLiteral("Сохранить толкование…"));
    QCOMPARE(actions.at(2)->text(), QStringLiteral("Печать…"));
    QVERIFY(actions.at(3)->isSeparator());
    QVERIFY(actions.at(4)->text().contains(QStringLiteral("Копировать"))); // Qt's own, in Russian
    QVERIFY(actions.at(0)->isEnabled());

    // Clearing first ensures the compared text comes from the copy action.
    QGuiApplication::clipboard()->clear();
    actions.at(0)->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, readingdocument::plainText(ftolk->reading()));
    QVERIFY(copied.startsWith(QStringLiteral("Толкование карты: 17 - Star (Звезда)\n")));
    // Only question 2 was asked, so it appears under its box number 2.
    QVERIFY(copied.contains(QStringLiteral("Вопросы:\n2. Что впереди?\n")));
    QVERIFY(copied.contains(QStringLiteral("\nОбщее значение\n")));
    // The reading's lines match the view's lines exactly.
    QCOMPARE(ftolk->reading().lines, testsupport::memoLines(ftolk->rinfo()));
}

void TestSpread::readingIsSaved_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain text") << "reading.txt";
    QTest::newRow("PDF") << "reading.pdf";
}

// Saving writes the document whole; an existing file is replaced by the
// complete new one.
void TestSpread::readingIsSaved()
{
    QFETCH(QString, name);
    makeStarReading();
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    {
        // The file exists before saving, so saving has to replace its contents entirely.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    QString error;
    QVERIFY2(ftolk->saveReading(path, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (name.endsWith(QLatin1StringView(".pdf"))) {
        QVERIFY(bytes.startsWith("%PDF-"));
        // A PDF is checked only for its header and a minimum size.
        QVERIFY(bytes.size() > 2000);
    } else {
        QCOMPARE(QString::fromUtf8(bytes), readingdocument::plainText(ftolk->reading()));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name}); // no temporary left behind
}

// A place that cannot be written says why and leaves nothing behind.
void TestSpread::readingThatCannotBeWritten()
{
    makeStarReading();
    QTemporaryDir dir;
    // The folder does not exist, so saveReading must fail, report an error and create neither the
    // folder nor the file.
    const QString path = dir.filePath(QStringLiteral("no such folder/reading.txt"));
    QString error;
    QVERIFY(!ftolk->saveReading(path, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));
    // The temporary directory must stay completely empty.
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

VELIMORA_WINDOW_TEST_MAIN(TestSpread)

#include "tst_spread.moc"
