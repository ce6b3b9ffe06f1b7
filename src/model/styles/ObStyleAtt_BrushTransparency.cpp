/*
 * Applies a style's transparency, held as a fill in the base class, to objects through a selection
 * command and to text through a glyph attribute. Both ways need the style to define the kind;
 * otherwise they return null and the target keeps the transparency it has. Copying, storage and
 * drawing come from the base.
 */
#include "model/styles/ObStyleAtt_BrushTransparency.h"

#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAttCommandMakers.h"
#include "model/text/attributes/TransparencyAtt.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CRect.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"

IMPLEMENT_SERIAL(ObStyleAtt_BrushTransparency, ObStyleAtt_Fill, VERSIONABLE_SCHEMA | 10)

const AttributeTable<ObStyleAtt_BrushTransparency>& ObStyleAtt_BrushTransparency::GetAttributeTable()
{
    static const AttributeTable<ObStyleAtt_BrushTransparency> table(
        RUNTIME_CLASS(ObStyleAtt_BrushTransparency), &ObStyleAtt_Fill::GetAttributeTable());
    return table;
}

ObStyleAtt_BrushTransparency::ObStyleAtt_BrushTransparency() : ObStyleAtt_Fill(nullptr, ObStyleKind::BrushTransparency)
{
}

ObStyleAtt_BrushTransparency::ObStyleAtt_BrushTransparency(const VorelGDI::CFill* fill, int kindId) : ObStyleAtt_Fill(fill, kindId)
{
}

ObStyleAtt_BrushTransparency::ObStyleAtt_BrushTransparency(const ObStyleAtt_BrushTransparency& other) : ObStyleAtt_Fill(other)
{
}

// The copy constructor goes through the base, which clones the fill, so the copy can be edited or
// deleted on its own.
ObStyleAtt* ObStyleAtt_BrushTransparency::CreateCopy() const
{
    return new ObStyleAtt_BrushTransparency(*this);
}

SelectionCmd* ObStyleAtt_BrushTransparency::CreateSelectionCommand(const ObStyle& style, Selection* selection) const
{
    const auto make = ObStyleAttCommandMakers::Get().transparency;
    // All four must hold: a fill, a selection, a kind the style defines and a registered maker.
    if (!m_pFill || !selection || !style.Defines(m_nKindId) || !make)
        return nullptr;
    return make(*m_pFill, VorelGDI::CFill::GetDefaultControlRect());
}

Story::CCmd* ObStyleAtt_BrushTransparency::CreateApplyCommand(const ObStyle& style, bool build) const
{
    // An undefined kind ends here with no command, unlike the object fill, which then applies an
    // empty fill to the text.
    if (!m_pFill || !build || !style.Defines(m_nKindId))
        return nullptr;
    Story::CGlyphAttsDelta delta;
    // The fill's levels travel in a TransparencyAtt under the Transparency key, so the delta names
    // no other glyph attribute.
    delta.Add(Story::GlyphAtt::Transparency, Kernel::CPtr<const Story::CAtt>(new TransparencyAtt(*m_pFill)));
    return new Story::CCmdApplyGlyphDelta(&delta);
}

void ObStyleAtt_BrushTransparency::AppendDescription(CString& text, const ObStyle&) const
{
    text += u"Object Transparency";
}

CString ObStyleAtt_BrushTransparency::GetTreeText() const
{
    return CString(u"Transparency");
}
