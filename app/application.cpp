#include "app/application.h"

#include "app/messages.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <exception>

VelimoraApplication::VelimoraApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(messages::applicationTitle());
    setApplicationVersion(QStringLiteral(VELIMORA_VERSION));
    setOrganizationDomain(QStringLiteral("velimora.ru"));
    setDesktopFileName(QStringLiteral("ru.velimora.Velimora"));

    QIcon icon(QStringLiteral(":/icons/velimora.png"));
    setWindowIcon(icon);

    // The interface is Russian whatever the system's language: Qt's standard
    // buttons and context menus speak it too.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    auto *qtTranslator = new QTranslator(this);
    if (qtTranslator->load(QLocale(QLocale::Russian), QStringLiteral("qt"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qtTranslator);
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
