/*
 * Answers --help or --version before anything else, then builds the application, creates the
 * windows, shows the main one and runs the event loop.
 */
#include "app/application.h"
#include "app/mainform.h"
#include "app/messages.h"
#include "app/windows.h"

#include <exception>

int main(int argc, char *argv[])
{
    // The result is not used: when an answer is asked for, parsing prints it and ends the process
    // here.
    VelimoraApplication::answerCommandLine(argc, argv);
    VelimoraApplication app(argc, argv);
    try {
        windows::create();
    } catch (const std::exception &error) {
        // A built-in text or picture that is missing: nothing to show.
        windows::destroy();
        messages::reportError(nullptr, QString::fromStdString(error.what()));
        return 1;
    }
    MainForm->showAtStart();
    const int code = app.exec();
    windows::destroy();
    return code;
}
