#include "app/application.h"

#include "app/messages.h"

#include <QCommandLineParser>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <exception>

VelimoraApplication::VelimoraApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    describe();

    // PT Sans, a face drawn for Cyrillic (the package depends on it); where
    // it is missing, fontconfig gives the system's default face. It also
    // stands in for ".SF NS", which the windows name at fixed heights. The
    // windows are laid out in pixels for text 12 pixels high, so that is the
    // height whatever the system's font size; the screen's scale still
    // enlarges everything alike.
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("PT Sans"));
    font.setPixelSize(12);
    setFont(font);
    QFont::insertSubstitution(QStringLiteral(".SF NS"), QStringLiteral("PT Sans"));

    // Each small size has its own drawing; velimora.png is the 128 px one. On
    // high-density screens Qt's @2x lookup adds each file's NAME@2x.png, twice
    // the size (velimora_16@2x.png is the 32 px drawing, and so on).
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/velimora_%1.png").arg(size));
    icon.addFile(QStringLiteral(":/icons/velimora.png"));
    setWindowIcon(icon);

    // The interface is Russian whatever the system's language: Qt's standard
    // buttons and context menus speak it too.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    auto *qtTranslator = new QTranslator(this);
    if (qtTranslator->load(QLocale(QLocale::Russian), QStringLiteral("qt"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qtTranslator);
}

void VelimoraApplication::describe()
{
    // An ASCII name: the window class the desktop sees ("velimora") matches
    // the desktop entry; the title shown to the user stays "ВЕЛИМОРА".
    QCoreApplication::setApplicationName(QStringLiteral("velimora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELIMORA_VERSION));
    QCoreApplication::setOrganizationDomain(QStringLiteral("velimora.ru"));
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.velimora.Velimora"));
}

bool VelimoraApplication::answerCommandLine(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Only these: Qt's own options (-platform, -style …) go to the window system.
    static const QStringList questions{QStringLiteral("--help"),    QStringLiteral("-h"),
                                       QStringLiteral("-?"),        QStringLiteral("--help-all"),
                                       QStringLiteral("--version"), QStringLiteral("-v")};
    const bool asked = std::any_of(arguments.cbegin() + std::min(1, argc), arguments.cend(),
                                   [](const QString &a) { return questions.contains(a); });
    if (!asked)
        return false;
    QCoreApplication app(argc, argv); // no window system needed to answer
    describe();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Велимора — толкование карты Таро, аркан и квадрат Пифагора по дате рождения.\n"
                       "Velimora: one-card tarot reading, birth-date arcanum and Pythagorean square."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(arguments); // prints the answer and ends the process
    return true;
}

bool VelimoraApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        messages::reportError(activeWindow(), QString::fromLocal8Bit(error.what()));
    } catch (...) {
        messages::reportError(activeWindow(), QStringLiteral("Неизвестная ошибка"));
    }
    return false;
}
