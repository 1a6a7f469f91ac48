#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

// A picture stretched to the box in both directions, proportions not kept.
// The scaled copy is made once per size, not on every paint; transparent
// parts of the picture show what lies beneath the box.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    void clear();
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    QPixmap m_scaled;
};
