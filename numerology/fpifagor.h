#pragma once

#include "numerology/pythagoras.h"

#include <QDialog>

#include <memory>

namespace Ui {
class Tfpifagor;
}
class QLineEdit;

// The Pythagorean square of a birth date: how often each digit 1..9 occurs
// among the date's digits and those of its four working numbers.
class Tfpifagor : public QDialog
{
    Q_OBJECT

public:
    explicit Tfpifagor(QWidget *parent = nullptr);
    ~Tfpifagor() override;

    void BitBtn1Click();
    void BitBtn2Click();

    // What each count of digits means in each cell, shown over the cells.
    const pythagoras::CellMeanings cellMeanings;

private:
    std::unique_ptr<Ui::Tfpifagor> ui;
};
