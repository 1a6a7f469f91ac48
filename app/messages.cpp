/*
 * Shows the program's modal message boxes, each with one OK button and the applicationTitle
 * caption; inform shows no icon and reportError shows the critical one.
 */
#include "app/messages.h"

#include <QMessageBox>

namespace messages {

QString applicationTitle()
{
    return QStringLiteral("ВЕЛИМОРА");
}

namespace {

void show(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

} // namespace

void inform(QWidget *parent, const QString &text)
{
    show(parent, QMessageBox::NoIcon, text);
}

void reportError(QWidget *parent, const QString &text)
{
    show(parent, QMessageBox::Critical, text);
}

} // namespace messages
