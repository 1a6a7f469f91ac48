#pragma once

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

class QWidget;

// The program's look, shared by its windows.

// ".SF NS" at a character height in pixels; where that face is missing the
// system's default face stands in at the same height.
QFont sfFont(int pixelHeight);

// Black text on white, as a page: the text boxes that hold the readings.
void setPaper(QWidget *textBox);

// The room a caption needs in its control (label, check box, radio or push
// button) in the control's own font and style: its width and height.
QSize captionRoom(const QWidget *control);

// Lets every captioned control of a window grow to its caption, keeping its
// place, as controls sized to their captions do: wider to the right, taller
// downwards, never narrower than laid out.
void fitCaptions(QWidget *window);

// Fills a panel with the program's night-blue gradient (painted under the
// panel, cheaper than a style sheet) so the pictures on it sit on their own sky.
void setNightBackground(QWidget *panel);

// A window picture for the screens the program runs on: where the densest
// screen is above 100 % and the picture has a NAME@2x variant beside it, that
// one (twice the size, the same drawing), otherwise the picture itself.
QImage windowPicture(const QString &path);
