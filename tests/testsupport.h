#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>

class QWidget;

// Window tests drive modal windows: a modal showing blocks in its own event
// loop, so what is to happen inside it is scheduled before it opens.
namespace testsupport {

// Runs `open`, which shows a modal window and blocks until it closes. Once a
// modal window other than `below` is up, `inside` runs on it; the window is
// then closed unless `inside` closed it. Returns false when no modal window
// showed up within five seconds.
bool runModal(const std::function<void()> &open, const std::function<void(QWidget *)> &inside,
              QWidget *below = nullptr);

// Creates the program's windows as start-up does, once per test program.
void createWindows();

// Lines of a plain-text memo, one per text block.
QStringList memoLines(const QWidget *memo);

// What a message box showed.
struct MessageSeen
{
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

// Runs `open`, which is expected to show a message box (over `below`, if
// given), notes what the box shows and closes it.
MessageSeen runMessageBox(const std::function<void()> &open, QWidget *below = nullptr);

} // namespace testsupport

// main() of a window test: the program's own application object, the
// windows destroyed once at the end as the program does.
#define VELIMORA_WINDOW_TEST_MAIN(TestClass)                                                                 \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        VelimoraApplication app(argc, argv);                                                                 \
        TestClass test;                                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        const int result = QTest::qExec(&test, argc, argv);                                                  \
        windows::destroy();                                                                                  \
        return result;                                                                                       \
    }
