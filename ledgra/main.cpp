#include "ledgra/LedgraApp.h"

int main(int argc, char** argv)
{
    CLedgraApp app(argc, argv);
    return app.InitInstance();
}
