#pragma once

#include "document/MasterPageDraw.h"
#include "platform/kernel/CPtr.h"

class DornelDoc;
class Spread;

namespace VorelGDI {
class CLtBitmap;
}

// Renders a page spread of the document into a small bitmap: the document's
// stored thumbnail, the per-spread previews and the thumbnail dialog.
class ThumbnailCreator : public MasterPageDraw
{
public:
    explicit ThumbnailCreator(DornelDoc& document) : m_Document(document) {}

    // The spread of that index among the page spreads (-1: the spread of
    // the home page) drawn to fit size x size pixels, with the pages'
    // backgrounds when asked and a margin of an eighth of an inch round the
    // pages when asked. Null for an index outside the page spreads, a size
    // below 1 or pages without area.
    Kernel::CPtr<VorelGDI::CLtBitmap> CreateSpreadThumbnail(int size, bool drawBackground, bool margin,
                                                            int spreadIndex);
    // The same for any spread of the document, a master spread included.
    Kernel::CPtr<VorelGDI::CLtBitmap> CreateThumbnail(Spread* spread, int size, bool drawBackground, bool margin);
    // The spread's pages as they print, over the area (spread units) drawn
    // onto width x height pixels, with the pages' backgrounds when asked.
    // Null for a spread without pages, an empty area or a bitmap that
    // cannot be made.
    Kernel::CPtr<VorelGDI::CLtBitmap> DrawSpread(Spread* spread, const CRect& area, int width, int height,
                                                 bool drawBackground);
    // The spread's pages as they print into the render context as it is
    // set up (metafile export draws them so); nothing for a spread without
    // pages.
    void DrawSpreadInto(VorelGDI::CRenderContextStack& rc, Spread* spread, bool drawBackground);

private:
    DornelDoc& m_Document;
};
