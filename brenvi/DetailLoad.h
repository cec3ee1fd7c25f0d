#pragma once

#include "brenvi/BrenviApi.h"

// The design data a call hands on to the hourly-load library, in its order.
struct DetailLoadInput
{
    float longitude = 0.0f;
    float summerDry = 0.0f;
    float winterDry = 0.0f;
    float coolingRoom = 0.0f;
    float heatingRoom = 0.0f;
    float coolLoad = 0.0f;
    float heatLoad = 0.0f;
};

// Unpacks the hourly-load library and its weather data from the folder into a private
// folder, loads the library from there, lets it fill the 8760 hourly loads, and removes the
// folder again, whatever the outcome. The process's current folder is left alone. The loads
// hold a result only when kBrenviDone comes back.
BrenviStatus DetailLoad(const char* folder, const char* text, const DetailLoadInput& input,
                        float* hourly);
