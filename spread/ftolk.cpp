/*
 * Builds the interpretation window, writes a reading into its view with bold violet headings, and
 * lets the reader copy, save or print that reading. The six built-in text stores are loaded once
 * in the constructor and reached through store(). setReadingSubject and setReading each fill part
 * of m_reading, which copyReading, saveReading and printReading then turn into text, a file or
 * pages through readingdocument. The context menu that createReadingMenu builds is the way to
 * those three actions from the view.
 */
#include "spread/ftolk.h"
#include "ui_ftolk.h"

#include "app/look.h"
#include "app/messages.h"
#include "data/textstore.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Loads a resource text by its short name through textstore::require: "wands" becomes
// ":/texts/wands.txt".
QStringList builtInText(const char *name)
{
    return textstore::require(QStringLiteral(":/texts/%1.txt").arg(QLatin1StringView(name)));
}

} // namespace

Tftolk::Tftolk(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      memoInfo(builtInText("catalogue")), hight(builtInText("hight")), wands(builtInText("wands")),
      swords(builtInText("swords")), pentacles(builtInText("pentacles")), cups(builtInText("cups")),
      ui(std::make_unique<Ui::Tftolk>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("ftolk"));
    // Freezes the window at the size the form gave it, so it cannot be resized.
    setFixedSize(size());
    ui->rinfo->setFont(sfFont(13));
    setPaper(ui->rinfo);
    ui->rinfo->setUndoRedoEnabled(false);
    ui->Image1->setPicture(windowPicture(QStringLiteral(":/images/frame.png")));
    // The frame picture is sent below the other children so it stays behind them.
    ui->Image1->lower();

    ui->rinfo->setAccessibleName(QStringLiteral("Толкование"));
    fitCaptions(this);

    connect(ui->BitBtn1, &QPushButton::clicked, this, &Tftolk::BitBtn1Click);
    connect(ui->rinfo, &QPlainTextEdit::textChanged, this, &Tftolk::memoInfoChange);
    ui->rinfo->setContextMenuPolicy(Qt::CustomContextMenu);
    // The custom policy makes the view emit customContextMenuRequested, so showReadingMenu shows
    // the extended menu in place of the standard one.
    connect(ui->rinfo, &QWidget::customContextMenuRequested, this, &Tftolk::showReadingMenu);
}

Tftolk::~Tftolk() = default;

const QStringList &Tftolk::store(catalogue::Store which) const
{
    using catalogue::Store;
    switch (which) {
    case Store::Wands:
        return wands;
    case Store::Swords:
        return swords;
    case Store::Pentacles:
        return pentacles;
    case Store::Cups:
        return cups;
    case Store::Hight:
        return hight;
    }
    Q_UNREACHABLE();
    return hight;
}

void Tftolk::setReadingSubject(const QString &cardName, const QStringList &questions)
{
    m_reading.cardName = cardName;
    m_reading.questions = questions;
}

void Tftolk::setReading(const QStringList &block, const interpretation::Ticks &ticks)
{
    // Only lines, headings and time of m_reading change here; cardName and questions stay as
    // setReadingSubject last set them.
    pinfo = block;
    QList<qsizetype> headings;
    // assemble fills headings with line indices within view; since the view is joined with one
    // newline per line, each index is also the number of its text block below.
    const QStringList view = interpretation::assemble(pinfo, ticks, &headings);
    m_reading.lines = view;
    m_reading.headings = headings;
    m_reading.time = QDateTime::currentDateTime();
    ui->rinfo->setPlainText(view.join(QLatin1Char('\n')));

    // The headings stand out from the text they open.
    QTextDocument *document = ui->rinfo->document();
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    heading.setForeground(QColor(0x4a, 0x2a, 0x72));
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (qsizetype line : headings) {
        const QTextBlock block = document->findBlockByNumber(int(line));
        cursor.setPosition(block.position());
        // The selection stops one short of the block's length, which counts its closing separator,
        // so only the heading's own characters are formatted.
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        // Merging keeps the view's font and adds only the weight and colour, the same violet that
        // readingdocument::html gives printed headings.
        cursor.mergeCharFormat(heading);
    }
    cursor.endEditBlock();
}

void Tftolk::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The keyboard goes to the reading, so Page Down scrolls it at once.
    ui->rinfo->setFocus(Qt::OtherFocusReason);
}

QPlainTextEdit *Tftolk::rinfo() const
{
    return ui->rinfo;
}

