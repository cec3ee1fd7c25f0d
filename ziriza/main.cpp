#include "ziriza/ZirizaApp.h"

int main(int argc, char** argv)
{
    CManageApp app(argc, argv);
    return app.InitInstance();
}
