#include "spread/ftolk.h"
#include "ui_ftolk.h"

#include "app/look.h"
#include "data/textstore.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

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
    setFixedSize(size());
    ui->rinfo->setFont(sfFont(13));
    setPaper(ui->rinfo);
    ui->rinfo->setUndoRedoEnabled(false);
    ui->Image1->setPicture(QImage(QStringLiteral(":/images/frame.png")));
    ui->Image1->lower();

    connect(ui->BitBtn1, &QPushButton::clicked, this, &Tftolk::BitBtn1Click);
    connect(ui->rinfo, &QPlainTextEdit::textChanged, this, &Tftolk::memoInfoChange);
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

void Tftolk::setReading(const QStringList &block, const interpretation::Ticks &ticks)
{
    pinfo = block;
    QList<qsizetype> headings;
    const QStringList view = interpretation::assemble(pinfo, ticks, &headings);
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
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(heading);
    }
    cursor.endEditBlock();
}

QPlainTextEdit *Tftolk::rinfo() const
{
    return ui->rinfo;
}

void Tftolk::BitBtn1Click()
{
    reject();
}

void Tftolk::memoInfoChange() {}
