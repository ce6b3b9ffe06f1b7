#pragma once

#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

namespace VorelGDI {
class CRenderContextStack;
}

// The font size of a one-line text that fills a rectangle, for form fields
// whose size is automatic: the largest whole size from 0 to 1024 points at
// which the text fits. It measures through the render context, so the
// answer matches what is drawn, and keeps its answer until it is
// discarded.
class AutoFontSizer
{
public:
    static constexpr int kMaxSize = 1024;

    virtual ~AutoFontSizer() = default;

    // The rectangle in document units; the font's face and style count,
    // its height does not.
    int GetSize(VorelGDI::CRenderContextStack& context, const CRect& rectangle, const LOGFONT& font,
                const CString& text);
    // The owner's geometry or options changed.
    void Discard() { m_bCached = false; }
    bool IsCached() const { return m_bCached; }

    // Whether the text at that size is narrower and lower than the
    // rectangle.
    static bool Fits(VorelGDI::CRenderContextStack& context, const CRect& rectangle, const LOGFONT& font,
                     const CString& text, int size);

private:
    bool m_bCached = false;
    int m_nSize = 0;
};
