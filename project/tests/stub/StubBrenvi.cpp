// Brenvi as the annual-energy tests need it: it writes the arguments of each call into
// "brenvi-call.txt" in the folder it is given, and fills the first half of the year with
// 1000 W of cooling and the second with 500 W of heating. With a file "fail" in the folder it
// fails as a library that cannot compute.
#include "brenvi/BrenviApi.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {
int g_status = kBrenviDone;
}

extern "C" __attribute__((visibility("default"))) bool
GetDetailLoad(const char* folder, const char* text, float longitude, float summerDry,
              float winterDry, float coolingRoom, float heatingRoom, float coolLoad, float heatLoad,
              float* hourly)
{
    const std::string dir(folder);
    if (std::FILE* call = std::fopen((dir + "/brenvi-call.txt").c_str(), "w")) {
        std::fprintf(call, "%s|%g %g %g %g %g %g %g", text, longitude, summerDry, winterDry,
                     coolingRoom, heatingRoom, coolLoad, heatLoad);
        std::fclose(call);
    }
    if (access((dir + "/fail").c_str(), F_OK) == 0) {
        g_status = kBrenviCalculationFailed;
        return false;
    }
    for (int h = 0; h < 8760; ++h)
        hourly[h] = h < 4380 ? 1000.0f : -500.0f;
    g_status = kBrenviDone;
    return true;
}

extern "C" __attribute__((visibility("default"))) int GetDetailLoadStatus()
{
    return g_status;
}
