/*
 * Checks the main window and the working windows it opens, all created once by createWindows and
 * reached through global pointers and object names. The tests cover the application's identity and
 * translations, each window's class, caption and fixed size, and the menu and toolbar layout down
 * to pixels. They also check the layout after start-up, how the modal windows open and close, the
 * about box and error report, and that closing the main window ends the event loop. After every
 * test, cleanup makes sure no modal window was left open. closeEndsTheProgram is the last slot and
 * the only one that runs QApplication::exec itself.
 */
#include "testsupport.h"

#include "app/application.h"
#include "app/mainform.h"
#include "app/windows.h"
#include "numerology/arcalc.h"
#include "numerology/fpifagor.h"
#include "spread/fr1.h"
#include "spread/ftolk.h"

#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <stdexcept>

class TestMainForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void identity();
    void windows_data();
    void windows();
    void menuBar();
    void toolbar();
    void restoredLayout();
    void opensWorkingWindow_data();
    void opensWorkingWindow();
    void escapeClosesWorkingWindow_data();
    void escapeClosesWorkingWindow();
    void helpMenuOnlyOpens();
    void aboutBox();
    void escapedErrorIsReported();
    void closeEndsTheProgram_data();
    void closeEndsTheProgram();
    void cleanup();
};

void TestMainForm::initTestCase()
{
    testsupport::createWindows();
}

// This runs after every test function and every data row; a modal window left open would block the
// tests that follow.
void TestMainForm::cleanup()
{
    QVERIFY2(!QApplication::activeModalWidget(), "a modal window was left open");
}

void TestMainForm::identity()
{
    // An ASCII name for the desktop's window class; the title the user sees
    // in message boxes stays "ВЕЛИМОРА" (see aboutBox).
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("velimora"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("ru.velimora.Velimora"));
    // The version string is compared exactly, so changing the version means changing this line.
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.0.0.42"));
    QVERIFY(QApplication::windowIcon().availableSizes().contains(QSize(128, 128)));
    // Qt's own texts (standard buttons, the text boxes' context menus) speak Russian.
    QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QStringLiteral("&Копировать"));
    QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "Select All"), QStringLiteral("Выделить всё"));
}

void TestMainForm::windows_data()
{
    QTest::addColumn<QWidget *>("window");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    // Each row's tag is also the window's expected object name, which is checked against
    // QTest::currentDataTag().
    QTest::newRow("MainForm") << static_cast<QWidget *>(MainForm) << "TMainForm"
                              << "Велимора" << QSize(611, 405);
    QTest::newRow("ArCalc") << static_cast<QWidget *>(ArCalc) << "TArCalc"
                            << "Расчет аркана по дате рождения" << QSize(845, 475);
    QTest::newRow("FR1") << static_cast<QWidget *>(FR1) << "TFR1"
                         << "Классический расклад (одна карта)" << QSize(953, 571);
    QTest::newRow("ftolk") << static_cast<QWidget *>(ftolk) << "Tftolk"
                           << "Толкование" << QSize(584, 569);
    QTest::newRow("fpifagor") << static_cast<QWidget *>(fpifagor) << "Tfpifagor"
                              << "Квадрат Пифагора" << QSize(567, 417);
}

void TestMainForm::windows()
{
    QFETCH(QWidget *, window);
    QFETCH(QString, className);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QVERIFY(window);
    QCOMPARE(window->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    // This is the class name the meta-object records, for example "TMainForm", not the object
    // name.
    QCOMPARE(QString::fromLatin1(window->metaObject()->className()), className);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), size);
    QVERIFY(!window->isVisible());
    // Only the main window can be resized; every working window has its minimum and maximum both
    // equal to its size.
    if (window != MainForm) {
        QCOMPARE(window->minimumSize(), size); // fixed border
        QCOMPARE(window->maximumSize(), size);
    }
}

