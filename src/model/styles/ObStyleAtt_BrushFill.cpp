#include "model/styles/ObStyleAtt_BrushFill.h"

#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAttCommandMakers.h"
#include "platform/gdi/CFill.h"
#include "platform/mfc/CRect.h"

IMPLEMENT_SERIAL(ObStyleAtt_BrushFill, ObStyleAtt_Fill, VERSIONABLE_SCHEMA | 10)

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
    const auto make = ObStyleAttCommandMakers::Get().brushFill;
    if (!m_pFill || !selection || !style.Defines(m_nKindId) || !make)
        return nullptr;
    return make(*m_pFill, VorelGDI::CFill::GetDefaultControlRect());
}

void ObStyleAtt_BrushFill::AppendDescription(CString& text, const ObStyle&) const
{
    text += u"Object Fill";
}

CString ObStyleAtt_BrushFill::GetTreeText() const
{
    return CString(u"Fill");
}
