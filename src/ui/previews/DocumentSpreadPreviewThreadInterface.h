#pragma once

namespace VorelGDI {
class CLtBitmap;
}

// What a DocumentSpreadPreviewThread reports to, on its own thread.
class DocumentSpreadPreviewThreadInterface
{
public:
    virtual ~DocumentSpreadPreviewThreadInterface() = default;
    // A spread of a whole document drawn; the receiver takes a reference
    // when it keeps the bitmap.
    virtual void OnSpreadRendered(int spreadIndex, VorelGDI::CLtBitmap* bitmap) {}
    virtual void OnAllDone() = 0;
};
