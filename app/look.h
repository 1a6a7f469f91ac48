#pragma once

#include <QFont>

class QWidget;

// The program's look, shared by its windows.

// ".SF NS" at a character height in pixels; where that face is missing the
// system's default face stands in at the same height.
QFont sfFont(int pixelHeight);

// Black text on white, as a page: the text boxes that hold the readings.
void setPaper(QWidget *textBox);

// Fills a panel with the program's night-blue gradient (painted under the
// panel, cheaper than a style sheet) so the pictures on it sit on their own sky.
void setNightBackground(QWidget *panel);
