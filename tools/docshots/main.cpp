// docshots <program folder> <out folder>
// Vantro's windows (VantroShots.h).

#include "core/base/AppPaths.h"
#include "core/image/ResourceLibrary.h"
#include "tools/docshots/ShotKit.h"
#include "tools/docshots/VantroShots.h"

int main(int argc, char** argv)
{
    return ShotProgram(
        argc, argv, "docshots",
        [](const QString& from, const QDir& out) {
            SetAppDirectory(from);
            if (!LoadResourceLibrary())
                return 1;
            return VantroShots(from, out) ? 0 : 1;
        },
        kVantroShotWindow);
}
