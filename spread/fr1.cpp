#include "spread/fr1.h"
#include "ui_fr1.h"

#include "app/look.h"
#include "app/messages.h"
#include "app/windows.h"
#include "data/catalogue.h"
#include "spread/ftolk.h"

#include <QCompleter>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>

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
    ui->BitBtn1->setPalette(face);

    ui->Label1->setFont(sfFont(13));

    // Typing part of a card's name, in either language and any case,
    // offers the matching cards; choosing one selects its item.
    auto *completer = new QCompleter(ui->ComboBox1->model(), ui->ComboBox1);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setMaxVisibleItems(12);
    ui->ComboBox1->setCompleter(completer);

    connect(ui->BitBtn1, &QPushButton::clicked, this, &TFR1::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &TFR1::BitBtn2Click);
    connect(ui->ComboBox1->lineEdit(), &QLineEdit::textEdited, this, &TFR1::cardTextEdited);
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
    const int card = selectedCard();
    if (card < 0) {
        messages::inform(this, QStringLiteral("Нужно выбрать карту!"));
        return;
    }
    const std::optional<catalogue::CardLocation> where = catalogue::locate(card);
    if (!where)
        return; // the list holds the 78 cards and nothing else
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
