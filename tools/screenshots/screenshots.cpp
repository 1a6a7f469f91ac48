// Writes a picture of each window, as the user sees it after a typical
// step, into the folder given as the first argument (docs/screenshots).
#include "app/application.h"
#include "app/mainform.h"
#include "app/windows.h"
#include "data/catalogue.h"
#include "numerology/arcalc.h"
#include "numerology/fpifagor.h"
#include "spread/fr1.h"
#include "spread/ftolk.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSpinBox>
#include <QToolTip>

namespace {

// The widget as currently rendered; the image format follows the file's extension.
void save(QWidget *window, const QString &folder, const char *name)
{
    window->grab().save(QDir(folder).filePath(QLatin1StringView(name)));
}

// The button is found by its objectName among the window's descendants.
void click(QWidget *window, const char *button)
{
    window->findChild<QAbstractButton *>(QLatin1StringView(button))->click();
}

// The three spin boxes are found by objectName and set to day, month and year.
void setDate(QWidget *window, const char *day, const char *month, const char *year, int d, int m, int y)
{
    window->findChild<QSpinBox *>(QLatin1StringView(day))->setValue(d);
    window->findChild<QSpinBox *>(QLatin1StringView(month))->setValue(m);
    window->findChild<QSpinBox *>(QLatin1StringView(year))->setValue(y);
}

// A window with a pop-up (menu, tooltip) drawn over it where it opened.
void saveWithPopup(QWidget *window, QWidget *popup, QPoint at, const QString &folder, const char *name)
{
    // A pop-up is a separate top-level window that window->grab() does not include, so it is
    // grabbed on its own and painted at a point given in the window's coordinates.
    QPixmap picture = window->grab();
    QPainter painter(&picture);
    painter.drawPixmap(at, popup->grab());
    painter.end();
    picture.save(QDir(folder).filePath(QLatin1StringView(name)));
}

} // namespace

int main(int argc, char *argv[])
{
    VelimoraApplication app(argc, argv);
    // Without an argument the pictures go into the current directory.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    windows::create();

    MainForm->resize(960, 560);
    MainForm->show();
    // Lets pending layout and paint events run so that the grab shows the finished window.
    QCoreApplication::processEvents();
    save(MainForm, folder, "main.png");

    FR1->show();
    FR1->findChild<QLineEdit *>(QStringLiteral("Edit1"))
        ->setText(QStringLiteral("Что ждёт меня в новом году?"));
    // Index 17 is also the card located below, and its item text becomes the reading's subject.
    FR1->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(17);
    for (const char *box : {"CheckBox1", "CheckBox3", "CheckBox5", "CheckBox8"})
        FR1->findChild<QCheckBox *>(QLatin1StringView(box))->setChecked(true);
    QCoreApplication::processEvents();
    save(FR1, folder, "spread.png");

    // Card 17's block is cut from its store between its opening and closing markers and shown with
    // eight flags.
    const catalogue::CardLocation star = *catalogue::locate(17);
    ftolk->setReading(
        interpretation::extractBlock(ftolk->store(star.store), star.openingMarker, star.closingMarker),
        {true, false, true, false, true, false, false, true});
    ftolk->show();
    QCoreApplication::processEvents();
    save(ftolk, folder, "interpretation.png");
    {
        ftolk->setReadingSubject(FR1->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->itemText(17),
                                 {QString(), QStringLiteral("Что ждёт меня в новом году?")});
        // The menu is grabbed without being shown; adjustSize gives it its size, and the
        // unique_ptr deletes it at the end of the block.
        std::unique_ptr<QMenu> menu(ftolk->createReadingMenu());
        menu->adjustSize();
        saveWithPopup(ftolk, menu.get(), QPoint(150, 120), folder, "reading_menu.png");
    }
    FR1->hide();
    ftolk->hide();

    ArCalc->show();
    setDate(ArCalc, "SDay", "SMonth", "SYear", 15, 3, 1985);
    click(ArCalc, "BitBtn1");
    QCoreApplication::processEvents();
    save(ArCalc, folder, "arcanum.png");
    ArCalc->hide();

    fpifagor->show();
    setDate(fpifagor, "SpinEdit1", "SpinEdit2", "SpinEdit3", 15, 3, 1985);
    // The button is clicked only if it is found.
    if (auto *calculate = fpifagor->findChild<QAbstractButton *>(QStringLiteral("BitBtn2")))
        calculate->click();
    QCoreApplication::processEvents();
    save(fpifagor, folder, "square.png");
    if (auto *cell = fpifagor->findChild<QLineEdit *>(QStringLiteral("Edit3"))) {
        // The tooltip opens just below the cell's left edge, given in global coordinates.
        QToolTip::showText(cell->mapToGlobal(QPoint(8, cell->height())), cell->toolTip(), cell);
        QCoreApplication::processEvents();
        // The visible tooltip is found among the top-level widgets by the Qt class name QTipLabel
        // and painted at the same point mapped into fpifagor's coordinates.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->inherits("QTipLabel") && top->isVisible())
                saveWithPopup(fpifagor, top, cell->mapTo(fpifagor, QPoint(8, cell->height())), folder,
                              "square_tooltip.png");
        }
        QToolTip::hideText();
    }
    fpifagor->hide();

    // The global windows created at the start are torn down before the program exits.
    windows::destroy();
    return 0;
}
