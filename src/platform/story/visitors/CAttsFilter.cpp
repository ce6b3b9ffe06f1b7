/*
 * Runs the attribute objects in a paragraph's sets through the virtual filters and stores only the
 * sets that came out different. VisitParagraph walks the glyph states run by run and then handles
 * the paragraph's own set. Both kinds of set go through FilterSet, which picks out the objects of
 * one family and rebuilds the set if a filter replaced one.
 */
#include "platform/story/visitors/CAttsFilter.h"

#include <algorithm>
#include <map>

#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/text/CParagraph.h"

namespace Story {

namespace {

// The set with every attribute object of the family passed through filter;
// the set itself when none changed.
template <typename Atts, typename Filter>
Kernel::CPtr<const Atts> FilterSet(const Kernel::CPtr<const Atts>& atts, AttFamily family, Filter filter)
{
    if (!atts)
        return atts;
    // Changes go into this copy, so the entries being walked stay untouched.
    CAttsValues values = atts->GetValues();
    bool changed = false;
    for (const auto& [packed, value] : atts->GetValues().GetEntries()) {
        const CAttKey key = CAttKey::FromPacked(packed);
        // Entries of the other family and values that are not attribute objects are kept as they
        // are.
        if (key.family != family || value.GetKind() != CAttValue::Kind::Att)
            continue;
        Kernel::CPtr<const CAtt> filtered = filter(key.id, value.GetAttPtr());
        // Compared by identity: a filter that returns an equal but new object counts as a change.
        if (filtered.get() == value.GetAtt())
            continue;
        values.Set(key, CAttValue(std::move(filtered)));
        changed = true;
    }
    return changed ? Atts::Make(values) : atts;
}

} // namespace

Kernel::CPtr<const CGlyphAtts> CAttsFilter::FilterGlyphAtts(const Kernel::CPtr<const CGlyphAtts>& atts)
{
    return FilterSet(atts, AttFamily::GlyphAtt, [this](int id, const Kernel::CPtr<const CAtt>& att) {
        return FilterGlyphAtt(static_cast<GlyphAtt::Type>(id), att);
    });
}

Kernel::CPtr<const CParaAtts> CAttsFilter::FilterParaAtts(const Kernel::CPtr<const CParaAtts>& atts)
{
    return FilterSet(atts, AttFamily::ParaAtt, [this](int id, const Kernel::CPtr<const CAtt>& att) {
        return FilterParaAtt(static_cast<ParaAtt::Type>(id), att);
    });
}

void CAttsFilter::VisitParagraph(CParagraph& paragraph, int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, paragraph.size());
    // One answer per set, however many runs hold it.
    std::map<const CGlyphAtts*, Kernel::CPtr<const CGlyphAtts>> done;
    for (int pos = first; pos < last;) {
        const Kernel::CPtr<const CGlyphAtts> atts = paragraph[pos].GetAttsPtr();
        // Extends the run while the states hold the very same set. For sets A A B over [0, 3), the
        // runs are [0, 2) and [2, 3).
        int end = pos + 1;
        while (end < last && paragraph[end].GetAtts() == atts.get())
            ++end;
        auto it = done.find(atts.get());
        if (it == done.end())
            it = done.emplace(atts.get(), FilterGlyphAtts(atts)).first;
        // An unchanged set is not stored again, so the paragraph is left alone for that run.
        if (it->second.get() != atts.get())
            paragraph.SetGlyphAtts(pos, end, it->second);
        pos = end;
    }
    // The paragraph's own set is filtered whatever the range, even when clipping leaves no glyph
    // states to visit.
    const Kernel::CPtr<const CParaAtts> paraAtts = FilterParaAtts(paragraph.GetAttsPtr());
    if (paraAtts.get() != paragraph.GetAtts())
        paragraph.SetAtts(paraAtts);
}

} // namespace Story
