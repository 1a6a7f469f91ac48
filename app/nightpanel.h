#pragma once

class QWidget;

// Fills a panel with the program's night-blue gradient (painted under the
// panel, cheaper than a style sheet) so the pictures on it sit on their own sky.
void setNightBackground(QWidget *panel);