void TestMainForm::menuBar()
{
    auto *bar = MainForm->findChild<QMenuBar *>(QStringLiteral("MainMenu1"));
    QVERIFY(bar);
    QStringList layout;
    for (QAction *top : bar->actions()) {
        // Each top-level entry becomes "menu name:title" followed by "|item name:text" per item,
        // with a separator written as "-".
        QString entry = top->menu()->objectName() + QLatin1Char(':') + top->text();
        for (QAction *item : top->menu()->actions()) {
            entry += QLatin1Char('|') + item->objectName() + QLatin1Char(':') +
                     (item->isSeparator() ? QStringLiteral("-") : item->text());
            // No menu item may carry a keyboard shortcut.
            QVERIFY(item->shortcut().isEmpty());
        }
        layout << entry;
    }
    QCOMPARE(layout, (QStringList{
                         "MenuItem4:Расчеты|MenuItem5:Ваш аркан по дате рождения|MenuItem8:Квадрат Пифагора",
                         "MenuItem6:Расклады|MenuItem7:Классический расклад (одна карта)",
                         "MenuItem1:Справка|MenuItem2:О программе|N1:-|MenuItem3:Закрыть",
                     }));
}

void TestMainForm::toolbar()
{
    // The 64-px buttons are 70 px apart, starting at x 2, and all lie at y 2 inside Panel1.
    const int lefts[] = {2, 72, 142};
    // Each button's tooltip and accessible name say its command's caption.
    const char *const commands[] = {"MenuItem5", "MenuItem7", "MenuItem8"};
    for (int i = 0; i < 3; ++i) {
        auto *button = MainForm->findChild<QToolButton *>(QStringLiteral("SpeedButton%1").arg(i + 1));
        QVERIFY(button);
        QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("Panel1"));
        QCOMPARE(button->geometry(), QRect(lefts[i], 2, 64, 64));
        QVERIFY(button->text().isEmpty());
        const QString caption = MainForm->findChild<QAction *>(QLatin1StringView(commands[i]))->text();
        QVERIFY(!caption.isEmpty());
        QCOMPARE(button->toolTip(), caption);
        QCOMPARE(button->accessibleName(), caption);
        QVERIFY(!button->isCheckable());
        const QPixmap picture = button->icon().pixmap(64, 64);
        QCOMPARE(picture.size(), QSize(64, 64));
        QVERIFY2(picture.hasAlphaChannel(), "the surround of a toolbar picture is transparent");
        // The top-left pixel must be fully transparent, not merely partly so.
        QCOMPARE(picture.toImage().pixelColor(0, 0).alpha(), 0);
        // The button draws its picture at its own size: every opaque pixel of
        // the bitmap shows unchanged, none of them resampled to a smaller box.
        const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage drawn = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), QSize(64, 64));
        int opaque = 0;
        int changed = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // Only fully opaque pixels are compared, because partly transparent ones blend
                // with the button's background in the grab.
                if (qAlpha(drawn.pixel(x, y)) < 255)
                    continue;
                ++opaque;
                if (shown.pixel(x, y) != drawn.pixel(x, y))
                    ++changed;
            }
        }
        // More than 1000 opaque pixels are required, so the unchanged-pixel check always has
        // something to compare.
        QVERIFY(opaque > 1000);
        QVERIFY2(changed == 0,
                 qPrintable(QStringLiteral("%1 of %2 opaque pixels changed").arg(changed).arg(opaque)));
    }
}

void TestMainForm::restoredLayout()
{
    // showAtStart must open the main window maximised; showNormal then has to give back the 611 x
    // 405 size.
    MainForm->showAtStart();
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
    QVERIFY(MainForm->isMaximized());
    MainForm->showNormal();
    // QTRY_ macros keep the event loop running until the geometry arrives, since the window system
    // applies it later.
    QTRY_COMPARE(MainForm->size(), QSize(611, 405));
    auto *panel = MainForm->findChild<QWidget *>(QStringLiteral("Panel1"));
    auto *image = MainForm->findChild<QWidget *>(QStringLiteral("Image1"));
    QTRY_COMPARE(panel->geometry(), QRect(0, 0, 611, 68));
    // Panel1 is a 68-px strip at the top, and Image1 fills the rest of the central widget.
    QCOMPARE(image->geometry(), QRect(0, 68, 611, MainForm->centralWidget()->height() - 68));
    MainForm->resize(900, 700);
    QTRY_COMPARE(image->width(), 900);
    // When the window grows, the panel keeps its height while the image takes the new width and
    // the rest of the height.
    QCOMPARE(panel->height(), 68);
    QCOMPARE(image->height(), MainForm->centralWidget()->height() - 68);
}

