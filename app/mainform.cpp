#include "app/mainform.h"
#include "ui_mainform.h"

#include "app/look.h"
#include "app/messages.h"
#include "app/windows.h"
#include "numerology/arcalc.h"
#include "numerology/fpifagor.h"
#include "spread/fr1.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QStyle>

namespace {

constexpr QSize kRestoredSize(611, 405);

// The background is a 3840 × 2160 photograph; it is decoded once, no larger
// than the screen needs, and the box keeps a copy scaled to its size.
QImage backgroundPicture()
{
    QImageReader reader(QStringLiteral(":/images/background.jpg"));
    const QSize source = reader.size();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize needed = screen->geometry().size() * screen->devicePixelRatio();
        if (source.isValid() && needed.width() < source.width() && needed.height() < source.height())
            reader.setScaledSize(needed);
    }
    return reader.read();
}

// Made from the file name, not from a loaded QPixmap, so that Qt's @2x lookup
// applies: on a screen at 200 % the icon also holds ":/images/NAME@2x.bmp"
// (128 × 128) and draws that one in the 64 × 64 button.
QIcon toolbarPicture(const char *name)
{
    return QIcon(QStringLiteral(":/images/%1.bmp").arg(QLatin1StringView(name)));
}

} // namespace

TMainForm::TMainForm(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::TMainForm>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("MainForm"));

    // A night-blue strip under the menu, like the sky of the pictures.
    setNightBackground(ui->Panel1);

    QAction *separator = ui->MenuItem1->insertSeparator(ui->MenuItem3);
    separator->setObjectName(QStringLiteral("N1"));

    ui->SpeedButton1->setIcon(toolbarPicture("toolbar_arcanum"));
    ui->SpeedButton2->setIcon(toolbarPicture("toolbar_spread"));
    ui->SpeedButton3->setIcon(toolbarPicture("toolbar_square"));
    ui->Image1->setPicture(backgroundPicture());

    // Each toolbar button says which command it gives.
    const QPair<QToolButton *, QAction *> commands[] = {{ui->SpeedButton1, ui->MenuItem5},
                                                        {ui->SpeedButton2, ui->MenuItem7},
                                                        {ui->SpeedButton3, ui->MenuItem8}};
    for (const auto &[button, command] : commands) {
        button->setToolTip(command->text());
        button->setAccessibleName(command->text());
    }
    ui->Image1->setAccessibleName(QStringLiteral("Фон"));

    connect(ui->MenuItem1, &QMenu::aboutToShow, this, &TMainForm::MenuItem1Click);
    connect(ui->MenuItem2, &QAction::triggered, this, &TMainForm::MenuItem2Click);
    connect(ui->MenuItem3, &QAction::triggered, this, &TMainForm::MenuItem3Click);
    connect(ui->MenuItem5, &QAction::triggered, this, &TMainForm::MenuItem5Click);
    connect(ui->MenuItem7, &QAction::triggered, this, &TMainForm::MenuItem7Click);
    connect(ui->MenuItem8, &QAction::triggered, this, &TMainForm::MenuItem8Click);
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TMainForm::SpeedButton1Click);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TMainForm::SpeedButton2Click);
    connect(ui->SpeedButton3, &QToolButton::clicked, this, &TMainForm::SpeedButton3Click);
}

TMainForm::~TMainForm() = default;

void TMainForm::showAtStart()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(), kRestoredSize);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, kRestoredSize, area));
    showMaximized();
}

void TMainForm::MenuItem1Click() {}

void TMainForm::MenuItem2Click()
{
    messages::inform(this, QStringLiteral("© 2026 Велимора. Код — MIT, тексты и картинки — CC BY-SA 4.0."));
}

void TMainForm::MenuItem3Click()
{
    close();
}

void TMainForm::MenuItem5Click()
{
    ArCalc->exec();
}

void TMainForm::MenuItem7Click()
{
    FR1->exec();
}

void TMainForm::MenuItem8Click()
{
    fpifagor->exec();
}

void TMainForm::SpeedButton1Click()
{
    MenuItem5Click();
}

void TMainForm::SpeedButton2Click()
{
    MenuItem7Click();
}

void TMainForm::SpeedButton3Click()
{
    MenuItem8Click();
}
