#include "model/settings/DornelVectorRC.h"

#include "model/IDornelDoc.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

DornelVectorRC::DornelVectorRC(IDornelDoc* document) : VorelGDI::CVectorRC(0)
{
    if (document)
        SetFontMap(document->GetFontMap());
}

void DornelVectorRC::RecordBitmap(const VorelGDI::CLtBitmap& bitmap, const RECT& rect)
{
    // The fills take pictures of 8, 24 or 32 bits: any other depth is
    // widened on a copy, a paletted one keeping its own colours.
    const int depth = bitmap.GetBitsPerPixel();
    if (depth == 8 || depth == 24 || depth == 32 || !bitmap.IsValid()) {
        VorelGDI::CVectorRC::RecordBitmap(bitmap, rect);
        return;
    }
    VorelGDI::CLtBitmap widened(bitmap);
    const int target = depth < 8 ? 8 : depth > 24 ? 32 : 24;
    if (!widened.SetColourDepth(target, depth < 8)) {
        VorelGDI::CVectorRC::RecordBitmap(bitmap, rect);
        return;
    }
    VorelGDI::CVectorRC::RecordBitmap(widened, rect);
}
