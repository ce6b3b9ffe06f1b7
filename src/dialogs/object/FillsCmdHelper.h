#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CFillBitmapThumbnail;
class DornelDoc;
class FillBitmap;

namespace VorelGDI {
class CTransparencyBitmap;
}

// Turns a picture file of the bitmap-fill gallery into a bitmap fill or a
// bitmap transparency of a document, sharing the document's resource for
// the same file; shared by the fill commands, the fill and transparency
// tools and the fill dialogs.
class FillsCmdHelper
{
public:
    virtual ~FillsCmdHelper();

    // True when the file is there; otherwise "Unable to open file %s"
    // (string 1438) and false.
    static bool EnsureFileAvailable(const CString& fileName);
    // Files on removable program discs are reached through ordinary paths
    // here: nothing to ask for, the answer is whether the file is there.
    static bool PromptForCd(const CString& fileName, UINT cdNameStringId);

    // A new tiling bitmap fill of the entry's picture, through the document's
    // bitmap resource for the file (caller owns it); null, after "Failed to
    // open file." (string 5676) with the path, when the picture cannot be read.
    static FillBitmap* LoadBitmapFill(DornelDoc* document, const CFillBitmapThumbnail* thumbnail);
    // The same as a bitmap transparency, white transparent when asked.
    static VorelGDI::CTransparencyBitmap* LoadBitmapTransparency(DornelDoc* document,
                                                                const CFillBitmapThumbnail* thumbnail,
                                                                bool whiteTransparent);
};
