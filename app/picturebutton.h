#pragma once

#include <QToolButton>

// A toolbar button that is all picture: the icon fills the button at its own
// size, pixel for pixel, over a soft plate while the pointer is on the button
// or it is pressed. (The style would leave a margin inside the button and
// shrink a 64 px picture to fit.)
class PictureButton : public QToolButton
{
    Q_OBJECT

public:
    explicit PictureButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
