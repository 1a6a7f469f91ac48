#include "app/picturebutton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

PictureButton::PictureButton(QWidget *parent) : QToolButton(parent) {}

void PictureButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const bool raised = option.state & (QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On);
    if (raised && isEnabled())
        painter.drawPrimitive(QStyle::PE_PanelButtonTool, option);
    const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled : (isDown() ? QIcon::Active : QIcon::Normal);
    // The icon is asked for a picture of the button's size, so Qt hands out
    // the 64 px bitmap (or its @2x variant on a dense screen) unscaled.
    icon().paint(&painter, rect(), Qt::AlignCenter, mode, isChecked() ? QIcon::On : QIcon::Off);
}
