#include "spread/fr1.h"
#include "ui_fr1.h"

#include "app/look.h"
#include "app/messages.h"
#include "app/windows.h"
#include "data/cardmatch.h"
#include "data/catalogue.h"
#include "spread/ftolk.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <QStringListModel>

TFR1::TFR1(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TFR1>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("FR1"));
    setFixedSize(size());
    ui->Image1->setPicture(QImage(QStringLiteral(":/images/spread_background.png")));
    ui->Image1->lower();

    // The labels and check boxes stand on the dark right half of the
    // picture: candle-light text reads there.
    QPalette night = palette();
    night.setColor(QPalette::WindowText, QColor(0xf1, 0xe4, 0xc6));
    setPalette(night);
    QPalette face = ui->BitBtn1->palette();
    face.setColor(QPalette::Button, Qt::white);
    face.setColor(QPalette::ButtonText, Qt::black); // readable in a dark theme too
    ui->BitBtn1->setPalette(face);

    ui->Label1->setFont(sfFont(13));

    // Typing a card's name as a reader says it («Туз Жезлов», «двойка
    // кубков», «кор пент», «Star») offers the cards it names, best first;
    // choosing one selects its item. Enter, leaving the box or asking for
    // the reading selects the card the text names when it names just one.
    QComboBox *box = ui->ComboBox1;
    box->setCompleter(nullptr);
    m_offered = new QStringListModel(this);
    m_completer = new QCompleter(m_offered, this);
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setMaxVisibleItems(12);
    m_completer->setWidget(box->lineEdit());
    box->installEventFilter(this); // the box passes its focus on to its line edit

    // Names for assistive technology: each question box is its label's buddy.
    QLabel *const labels[] = {ui->Label1, ui->Label2, ui->Label3, ui->Label4,
                              ui->Label5, ui->Label6, ui->Label7};
    QWidget *const fields[] = {ui->Edit1, ui->Edit2, ui->Edit3,    ui->Edit4,
                               ui->Edit5, ui->Edit6, ui->ComboBox1};
    for (int i = 0; i < 7; ++i) {
        labels[i]->setBuddy(fields[i]);
        fields[i]->setAccessibleName(labels[i]->text());
    }
    fitCaptions(this);

    connect(ui->BitBtn1, &QPushButton::clicked, this, &TFR1::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &TFR1::BitBtn2Click);
    connect(box->lineEdit(), &QLineEdit::textEdited, this, &TFR1::cardTextEdited);
    connect(box->lineEdit(), &QLineEdit::returnPressed, this, &TFR1::selectTypedCard);
    connect(m_completer, qOverload<const QModelIndex &>(&QCompleter::activated), this,
            &TFR1::offeredCardChosen);
}

TFR1::~TFR1() = default;

void TFR1::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TFR1::FormShow()
{
    QComboBox *box = ui->ComboBox1;
    box->clear();
    box->addItems(catalogue::cardNames(ftolk->memoInfo));
    box->setCurrentIndex(-1);
    box->clearEditText();
}

void TFR1::cardTextEdited()
{
    unselectEditedCard();
    offerTypedCards();
}

void TFR1::unselectEditedCard()
{
    // A card counts only through the selected item: once the typed text no
    // longer names it, nothing is selected (the text itself stays).
    QComboBox *box = ui->ComboBox1;
    const int index = box->currentIndex();
    if (index < 0 || box->currentText() == box->itemText(index))
        return;
    QLineEdit *edit = box->lineEdit();
    const QString typed = edit->text();
    const int cursor = edit->cursorPosition();
    const QSignalBlocker blocker(edit);
    box->setCurrentIndex(-1);
    edit->setText(typed);
    edit->setCursorPosition(cursor);
}

QStringList TFR1::cardNames() const
{
    QStringList names;
    for (int i = 0; i < ui->ComboBox1->count(); ++i)
        names.append(ui->ComboBox1->itemText(i));
    return names;
}

void TFR1::offerTypedCards()
{
    QComboBox *box = ui->ComboBox1;
    m_offeredCards =
        box->currentIndex() < 0 ? cardmatch::matches(cardNames(), box->lineEdit()->text()) : QList<int>();
    QStringList names;
    for (int card : std::as_const(m_offeredCards))
        names.append(box->itemText(card));
    m_offered->setStringList(names);
    if (names.isEmpty())
        m_completer->popup()->hide();
    else
        m_completer->complete();
}

void TFR1::selectTypedCard()
{
    QComboBox *box = ui->ComboBox1;
    if (box->currentIndex() >= 0)
        return;
    const int card = cardmatch::uniqueMatch(cardNames(), box->lineEdit()->text());
    if (card < 0)
        return;
    m_completer->popup()->hide();
    box->setCurrentIndex(card);
}

void TFR1::offeredCardChosen(const QModelIndex &index)
{
    if (index.row() < 0 || index.row() >= m_offeredCards.size())
        return;
    ui->ComboBox1->setCurrentIndex(m_offeredCards.at(index.row()));
}

bool TFR1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->ComboBox1 && event->type() == QEvent::FocusOut && !m_completer->popup()->isVisible())
        selectTypedCard();
    return QDialog::eventFilter(watched, event);
}

int TFR1::selectedCard() const
{
    return ui->ComboBox1->currentIndex();
}

interpretation::Ticks TFR1::ticks() const
{
    const QCheckBox *boxes[interpretation::kTickableAspects] = {
        ui->CheckBox1, ui->CheckBox2, ui->CheckBox3, ui->CheckBox4,
        ui->CheckBox5, ui->CheckBox6, ui->CheckBox7, ui->CheckBox8,
    };
    interpretation::Ticks ticks{};
    for (int i = 0; i < interpretation::kTickableAspects; ++i)
        ticks[i] = boxes[i]->isChecked();
    return ticks;
}

void TFR1::BitBtn1Click()
{
    selectTypedCard();
    const int card = selectedCard();
    if (card < 0) {
        messages::inform(this, QStringLiteral("Нужно выбрать карту!"));
        return;
    }
    const std::optional<catalogue::CardLocation> where = catalogue::locate(card);
    if (!where)
        return; // the list holds the 78 cards and nothing else
    const QLineEdit *questions[] = {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6};
    QStringList asked;
    for (const QLineEdit *question : questions)
        asked.append(question->text());
    ftolk->setReadingSubject(ui->ComboBox1->itemText(card), asked);
    ftolk->setReading(
        interpretation::extractBlock(ftolk->store(where->store), where->openingMarker, where->closingMarker),
        ticks());

    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen)
        ftolk->move(interpretation::placement(screen->geometry().size(), ftolk->size()));
    ftolk->exec();
}

void TFR1::BitBtn2Click()
{
    reject();
}