QMenu *Tftolk::createReadingMenu()
{
    // The caller owns the returned menu; the three reading actions are parented to it and go with
    // it.
    QMenu *menu = ui->rinfo->createStandardContextMenu();
    // Qt's own first action is the insertion point, so the reading actions and a separator come
    // above every standard command; on a menu with no actions value(0) is null and they are
    // appended.
    QAction *first = menu->actions().value(0);
    auto *copy = new QAction(QStringLiteral("Копировать толкование"), menu);
    auto *save = new QAction(QStringLiteral("Сохранить толкование…"), menu);
    auto *print = new QAction(QStringLiteral("Печать…"), menu);
    copy->setObjectName(QStringLiteral("copyReading"));
    save->setObjectName(QStringLiteral("saveReading"));
    print->setObjectName(QStringLiteral("printReading"));
    // With no reading yet there is nothing to keep, so all three actions are disabled.
    const bool empty = m_reading.lines.isEmpty();
    for (QAction *action : {copy, save, print})
        action->setEnabled(!empty);
    connect(copy, &QAction::triggered, this, &Tftolk::copyReading);
    connect(save, &QAction::triggered, this, &Tftolk::saveReadingAs);
    connect(print, &QAction::triggered, this, &Tftolk::printReading);
    menu->insertActions(first, {copy, save, print});
    menu->insertSeparator(first);
    return menu;
}

void Tftolk::showReadingMenu(const QPoint &position)
{
    // The menu is deleted once exec returns, taking its actions and their connections with it.
    std::unique_ptr<QMenu> menu(createReadingMenu());
    // The position arrives in viewport coordinates, hence the mapping to the screen.
    menu->exec(ui->rinfo->viewport()->mapToGlobal(position));
}

void Tftolk::copyReading()
{
    QGuiApplication::clipboard()->setText(readingdocument::plainText(m_reading));
}

namespace {

// The reading laid out on A4 pages, as the view styles it.
void printDocument(const readingdocument::Reading &reading, QPagedPaintDevice *device)
{
    // The document is laid out from readingdocument::html with the view's font; the page is set to
    // A4 with 20 mm margins before printing.
    QTextDocument document;
    document.setDefaultFont(sfFont(13));
    document.setHtml(readingdocument::html(reading));
    device->setPageSize(QPageSize(QPageSize::A4));
    device->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    document.print(device);
}

} // namespace

bool Tftolk::saveReading(const QString &path, QString *error)
{
    // QSaveFile writes into a temporary file and replaces path only on commit, so a failed write
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // The format follows the extension alone, in any letter case: "Reading.PDF" becomes a PDF, any
    // other name gets UTF-8 text.
    if (path.endsWith(QLatin1StringView(".pdf"), Qt::CaseInsensitive)) {
        QPdfWriter writer(&file);
        writer.setTitle(m_reading.cardName);
        writer.setCreator(QStringLiteral("Велимора"));
        printDocument(m_reading, &writer);
    } else {
        file.write(readingdocument::plainText(m_reading).toUtf8());
    }
    // commit can still fail after a good write, for example when the temporary file cannot replace
    // the target; its reason then goes to error.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

void Tftolk::saveReadingAs()
{
    const QString text = QStringLiteral("Текст (*.txt)");
    const QString pdf = QStringLiteral("PDF (*.pdf)");
    // Starts on the text filter; the dialog writes the filter the reader chose back into filter.
    QString filter = text;
    QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить толкование"),
                                     readingdocument::suggestedFileName(m_reading) + QStringLiteral(".txt"),
                                     text + QStringLiteral(";;") + pdf, &filter);
    if (path.isEmpty())
        return; // the reader changed their mind
    // A suffix is added only when the name has neither: "reading" under the PDF filter becomes
    // "reading.pdf", but "reading.txt" stays text even under the PDF filter, as saveReading goes
    // by the name.
    const QString suffix = filter == pdf ? QStringLiteral(".pdf") : QStringLiteral(".txt");
    if (!path.endsWith(QLatin1StringView(".txt"), Qt::CaseInsensitive) &&
        !path.endsWith(QLatin1StringView(".pdf"), Qt::CaseInsensitive))
        path += suffix;
    QString error;
    if (!saveReading(path, &error))
        messages::reportError(
            this, QStringLiteral("Не удалось сохранить толкование в файл «%1»: %2").arg(path, error));
}

void Tftolk::printReading()
{
    QPrinter printer;
    printer.setDocName(m_reading.cardName);
    QPrintDialog dialog(&printer, this);
    // Pages go to the printer only when the dialog is accepted; cancelling prints nothing.
    if (dialog.exec() == QDialog::Accepted)
        printDocument(m_reading, &printer);
}

void Tftolk::BitBtn1Click()
{
    // reject closes the dialog with a Rejected result.
    reject();
}

void Tftolk::memoInfoChange() {}
