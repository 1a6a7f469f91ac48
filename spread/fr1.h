#pragma once

#include "spread/interpretation.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <memory>

namespace Ui {
class TFR1;
}
class QCheckBox;
class QCompleter;
class QModelIndex;
class QStringListModel;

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

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cardTextEdited();
    void unselectEditedCard();
    // Offers the cards the typed text names, best first.
    void offerTypedCards();
    QStringList cardNames() const;
    // Selects the card the typed text names, if it names exactly one.
    void selectTypedCard();
    void offeredCardChosen(const QModelIndex &index);

    std::unique_ptr<Ui::TFR1> ui;
    QCompleter *m_completer = nullptr;
    QStringListModel *m_offered = nullptr;
    QList<int> m_offeredCards; // card numbers of the offered names, best first
};
