#include "data/textstore.h"

#include <QFile>

namespace textstore {

QStringList splitLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // "a\n" splits into {"a", ""}: the trailing piece is not a line of its own.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return splitLines(QString::fromUtf8(file.readAll()));
}

MissingText::MissingText(const QString &path)
    : std::runtime_error(QStringLiteral("Встроенный текст %1 отсутствует или пуст.").arg(path).toStdString())
{
}

QStringList require(const QString &path)
{
    QStringList lines = load(path);
    if (lines.isEmpty())
        throw MissingText(path);
    return lines;
}

} // namespace textstore
