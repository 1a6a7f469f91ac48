/*
 * Declares the main window; each toolbar button's Click handler forwards to the menu item that
 * opens the same working window.
 */
#pragma once

#include <QMainWindow>

#include <memory>

namespace Ui {
class TMainForm;
}

class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);
    // Defined in the .cpp, where Ui::TMainForm is complete, because the unique_ptr needs the full
    // type to delete it.
    ~TMainForm() override;

    // Restored size, centred on the screen; the window then shows maximised.
    void showAtStart();

    void MenuItem1Click();
    void MenuItem2Click();
    void MenuItem3Click();
    void MenuItem5Click();
    void MenuItem7Click();
    void MenuItem8Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

private:
    std::unique_ptr<Ui::TMainForm> ui;
};
