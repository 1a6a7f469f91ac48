#include "app/application.h"
#include "app/mainform.h"
#include "app/windows.h"

int main(int argc, char *argv[])
{
    VelimoraApplication app(argc, argv);
    windows::create();
    MainForm->showAtStart();
    const int code = app.exec();
    windows::destroy();
    return code;
}
