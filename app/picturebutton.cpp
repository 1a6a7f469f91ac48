#include "app/picturebutton.h"

#include <QPainter>

PictureButton::PictureButton(QWidget *parent) : QToolButton(parent) {}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Under the pointer the button lifts a little out of the night-blue strip:
    // a faint light plate with a gold edge; pressed, the plate sinks darker.
    if (isEnabled() && (isDown() || underMouse())) {
        const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(QColor(0xe8, 0xc8, 0x7a, isDown() ? 200 : 150), 1.0));
        painter.setBrush(isDown() ? QColor(0, 0, 0, 70) : QColor(255, 255, 255, 40));
        painter.drawRoundedRect(plate, 5, 5);
    }
    const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled : (isDown() ? QIcon::Active : QIcon::Normal);
    // The icon is asked for a picture of the button's size, so Qt hands out
    // the 64 px bitmap (or its @2x variant on a dense screen) unscaled.
    icon().paint(&painter, rect(), Qt::AlignCenter, mode, isChecked() ? QIcon::On : QIcon::Off);
}
