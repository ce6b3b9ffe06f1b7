#pragma once

namespace VorelGDI {
class CLtBitmap;
}

// What a DrawObjectPreviewThread reports to, on its own thread: so the
// receiver only stores and marks there.
class DrawObjectPreviewInterface
{
public:
    virtual ~DrawObjectPreviewInterface() = default;
    // The preview of the object at that index of the list; the receiver
    // takes a reference when it keeps it.
    virtual void OnObjectRendered(int index, VorelGDI::CLtBitmap* bitmap) = 0;
    virtual void OnAllDone() = 0;
};
