#include "tables/AutoFontSizer.h"

#include <algorithm>

#include "platform/gdi/render/CRenderContextStack.h"

namespace {

// The smallest size from low to high at which the text no longer fits, or
// high when every smaller one fits.
template <typename FitsAt>
int FirstMisfit(int low, int high, const FitsAt& fits)
{
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (fits(mid))
            low = mid + 1;
        else
            high = mid;
    }
    return high;
}

} // namespace

bool AutoFontSizer::Fits(VorelGDI::CRenderContextStack& context, const CRect& rectangle, const LOGFONT& font,
                         const CString& text, int size)
{
    CSize extent(0, 0);
    // A height of 0 would ask the context for its default size; a text of
    // no size has no extent.
    if (size > 0) {
        LOGFONT sized = font;
        sized.lfHeight = -1000 * size;
        context.PushFont(sized);
        extent = context.GetTextExtent(text);
        context.PopFont();
    }
    return extent.cx < rectangle.Width() && extent.cy < rectangle.Height();
}

int AutoFontSizer::GetSize(VorelGDI::CRenderContextStack& context, const CRect& rectangle, const LOGFONT& font,
                           const CString& text)
{
    if (m_bCached)
        return m_nSize;
    auto fits = [&](int size) { return Fits(context, rectangle, font, text, size); };
    // The search finds the first size that does not fit; the field is
    // drawn at the one before it, unless even the largest fits.
    const int misfit = FirstMisfit(0, kMaxSize, fits);
    m_nSize = misfit == kMaxSize && fits(kMaxSize) ? kMaxSize : std::max(misfit - 1, 0);
    m_bCached = true;
    return m_nSize;
}
