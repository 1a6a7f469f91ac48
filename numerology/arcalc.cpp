#include "numerology/arcalc.h"
#include "ui_arcalc.h"

TArCalc::TArCalc(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TArCalc>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("ArCalc"));
    setFixedSize(size());
    connect(ui->BitBtn2, &QPushButton::clicked, this, &TArCalc::BitBtn2Click);
}

TArCalc::~TArCalc() = default;

void TArCalc::BitBtn2Click()
{
    reject();
}