void TestMainForm::opensWorkingWindow_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QWidget *>("window");
    QTest::newRow("menu: arcanum") << "MenuItem5" << static_cast<QWidget *>(ArCalc);
    QTest::newRow("toolbar: arcanum") << "SpeedButton1" << static_cast<QWidget *>(ArCalc);
    QTest::newRow("menu: spread") << "MenuItem7" << static_cast<QWidget *>(FR1);
    QTest::newRow("toolbar: spread") << "SpeedButton2" << static_cast<QWidget *>(FR1);
    QTest::newRow("menu: square") << "MenuItem8" << static_cast<QWidget *>(fpifagor);
    QTest::newRow("toolbar: square") << "SpeedButton3" << static_cast<QWidget *>(fpifagor);
}

void TestMainForm::opensWorkingWindow()
{
    QFETCH(QString, command);
    QFETCH(QWidget *, window);
    // The name is tried first as a QAction, which is triggered; if no action has that name, the
    // tool button of that name is clicked.
    auto run = [&] {
        if (auto *action = MainForm->findChild<QAction *>(command))
            action->trigger();
        else
            MainForm->findChild<QToolButton *>(command)->click();
    };
    // Twice: the same window object comes back; the second time it is
    // closed with the title bar's close button instead of its own.
    for (int round = 0; round < 2; ++round) {
        QWidget *shown = nullptr;
        const bool opened = testsupport::runModal(run, [&](QWidget *modal) {
            shown = modal;
            QVERIFY(modal->isModal());
            if (round == 0) {
                // In the first round, the window is closed by its own push button with the text
                // "Закрыть".
                const auto buttons = modal->findChildren<QPushButton *>();
                auto close = std::find_if(buttons.cbegin(), buttons.cend(), [](QPushButton *b) {
                    return b->text() == QStringLiteral("Закрыть");
                });
                QVERIFY(close != buttons.cend());
                (*close)->click();
            }
        });
        QVERIFY(opened);
        // Both rounds must show the same global window object named in the row.
        QCOMPARE(shown, window);
        QVERIFY(!window->isVisible());
    }
}

// Escape closes a working window as its title bar's close button does: the
// modal showing ends with the cancel result and the window is hidden.
void TestMainForm::escapeClosesWorkingWindow_data()
{
    QTest::addColumn<QDialog *>("window");
    QTest::newRow("arcanum") << static_cast<QDialog *>(ArCalc);
    QTest::newRow("spread") << static_cast<QDialog *>(FR1);
    QTest::newRow("interpretation") << static_cast<QDialog *>(ftolk);
    QTest::newRow("square") << static_cast<QDialog *>(fpifagor);
}

void TestMainForm::escapeClosesWorkingWindow()
{
    QFETCH(QDialog *, window);
    // result starts at -1, so if exec never returns, the comparison with Rejected fails.
    int result = -1;
    bool stillOpen = false;
    const bool opened = testsupport::runModal([&] { result = window->exec(); },
                                              [&](QWidget *modal) {
                                                  QCOMPARE(modal, static_cast<QWidget *>(window));
                                                  QTest::keyClick(modal, Qt::Key_Escape);
                                                  // This is sampled right after the key press, so the
                                                  // window must hide while the Escape key is being
                                                  // handled.
                                                  stillOpen = modal->isVisible();
                                              });
    QVERIFY(opened);
    QVERIFY(!stillOpen);
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!window->isVisible());
}

