#pragma once

#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/kernel/CPtr.h"

// The three 115 x 115 pictures every thumbnail view shows while a picture
// is loading, when its file is missing and when it cannot be decoded. Each
// is made on its first request and shared for the rest of the run.
class AlbumPlaceholders
{
public:
    static constexpr int kSide = 115;
    enum Kind
    {
        Loading = 15373,
        Missing = 15374,
        NotSupported = 15375,
    };
    static Kernel::CPtr<VorelGDI::CBitmap> Get(Kind kind);
};
