#pragma once

#include "numerology/arcanum.h"

#include <QDialog>
#include <QImage>
#include <QStringList>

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

    // SAINFO[n - 1] describes arcanum n (1..22).
    const QStringList SAINFO;
    // Picture i shows arcanum i + 1; the last one, the Fool.
    const arcanum::PictureBlock ImageList1;

    // A copy of picture i of the list, or a null image outside it.
    QImage picture(int index) const;

    void BitBtn1Click();
    void BitBtn2Click();

private:
    std::unique_ptr<Ui::TArCalc> ui;
};
