#pragma once

#include <QString>

class QWidget;

// The program's message boxes: modal, one OK button, the application title
// as caption.
namespace messages {

QString applicationTitle();

// One line of text, no icon.
void inform(QWidget *parent, const QString &text);

// An error that escaped a command.
void reportError(QWidget *parent, const QString &text);

} // namespace messages