void TestMainForm::helpMenuOnlyOpens()
{
    auto *help = MainForm->findChild<QMenu *>(QStringLiteral("MenuItem1"));
    // Emitting aboutToShow stands in for opening the Справка menu, which must neither show a modal
    // window nor open a working window.
    Q_EMIT help->aboutToShow();
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!ArCalc->isVisible() && !FR1->isVisible() && !fpifagor->isVisible());
}

void TestMainForm::aboutBox()
{
    const testsupport::MessageSeen about = testsupport::runMessageBox(
        [] { MainForm->findChild<QAction *>(QStringLiteral("MenuItem2"))->trigger(); });
    QVERIFY(about.shown);
    QCOMPARE(about.title, QStringLiteral("ВЕЛИМОРА"));
    QVERIFY(about.text.contains(QStringLiteral("©")));
    // The text names both the MIT and CC BY-SA 4.0 licences, leaves out "права защищены", and fits
    // on one line with no line break.
    QVERIFY(about.text.contains(QStringLiteral("MIT")) &&
            about.text.contains(QStringLiteral("CC BY-SA 4.0")));
    QVERIFY(!about.text.contains(QStringLiteral("права защищены")));
    QVERIFY(!about.text.contains(QLatin1Char('\n')));
    QCOMPARE(about.icon, QMessageBox::NoIcon);
    // The box has no icon and exactly one button.
    QCOMPARE(about.buttons, 1);
}

void TestMainForm::escapedErrorIsReported()
{
    // A command whose handler fails, run from the event loop as a click is.
    QTimer command;
    command.setSingleShot(true);
    // The lambda throws from inside the event loop, as a failing menu handler would.
    connect(&command, &QTimer::timeout, this, [] { throw std::runtime_error("Ошибка чтения"); });
    const testsupport::MessageSeen error = testsupport::runMessageBox([&] {
        command.start(0);
        // QTRY_VERIFY keeps the event loop running until the single-shot timer has fired and its
        // handler has thrown.
        QTRY_VERIFY(!command.isActive());
    });
    QVERIFY(error.shown);
    QCOMPARE(error.title, QStringLiteral("ВЕЛИМОРА"));
    // The message text is exactly the exception's what() text, and it is shown with the critical
    // icon.
    QCOMPARE(error.text, QStringLiteral("Ошибка чтения"));
    QCOMPARE(error.icon, QMessageBox::Critical);
    // The event loop goes on.
    bool later = false;
    // A later queued call still runs, which shows the event loop survived the exception.
    QTimer::singleShot(0, this, [&later] { later = true; });
    QTRY_VERIFY(later);
}

void TestMainForm::closeEndsTheProgram_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("title bar") << false;
    QTest::newRow("menu Закрыть") << true;
}

void TestMainForm::closeEndsTheProgram()
{
    QFETCH(bool, fromMenu);
    // Each data row shows the main window again, because the previous row closed it.
    MainForm->showAtStart();
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
    // The close is queued, so it runs only once QApplication::exec below has started the real
    // event loop.
    QTimer::singleShot(0, MainForm, [fromMenu] {
        if (fromMenu)
            MainForm->findChild<QAction *>(QStringLiteral("MenuItem3"))->trigger();
        else
            MainForm->close();
    });
    // The program's event loop ends when the main window closes.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    bool stuck = false;
    // If closing does not end the loop within 5000 ms, the watchdog quits it and marks the row as
    // stuck.
    connect(&watchdog, &QTimer::timeout, qApp, [&stuck] {
        stuck = true;
        QCoreApplication::quit();
    });
    watchdog.start(5000);
    // This returns once the main window's close ends the event loop, or when the watchdog quits
    // it.
    QApplication::exec();
    QVERIFY2(!stuck, "closing the main window did not end the event loop");
    QVERIFY(!MainForm->isVisible());
}

VELIMORA_WINDOW_TEST_MAIN(TestMainForm)

#include "tst_mainform.moc"
