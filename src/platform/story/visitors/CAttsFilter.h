#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/story/atts/AttTypes.h"

namespace Story {

class CAtt;
class CGlyphAtts;
class CParaAtts;
class CParagraph;

// Passes the attribute objects of text through two filters and stores what
// they give back. Derived classes override the filters: each is handed one
// attribute object of a set (a colour, a hyperlink, a rule, ...) and answers
// the object to keep, the same one for no change.
//
// The filtered sets are interned like every set, so runs that come out
// equal hold one set and neighbouring runs merge; a set the filters leave
// alone stays the very object it was.
class CAttsFilter
{
public:
    CAttsFilter() = default;
    CAttsFilter(const CAttsFilter&) = default;
    CAttsFilter& operator=(const CAttsFilter&) = default;
    virtual ~CAttsFilter() = default;

    virtual Kernel::CPtr<const CAtt> FilterGlyphAtt(GlyphAtt::Type type, const Kernel::CPtr<const CAtt>& att)
    {
        return att;
    }
    virtual Kernel::CPtr<const CAtt> FilterParaAtt(ParaAtt::Type type, const Kernel::CPtr<const CAtt>& att)
    {
        return att;
    }

    // The set with every attribute object filtered; the set itself when
    // nothing changed.
    Kernel::CPtr<const CGlyphAtts> FilterGlyphAtts(const Kernel::CPtr<const CGlyphAtts>& atts);
    Kernel::CPtr<const CParaAtts> FilterParaAtts(const Kernel::CPtr<const CParaAtts>& atts);

    // Filters the sets of glyph states [first, last) of the paragraph
    // (clipped to it) and the paragraph's own set, and stores the results.
    virtual void VisitParagraph(CParagraph& paragraph, int first, int last);
};

} // namespace Story
