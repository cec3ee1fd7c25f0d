// Brenvi's exports, as the programs bind them by name (BrenviApi.h).
#include "brenvi/DetailLoad.h"

namespace {
thread_local int t_status = kBrenviDone;
} // namespace

extern "C" __attribute__((visibility("default"))) bool
GetDetailLoad(const char* folder, const char* text, float longitude, float summerDry,
              float winterDry, float coolingRoom, float heatingRoom, float coolLoad, float heatLoad,
              float* hourly)
{
    t_status = DetailLoad(
        folder, text,
        {longitude, summerDry, winterDry, coolingRoom, heatingRoom, coolLoad, heatLoad}, hourly);
    return t_status == kBrenviDone;
}

extern "C" __attribute__((visibility("default"))) int GetDetailLoadStatus()
{
    return t_status;
}
