#pragma once

#include "data/catalogue.h"
#include "spread/interpretation.h"
#include "spread/readingdocument.h"

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class Tftolk;
}
class QMenu;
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

    // What the next reading is of: the card's name and the questions asked.
    void setReadingSubject(const QString &cardName, const QStringList &questions);

    // The last reading as a document to keep.
    const readingdocument::Reading &reading() const { return m_reading; }

    // The view's context menu: keeping the reading above Qt's own commands.
    QMenu *createReadingMenu();
    void copyReading();
    void saveReadingAs();
    // Writes the reading as plain UTF-8 text, or as a PDF when the name ends
    // in ".pdf"; the file is replaced only once the new one is complete.
    // False, with the reason, when it cannot be written.
    bool saveReading(const QString &path, QString *error = nullptr);
    void printReading();

    // The interpretation view.
    QPlainTextEdit *rinfo() const;

    void BitBtn1Click();
    void memoInfoChange();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showReadingMenu(const QPoint &position);

    std::unique_ptr<Ui::Tftolk> ui;
    readingdocument::Reading m_reading;
};
