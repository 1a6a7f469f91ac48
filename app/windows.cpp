#include "app/windows.h"

#include "app/mainform.h"
#include "numerology/arcalc.h"
#include "numerology/fpifagor.h"
#include "spread/fr1.h"
#include "spread/ftolk.h"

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
