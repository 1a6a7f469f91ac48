#include "app/look.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

// Paints the gradient under whatever the panel paints itself; the panel's
// palette, and so its children's, stays as it was.
class NightSky : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *panel = static_cast<QWidget *>(watched);
            QLinearGradient sky(0, 0, 0, panel->height());
            sky.setColorAt(0, QColor(0x2a, 0x21, 0x45));
            sky.setColorAt(1, QColor(0x12, 0x0e, 0x24));
            QPainter painter(panel);
            painter.fillRect(panel->rect(), sky);
        }
        return false;
    }
};

} // namespace

QFont sfFont(int pixelHeight)
{
    QFont font(QStringLiteral(".SF NS"));
    font.setPixelSize(pixelHeight);
    return font;
}

void setPaper(QWidget *textBox)
{
    QPalette paper = textBox->palette();
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    textBox->setPalette(paper);
}

QSize captionRoom(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty())
            return {};
        const QMargins margins = label->contentsMargins();
        const QSize text = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
        const int indent = label->indent() > 0 ? label->indent() : 0;
        return {text.width() + margins.left() + margins.right() + indent + 2 * label->margin(),
                text.height() + margins.top() + margins.bottom() + 2 * label->margin()};
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        if (button->text().isEmpty())
            return {};
        if (qobject_cast<const QPushButton *>(control)) {
            // The text and the style's margins; not the style's minimum width.
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            return {text.width() + icon + 2 * margin + 4, text.height() + 2 * margin};
        }
        // A check box or radio button: indicator, spacing and text across;
        // the taller of the indicator and a line of text down.
        const bool radio = button->inherits("QRadioButton");
        const int indicator = button->style()->pixelMetric(
            radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, button);
        return {button->sizeHint().width(), std::max(indicator, button->fontMetrics().height())};
    }
    return {};
}

namespace {

// How wide a control may grow to the right: up to the next control on its
// row (less a small gap), or to the edge of its parent.
int roomToTheRight(const QWidget *control)
{
    const QRect place = control->geometry();
    int right = control->parentWidget()->width();
    for (const QWidget *other :
         control->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect there = other->geometry();
        const bool sameRow = there.top() < place.bottom() - 2 && there.bottom() > place.top() + 2;
        if (other != control && !other->isWindow() && sameRow && there.left() > place.left() &&
            there.width() < control->parentWidget()->width())
            right = std::min(right, there.left() - 2);
    }
    return right - place.left();
}

} // namespace

void fitCaptions(QWidget *window)
{
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if ((!qobject_cast<QLabel *>(control) && !qobject_cast<QAbstractButton *>(control)) ||
            control->window() != window)
            continue;
        QSize needed = captionRoom(control);
        if (needed.isEmpty())
            continue;
        // A face wider than the layout was made for gives a caption that
        // would reach into its neighbour a pixel less in height, at most two.
        const int room = roomToTheRight(control);
        for (int step = 0; step < 2 && needed.width() > room; ++step) {
            QFont smaller = control->font();
            smaller.setPixelSize(QFontInfo(smaller).pixelSize() - 1);
            control->setFont(smaller);
            needed = captionRoom(control);
        }
        QRect place = control->geometry();
        place.setWidth(std::max(place.width(), std::min(needed.width(), std::max(room, place.width()))));
        place.setHeight(std::max(place.height(), needed.height()));
        control->setGeometry(place);
    }
}

void setNightBackground(QWidget *panel)
{
    panel->installEventFilter(new NightSky(panel));
}

QImage windowPicture(const QString &path)
{
    if (qApp->devicePixelRatio() > 1.0) {
        const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
        const QString doubled = path.left(dot) + QLatin1String("@2x") + path.mid(dot);
        if (dot > 0 && QFile::exists(doubled))
            return QImage(doubled);
    }
    return QImage(path);
}
