#pragma once

#include "import/FilterWMF.h"

namespace VorelGDI {
class EPSResource;
}

// EPS files as far as their own previews tell: their size and a picture of
// them. No PostScript is interpreted, so the filter turns no EPS into a
// bitmap, and the filter manager does not register it.
class FilterEPS : public DNFilter
{
public:
    using Previews = FilterWMF::Previews;

    explicit FilterEPS(const CString& guid) : DNFilter(guid) {}

    // The preview of the file fitted into the size; none for a file that is
    // no EPS or carries no preview.
    static void GetPreview(const CString& path, Previews& previews, const CSize& size);
    // The resource's metafile preview played, else its bitmap preview
    // resampled to fit the size keeping its shape, appended.
    static void MakeEPSPreview(VorelGDI::EPSResource& resource, Previews& previews, const CSize& size);
    // The picture's size and depth from a 100 by 100 preview; false when no
    // preview can be made.
    bool GetInfo(const CString& path, FilterImageInfo& info) const;
    // Always null: only a PostScript interpreter could draw the picture.
    static Kernel::CPtr<VorelGDI::CLtBitmap> Load(const CString& path);
};
