#pragma once

#include "platform/mfc/CString.h"

namespace VorelGDI {
class CLtBitmap;
}

// What the gallery's loader reports to: each design read, then the end of
// a run. The loader calls it on the thread that started it.
class GallertLoadPreviewInterface
{
public:
    virtual ~GallertLoadPreviewInterface() = default;

    // index counts the designs reported for the category, from 0. The
    // preview may be null; a listener that keeps it takes a reference.
    virtual void OnItemLoaded(int index, int category, VorelGDI::CLtBitmap* preview, const CString& name,
                              const CString& entry, const CString& path, bool hasRefColour, bool isFlash) = 0;
    virtual void OnLoadFinished() = 0;
};
