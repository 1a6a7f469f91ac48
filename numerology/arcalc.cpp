#include "numerology/arcalc.h"
#include "ui_arcalc.h"

#include "app/look.h"
#include "data/textstore.h"

#include <QResource>

#include <stdexcept>

namespace {

// The picture list is built into the program uncompressed, so its pixels
// are read where they lie; a picture is copied out only when it is shown.
arcanum::PictureBlock builtInPictures()
{
    const QString path = QStringLiteral(":/images/arcana.li");
    const QResource resource(path);
    arcanum::PictureBlock block;
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        block = arcanum::readPictureBlock(
            QByteArrayView(reinterpret_cast<const char *>(resource.data()), resource.size()));
    if (block.count != arcanum::kArcanaCount)
        throw std::runtime_error(QStringLiteral("Встроенный список картинок %1 отсутствует или повреждён.")
                                     .arg(path)
                                     .toStdString());
    return block;
}

} // namespace

TArCalc::TArCalc(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      SAINFO(textstore::require(QStringLiteral(":/texts/arcana.txt"))), ImageList1(builtInPictures()),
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

    ui->SDay->setAccessibleName(QStringLiteral("День"));
    ui->SMonth->setAccessibleName(QStringLiteral("Месяц"));
    ui->SYear->setAccessibleName(QStringLiteral("Год"));
    ui->Memo1->setAccessibleName(QStringLiteral("Описание аркана"));
    ui->Image1->setAccessibleName(QStringLiteral("Картинка аркана"));
    fitCaptions(this);

    connect(ui->BitBtn1, &QPushButton::clicked, this, &TArCalc::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &TArCalc::BitBtn2Click);
}

TArCalc::~TArCalc() = default;

QImage TArCalc::picture(int index) const
{
    if (index < 0 || index >= ImageList1.count)
        return {};
    // Rows of a 32-bit image are whole numbers, so the pixels lie end to end.
    QImage image(ImageList1.width, ImageList1.height, QImage::Format_ARGB32);
    if (image.isNull() || image.bytesPerLine() != qsizetype(ImageList1.width) * 4 ||
        !arcanum::copyPicture(ImageList1, index, reinterpret_cast<quint32 *>(image.bits())))
        return {};
    return image;
}

void TArCalc::BitBtn1Click()
{
    // A date that cannot be read has no arcanum: both stay empty.
    const std::optional<datedigits::Digits> date =
        datedigits::split(ui->SDay->value(), ui->SMonth->value(), ui->SYear->value());
    const int number = date ? arcanum::arcanumNumber(*date) : 0;

    ui->Memo1->clear();
    ui->Image1->clear();
    ui->Image1->setToolTip(QString());
    ui->Image1->setAccessibleDescription(QString());
    if (number < 1 || number > arcanum::kArcanaCount)
        return;
    ui->Memo1->setPlainText(SAINFO.value(number - 1));
    // Picture 7 shows Justice and picture 10 Strength, the arcana that texts
    // 8 and 11 describe: the date counts in the older order, Justice VIII and
    // Strength XI, while the card list puts Strength at 8.
    ui->Image1->setPicture(picture(number - 1));
    // The picture tells how its number was reached.
    const QString steps =
        arcanum::explanation(ui->SDay->value(), ui->SMonth->value(), ui->SYear->value(), *date);
    ui->Image1->setToolTip(steps);
    ui->Image1->setAccessibleDescription(steps);
}

void TArCalc::BitBtn2Click()
{
    reject();
}
