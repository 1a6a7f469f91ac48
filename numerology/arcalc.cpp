#include "numerology/arcalc.h"
#include "ui_arcalc.h"

#include "app/look.h"
#include "data/textstore.h"

#include <QResource>

#include <stdexcept>

namespace {

// The picture list is built into the program uncompressed, so its pixels
// are used where they lie, without copying or decoding.
arcanum::PictureBlock builtInPictures()
{
    const QResource block(QStringLiteral(":/images/arcana.li"));
    if (!block.isValid() || block.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return arcanum::readPictureBlock(
        QByteArrayView(reinterpret_cast<const char *>(block.data()), block.size()));
}

} // namespace

TArCalc::TArCalc(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      SAINFO(textstore::load(QStringLiteral(":/texts/arcana.txt"))),
      ImageList1(builtInPictures()),
      ui(std::make_unique<Ui::TArCalc>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("ArCalc"));
    setFixedSize(size());
    setFont(sfFont(13));
    for (QSpinBox *spin : {ui->SDay, ui->SMonth, ui->SYear})
        spin->setFont(sfFont(16));
    // The card stands on a night-blue panel, like the toolbar.
    setNightBackground(ui->Panel1);
    setPaper(ui->Memo1);

    connect(ui->BitBtn1, &QPushButton::clicked, this, &TArCalc::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &TArCalc::BitBtn2Click);
}

TArCalc::~TArCalc() = default;

QImage TArCalc::picture(int index) const
{
    if (!ImageList1.isValid() || index < 0 || index >= ImageList1.count)
        return {};
    // Blue, green, red, alpha in memory is ARGB32 on a little-endian machine.
    QImage image(ImageList1.pixels + index * ImageList1.pictureBytes(), ImageList1.width, ImageList1.height,
                 ImageList1.width * 4, QImage::Format_ARGB32);
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    image = image.rgbSwapped().convertToFormat(QImage::Format_ARGB32);
#endif
    return image;
}

void TArCalc::readDate(int &day, int &month, int &year) const
{
    day = ui->SDay->value();
    month = ui->SMonth->value();
    year = ui->SYear->value();
}

void TArCalc::BitBtn1Click()
{
    int number = 0;
    try {
        int day = 0, month = 0, year = 0;
        readDate(day, month, year);
        number = arcanum::arcanumNumber(day, month, year);
    } catch (const std::exception &) {
        number = 0; // a date that cannot be read has no arcanum
    }

    ui->Memo1->clear();
    ui->Image1->clear();
    if (number < 1 || number > arcanum::kArcanaCount)
        return;
    ui->Memo1->setPlainText(SAINFO.value(number - 1));
    ui->Image1->setPicture(picture(number - 1));
}

void TArCalc::BitBtn2Click()
{
    reject();
}
