/*
 * Runs the Pythagorean square dialog. The constructor reads the cell meanings, fills the
 * explanation memo and picture and names the controls. BitBtn2Click splits the entered date,
 * computes the square, writes each digit's count into its cell with a tooltip of the digits and
 * their meaning, and puts the working-number steps on BitBtn2's tooltip; BitBtn1Click rejects the
 * dialog.
 */
#include "numerology/fpifagor.h"
#include "ui_fpifagor.h"

#include "app/look.h"
#include "data/textstore.h"

#include <stdexcept>

namespace {

pythagoras::CellMeanings builtInCellMeanings()
{
    const QString path = QStringLiteral(":/texts/square_cells.txt");
    pythagoras::CellMeanings meanings = pythagoras::readCellMeanings(textstore::require(path));
    if (!meanings.isValid())
        throw std::runtime_error(QStringLiteral("Встроенный текст %1 повреждён.").arg(path).toStdString());
    return meanings;
}

} // namespace

Tfpifagor::Tfpifagor(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      cellMeanings(builtInCellMeanings()), ui(std::make_unique<Ui::Tfpifagor>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("fpifagor"));
    // Fixed at the size the form has after setupUi.
    setFixedSize(size());
    ui->Memo1->setPlainText(textstore::require(QStringLiteral(":/texts/square.txt")).join(QLatin1Char('\n')));
    ui->Image1->setPicture(windowPicture(QStringLiteral(":/images/square.jpg")));

    ui->SpinEdit1->setAccessibleName(QStringLiteral("День"));
    ui->SpinEdit2->setAccessibleName(QStringLiteral("Месяц"));
    ui->SpinEdit3->setAccessibleName(QStringLiteral("Год"));
    QLineEdit *const cells[] = {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5,
                                ui->Edit6, ui->Edit7, ui->Edit8, ui->Edit9};
    // Index k − 1 holds the box of cell k, the same order used when the square is written.
    for (int k = 1; k <= 9; ++k)
        cells[k - 1]->setAccessibleName(QStringLiteral("Ячейка %1").arg(k));
    ui->Memo1->setAccessibleName(QStringLiteral("Пояснение к квадрату"));
    ui->Image1->setAccessibleName(QStringLiteral("Иллюстрация"));
    fitCaptions(this);

    connect(ui->BitBtn1, &QPushButton::clicked, this, &Tfpifagor::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &Tfpifagor::BitBtn2Click);
}

Tfpifagor::~Tfpifagor() = default;

void Tfpifagor::BitBtn1Click()
{
    reject();
}

void Tfpifagor::BitBtn2Click()
{
    const std::optional<datedigits::Digits> date =
        datedigits::split(ui->SpinEdit1->value(), ui->SpinEdit2->value(), ui->SpinEdit3->value());
    if (!date)
        return; // the spin edits hold nothing else
    const pythagoras::Square square = pythagoras::compute(*date);
    QLineEdit *const cells[] = {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5,
                                ui->Edit6, ui->Edit7, ui->Edit8, ui->Edit9};
    for (int digit = 1; digit <= 9; ++digit) {
        const int count = square.counts[digit];
        // The cell shows the count as a number, 3 for three ones, while its tooltip writes them
        // out as 111.
        cells[digit - 1]->setText(QString::number(count));
        // The digits as a reader writes them and what they mean here; as a
        // paragraph, so that the tooltip wraps instead of running off the
        // screen. Screen readers get the plain text.
        const QString meaning =
            QStringLiteral("%1 \u2014 %2")
                .arg(pythagoras::asWritten(digit, count), cellMeanings.meaning(digit, count));
        // Escaped because the meaning goes inside a paragraph tag, where a < in the text would be
        // read as markup.
        cells[digit - 1]->setToolTip(QStringLiteral("<p>%1</p>").arg(meaning.toHtmlEscaped()));
        cells[digit - 1]->setAccessibleDescription(meaning);
    }
    // Rewritten on each computed date, so it describes the last date computed.
    ui->BitBtn2->setToolTip(QStringLiteral("Рабочие числа:\n") +
                            pythagoras::workingSteps(*date).join(QLatin1Char('\n')));
}
