// The fuzz targets the replay program can run, by name.
#pragma once

#include <cstddef>
#include <cstdint>

struct ReplayTarget
{
    const char* name;
    int (*run)(const uint8_t* data, size_t size);
};

// Ends with a null name.
extern const ReplayTarget kReplayTargets[];
