#include "vantro/VantroApp.h"

int main(int argc, char** argv)
{
    CVantroApp app(argc, argv);
    return app.InitInstance();
}
