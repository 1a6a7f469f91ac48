#include "numerology/fpifagor.h"
#include "ui_fpifagor.h"

Tfpifagor::Tfpifagor(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::Tfpifagor>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("fpifagor"));
    setFixedSize(size());
    connect(ui->BitBtn1, &QPushButton::clicked, this, &Tfpifagor::BitBtn1Click);
}

Tfpifagor::~Tfpifagor() = default;

void Tfpifagor::BitBtn1Click()
{
    reject();
}
