#include "app/look.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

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

void setNightBackground(QWidget *panel)
{
    panel->installEventFilter(new NightSky(panel));
}
