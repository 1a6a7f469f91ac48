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
