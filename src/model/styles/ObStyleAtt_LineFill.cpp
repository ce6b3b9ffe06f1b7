#include "model/styles/ObStyleAtt_LineFill.h"

#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAttCommandMakers.h"
#include "platform/gdi/CFill.h"
#include "platform/mfc/CRect.h"

IMPLEMENT_SERIAL(ObStyleAtt_LineFill, ObStyleAtt_Fill, VERSIONABLE_SCHEMA | 10)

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
    const auto make = ObStyleAttCommandMakers::Get().lineFill;
    if (!m_pFill || !selection || !style.Defines(m_nKindId) || !make)
        return nullptr;
    return make(*m_pFill, CRect());
}

void ObStyleAtt_LineFill::AppendDescription(CString& text, const ObStyle&) const
{
    text += u"Line Fill";
}

CString ObStyleAtt_LineFill::GetTreeText() const
{
    return CString(u"Line Fill");
}
