#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TArCalc;
}

// The birth-date arcanum: from a day, month and year, the number of a major
// arcanum with its description and picture.
class TArCalc : public QDialog
{
    Q_OBJECT

public:
    explicit TArCalc(QWidget *parent = nullptr);
    ~TArCalc() override;

    void BitBtn2Click();

private:
    std::unique_ptr<Ui::TArCalc> ui;
};
