#include "model/styles/ObStyleAtt_BrushTransparency.h"

#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAttCommandMakers.h"
#include "platform/gdi/CFill.h"
#include "platform/mfc/CRect.h"

IMPLEMENT_SERIAL(ObStyleAtt_BrushTransparency, ObStyleAtt_Fill, VERSIONABLE_SCHEMA | 10)

ObStyleAtt_BrushTransparency::ObStyleAtt_BrushTransparency() : ObStyleAtt_Fill(nullptr, ObStyleKind::BrushTransparency)
{
}

ObStyleAtt_BrushTransparency::ObStyleAtt_BrushTransparency(const VorelGDI::CFill* fill, int kindId) : ObStyleAtt_Fill(fill, kindId)
{
}

ObStyleAtt_BrushTransparency::ObStyleAtt_BrushTransparency(const ObStyleAtt_BrushTransparency& other) : ObStyleAtt_Fill(other)
{
}

ObStyleAtt* ObStyleAtt_BrushTransparency::CreateCopy() const
{
    return new ObStyleAtt_BrushTransparency(*this);
}

SelectionCmd* ObStyleAtt_BrushTransparency::CreateSelectionCommand(const ObStyle& style, Selection* selection) const
{
    const auto make = ObStyleAttCommandMakers::Get().transparency;
    if (!m_pFill || !selection || !style.Defines(m_nKindId) || !make)
        return nullptr;
    return make(*m_pFill, VorelGDI::CFill::GetDefaultControlRect());
}

void ObStyleAtt_BrushTransparency::AppendDescription(CString& text, const ObStyle&) const
{
    text += u"Object Transparency";
}

CString ObStyleAtt_BrushTransparency::GetTreeText() const
{
    return CString(u"Transparency");
}
