#pragma once

#include <memory>

#include "platform/mfc/CRect.h"

class DornelDoc;

namespace VorelGDI {
class CRenderContextStack;
class V2DOutlineTextScaled;
} // namespace VorelGDI

// The capital "A" the text tools show while the user drags out the size of
// new text: the outline of the letter in the document's default font,
// standing on the bottom edge of the dragged rectangle and as tall as it.
class ArtTextPreview
{
public:
    ArtTextPreview();
    ~ArtTextPreview();

    // From the default character attributes of the document's story root;
    // false when the document gives none.
    bool Build(DornelDoc* document);
    void Clear();
    bool IsBuilt() const { return m_pOutline != nullptr; }
    // The absolute font height the outline was made at.
    int GetFontHeight() const { return m_nFontHeight; }

    // Both in the rectangle's coordinates.
    void Draw(VorelGDI::CRenderContextStack& surface, const CRect& rect) const;
    CRect GetBounds(const CRect& rect) const;

private:
    std::unique_ptr<VorelGDI::V2DOutlineTextScaled> m_pOutline;
    int m_nFontHeight = 0;
};
