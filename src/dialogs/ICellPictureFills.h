#pragma once

class CFillBitmapThumbnail;
class DornelDoc;
namespace VorelGDI {
class CFill;
}

// Turns a picture chosen on a cell fill page into the document's bitmap
// fill. The program's command helpers do the reading and report a file
// that cannot be read (installed at start-up); with none installed a
// picture gives no fill.
class ICellPictureFills
{
public:
    virtual ~ICellPictureFills() = default;
    // A new fill the caller owns; null when the picture cannot be read (the
    // user has been told).
    virtual VorelGDI::CFill* LoadBitmapFill(DornelDoc* document, const CFillBitmapThumbnail& picture) = 0;

    static ICellPictureFills* Get();
    static void Install(ICellPictureFills* fills);
};
