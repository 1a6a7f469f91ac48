#pragma once

#include "data/catalogue.h"
#include "spread/interpretation.h"

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class Tftolk;
}
class QPlainTextEdit;

// The interpretation window. It also holds the built-in card catalogue and
// the five interpretation stores, read once when the window is built, and
// the two working lists of the last reading: the extracted block (pinfo)
// and the view (rinfo).
class Tftolk : public QDialog
{
    Q_OBJECT

public:
    explicit Tftolk(QWidget *parent = nullptr);
    ~Tftolk() override;

    const QStringList memoInfo;
    const QStringList hight;
    const QStringList wands;
    const QStringList swords;
    const QStringList pentacles;
    const QStringList cups;
    QStringList pinfo;

    const QStringList &store(catalogue::Store which) const;

    // Keeps the extracted block in pinfo and writes the view from it.
    void setReading(const QStringList &block, const interpretation::Ticks &ticks);

    // The interpretation view.
    QPlainTextEdit *rinfo() const;

    void BitBtn1Click();
    void memoInfoChange();

private:
    std::unique_ptr<Ui::Tftolk> ui;
};
