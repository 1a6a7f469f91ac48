/*
 * Helpers for window tests: runModal acts on a modal window from inside its own event loop,
 * runMessageBox uses it to record what a message box showed, and the others make the program's
 * windows and read a memo's lines.
 */
#include "testsupport.h"

#include "app/windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTimer>

namespace testsupport {

bool runModal(const std::function<void()> &open, const std::function<void(QWidget *)> &inside, QWidget *below)
{
    bool seen = false;
    auto *poll = new QTimer;
    QElapsedTimer clock;
    clock.start();
    // The timer fires inside the modal's event loop; its reference captures stay valid because
    // poll is deleted only after open returns.
    QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
        QWidget *modal = QApplication::activeModalWidget();
        // Skipping below keeps a modal that was already up, such as the window that opens this
        // one, from being taken for it.
        if (modal && modal != below && modal->isVisible()) {
            poll->stop();
            seen = true;
            // inside may close or delete the window; the guard turns null on deletion, so close is
            // called only on a window still showing.
            QPointer<QWidget> guard(modal);
            inside(modal);
            if (guard && guard->isVisible())
                guard->close();
        } else if (clock.elapsed() > 5000) {
            poll->stop();
        }
    });
    poll->start(10);
    open();
    delete poll;
    return seen;
}

void createWindows()
{
    if (!MainForm)
        windows::create();
}

QStringList memoLines(const QWidget *memo)
{
    QStringList lines;
    const auto *edit = qobject_cast<const QPlainTextEdit *>(memo);
    if (!edit)
        return lines;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    // An empty document still has one empty block; that becomes an empty list.
    if (lines.size() == 1 && lines.constFirst().isEmpty())
        lines.clear();
    return lines;
}

MessageSeen runMessageBox(const std::function<void()> &open, QWidget *below)
{
    MessageSeen seen;
    runModal(
        open,
        [&seen](QWidget *modal) {
            const auto *box = qobject_cast<QMessageBox *>(modal);
            // Any other kind of modal is left unrecorded, shown stays false, and runModal still
            // closes it.
            if (!box)
                return;
            seen.shown = true;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            seen.buttons = int(box->buttons().size());
        },
        below);
    return seen;
}

} // namespace testsupport
