/*
 * Holds the source image and a pixmap scaled to the box's size in device pixels; setPicture drops
 * the pixmap, and paintEvent rebuilds it only when that size changes.
 */
#include "app/picturebox.h"

#include <QPainter>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    m_scaled = QPixmap();
    update();
}

void PictureBox::clear()
{
    setPicture(QImage());
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize target = (QSizeF(size()) * ratio).toSize();
    // At ratio 2 a 300 × 200 box needs 600 × 400 pixels; a picture already that size is converted
    // without scaling.
    if (m_scaled.size() != target) {
        m_scaled = m_picture.size() == target ? QPixmap::fromImage(m_picture)
                                              : QPixmap::fromImage(m_picture.scaled(
                                                    target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_scaled.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_scaled);
}
