#pragma once

#include <QString>
#include <QStringList>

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

} // namespace testsupport
