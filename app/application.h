#pragma once

#include <QApplication>

// The application object: title, icon, Russian translations of Qt's own
// texts, and a last line of defence for errors that escape a command.
class VelimoraApplication : public QApplication
{
public:
    VelimoraApplication(int &argc, char **argv);

    // Name, version and desktop identity of the program.
    static void describe();

    // "velimora --help" and "velimora --version" answer on the terminal and
    // end the process without opening a window (or needing a display).
    // Returns false when neither was asked; other options are Qt's.
    static bool answerCommandLine(int argc, char **argv);

    // An exception that escapes an event handler is shown in an error box
    // and the event loop goes on.
    bool notify(QObject *receiver, QEvent *event) override;
};
