#pragma once

#include <memory>

#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CParaAtts.h"

class HTMLExportCharStyle;
class HTMLExportTarget;

// One combination of paragraph attributes met on a page, published as a
// CSS class: margins, alignment and indent, and for lists the marker's
// indent, position and font (a list container) or the list type (a list
// item).
class HTMLExportParaStyle
{
public:
    // List kinds, as bits.
    enum ListKind
    {
        PlainParagraph = 0,
        ListContainer = 1,
        ListItem = 2
    };

    // The glyph attributes are those of the paragraph's first glyph, which
    // the list marker is set in.
    HTMLExportParaStyle(const CString& className, const Story::CParaAtts& paraAtts,
                        const Story::CGlyphAtts& firstGlyphAtts, int listKind, const V2DLtScale& scale,
                        bool pixelSize);

    const CString& GetClassName() const { return m_strClassName; }
    // The paragraph style's name.
    CString GetStyleName() const;
    const Story::CParaAtts& GetParaAtts() const { return *m_pParaAtts; }
    const Story::CGlyphAtts& GetFirstGlyphAtts() const { return *m_pGlyphAtts; }
    int GetListKind() const { return m_nListKind; }
    const V2DLtScale& GetScale() const { return m_scale; }
    bool IsPixelSize() const { return m_bPixelSize; }

    bool Matches(const Story::CParaAtts& paraAtts, const V2DLtScale& scale) const;
    // Whether paragraphs of the two sets, in objects of the two scales, are
    // laid out alike: indents, spacing and alignment.
    static bool IsSameParaLayout(const Story::CParaAtts& a, const V2DLtScale& s, const Story::CParaAtts& b,
                                 const V2DLtScale& t);

    // The style of the list marker: the first glyph's attributes with the
    // current list level's marker changes, and no class name.
    std::unique_ptr<HTMLExportCharStyle> MakeMarkerStyle() const;

    CString GetDeclarations(UINT codePage) const;
    void WriteCss(HTMLExportTarget& target, UINT codePage) const;

private:
    CString m_strClassName;
    Kernel::CPtr<const Story::CParaAtts> m_pParaAtts;
    Kernel::CPtr<const Story::CGlyphAtts> m_pGlyphAtts;
    V2DLtScale m_scale;
    bool m_bPixelSize;
    int m_nListKind;
};
