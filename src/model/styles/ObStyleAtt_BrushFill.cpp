/*
 * Applies a style's object fill in two ways: as a selection command on objects and as a glyph
 * attribute on text. Both work from the fill the base class owns, and the base also does the
 * copying, storage and drawing. The two differ when the style does not define the kind: objects
 * get no command, while text gets an empty fill.
 */
#include "model/styles/ObStyleAtt_BrushFill.h"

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

IMPLEMENT_SERIAL(ObStyleAtt_BrushFill, ObStyleAtt_Fill, VERSIONABLE_SCHEMA | 10)

const AttributeTable<ObStyleAtt_BrushFill>& ObStyleAtt_BrushFill::GetAttributeTable()
{
    static const AttributeTable<ObStyleAtt_BrushFill> table(RUNTIME_CLASS(ObStyleAtt_BrushFill),
                                                            &ObStyleAtt_Fill::GetAttributeTable());
    return table;
}

ObStyleAtt_BrushFill::ObStyleAtt_BrushFill() : ObStyleAtt_Fill(nullptr, ObStyleKind::BrushFill)
{
}

ObStyleAtt_BrushFill::ObStyleAtt_BrushFill(const VorelGDI::CFill* fill, int kindId) : ObStyleAtt_Fill(fill, kindId)
{
}

ObStyleAtt_BrushFill::ObStyleAtt_BrushFill(const ObStyleAtt_BrushFill& other) : ObStyleAtt_Fill(other)
{
}

ObStyleAtt* ObStyleAtt_BrushFill::CreateCopy() const
{
    return new ObStyleAtt_BrushFill(*this);
}

SelectionCmd* ObStyleAtt_BrushFill::CreateSelectionCommand(const ObStyle& style, Selection* selection) const
{
    // The maker is registered from elsewhere and may be null, in which case there is no command.
    const auto make = ObStyleAttCommandMakers::Get().brushFill;
    if (!m_pFill || !selection || !style.Defines(m_nKindId) || !make)
        return nullptr;
    // The fill is handed over with the default control rectangle, the frame its control points are
    // relative to.
    return make(*m_pFill, VorelGDI::CFill::GetDefaultControlRect());
}

Story::CCmd* ObStyleAtt_BrushFill::CreateApplyCommand(const ObStyle& style, bool build) const
{
    // Without the build flag nothing is made, even when there is a fill to apply.
    if (!m_pFill || !build)
        return nullptr;
    const VorelGDI::CFillNone none;
    // The cast gives both branches the common type const CFill&, so the reference binds to the
    // chosen fill itself, with no copy.
    const VorelGDI::CFill& fill = style.Defines(m_nKindId) ? *m_pFill : static_cast<const VorelGDI::CFill&>(none);
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::Highlight, Kernel::CPtr<const Story::CAtt>(new ColourAtt(fill)));
    return new Story::CCmdApplyGlyphDelta(&delta);
}

void ObStyleAtt_BrushFill::AppendDescription(CString& text, const ObStyle&) const
{
    text += u"Object Fill";
}

CString ObStyleAtt_BrushFill::GetTreeText() const
{
    return CString(u"Fill");
}
