#pragma once

#include "spread/interpretation.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TFR1;
}
class QCheckBox;

// The one-card spread: questions for the user's own reference, the card
// that was drawn and the aspects wanted.
class TFR1 : public QDialog
{
    Q_OBJECT

public:
    explicit TFR1(QWidget *parent = nullptr);
    ~TFR1() override;

    void BitBtn1Click();
    void BitBtn2Click();
    void FormShow();

    // The card number of the selected item, -1 when none is selected.
    int selectedCard() const;
    interpretation::Ticks ticks() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void cardTextEdited();

    std::unique_ptr<Ui::TFR1> ui;
};
