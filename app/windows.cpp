#include "app/windows.h"

#include "app/mainform.h"
#include "app/picturebox.h"
#include "numerology/arcalc.h"
#include "numerology/fpifagor.h"
#include "spread/fr1.h"
#include "spread/ftolk.h"

#include <QApplication>
#include <QEvent>

TMainForm *MainForm = nullptr;
TArCalc *ArCalc = nullptr;
TFR1 *FR1 = nullptr;
Tftolk *ftolk = nullptr;
Tfpifagor *fpifagor = nullptr;

namespace windows {

void create()
{
    // The working windows belong to the main window, so they centre over it
    // and go with it; the interpretation window stacks over the spread.
    MainForm = new TMainForm;
    ArCalc = new TArCalc(MainForm);
    FR1 = new TFR1(MainForm);
    ftolk = new Tftolk(FR1);
    fpifagor = new Tfpifagor(MainForm);
}

void finish()
{
    for (QWidget *window : {static_cast<QWidget *>(ArCalc), static_cast<QWidget *>(FR1),
                            static_cast<QWidget *>(ftolk), static_cast<QWidget *>(fpifagor)}) {
        for (PictureBox *box : window->findChildren<PictureBox *>())
            box->load();
    }
}

namespace {

class FirstPaint : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(qApp, &finish, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void finishAfterFirstPaint()
{
    QWidget *background = MainForm->findChild<PictureBox *>(QStringLiteral("Image1"));
    background->installEventFilter(new FirstPaint(MainForm));
}

void destroy()
{
    delete MainForm;
    MainForm = nullptr;
    ArCalc = nullptr;
    FR1 = nullptr;
    ftolk = nullptr;
    fpifagor = nullptr;
}

} // namespace windows
