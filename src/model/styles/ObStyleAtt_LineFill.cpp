/*
 * Turns one held fill into a line colour for two targets: selected objects, through a maker
 * function registered elsewhere, and text, through a glyph attribute delta. Both routes return
 * null unless a fill is held and the style defines this attribute's kind id. The fill itself comes
 * from the base class, so the attribute table here adds no rows and the constructors only pass
 * values on.
 */
#include "model/styles/ObStyleAtt_LineFill.h"

#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAttCommandMakers.h"
#include "model/text/attributes/ColourAtt.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CRect.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"

IMPLEMENT_SERIAL(ObStyleAtt_LineFill, ObStyleAtt_Fill, VERSIONABLE_SCHEMA | 10)

const AttributeTable<ObStyleAtt_LineFill>& ObStyleAtt_LineFill::GetAttributeTable()
{
    static const AttributeTable<ObStyleAtt_LineFill> table(RUNTIME_CLASS(ObStyleAtt_LineFill),
                                                           &ObStyleAtt_Fill::GetAttributeTable());
    return table;
}

ObStyleAtt_LineFill::ObStyleAtt_LineFill() : ObStyleAtt_Fill(nullptr, ObStyleKind::LineFill)
{
}

ObStyleAtt_LineFill::ObStyleAtt_LineFill(const VorelGDI::CFill* fill, int kindId) : ObStyleAtt_Fill(fill, kindId)
{
}

ObStyleAtt_LineFill::ObStyleAtt_LineFill(const ObStyleAtt_LineFill& other) : ObStyleAtt_Fill(other)
{
}

ObStyleAtt* ObStyleAtt_LineFill::CreateCopy() const
{
    return new ObStyleAtt_LineFill(*this);
}

SelectionCmd* ObStyleAtt_LineFill::CreateSelectionCommand(const ObStyle& style, Selection* selection) const
{
    // The maker is a plain function pointer looked up on each call. While none is installed the
    // result is null, just as for an undefined kind.
    const auto make = ObStyleAttCommandMakers::Get().lineFill;
    if (!m_pFill || !selection || !style.Defines(m_nKindId) || !make)
        return nullptr;
    return make(*m_pFill, CRect());
}

Story::CCmd* ObStyleAtt_LineFill::CreateApplyCommand(const ObStyle& style, bool build) const
{
    // With build false the answer is null even when there is a colour to apply, so null alone does
    // not mean the style lacks one.
    if (!m_pFill || !build || !style.Defines(m_nKindId))
        return nullptr;
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::LineColour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(*m_pFill)));
    return new Story::CCmdApplyGlyphDelta(&delta);
}

void ObStyleAtt_LineFill::AppendDescription(CString& text, const ObStyle&) const
{
    text += u"Line Fill";
}

CString ObStyleAtt_LineFill::GetTreeText() const
{
    return CString(u"Line Fill");
}
