#pragma once

#include <QString>

#include "platform/story/layout/FontTypes.h"

// A font request written in one line, for the font provider tests.
inline Story::FontRequest Request(const char* face, int size = 12000, int weight = 400, bool italic = false)
{
    Story::FontRequest request;
    request.face = QString::fromUtf8(face);
    request.size = size;
    request.weight = weight;
    request.italic = italic;
    return request;
}
