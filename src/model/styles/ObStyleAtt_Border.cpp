#include "model/styles/ObStyleAtt_Border.h"

#include "model/styles/ObStyleAttCommandMakers.h"

IMPLEMENT_SERIAL(ObStyleAtt_Border, ObStyleAtt, VERSIONABLE_SCHEMA | 10)

ObStyleAtt_Border::ObStyleAtt_Border() : ObStyleAttOwnedValue(ObStyleKind::Border)
{
}

ObStyleAtt_Border::ObStyleAtt_Border(const Border* value, int kindId) : ObStyleAttOwnedValue(value, kindId)
{
}

ObStyleAtt_Border::~ObStyleAtt_Border() = default;

Border* ObStyleAtt_Border::CopyValue(const Border* value)
{
    return value ? value->Clone() : nullptr;
}

bool ObStyleAtt_Border::IsUsable(const Border* value)
{
    return value && (value->GetCornerPicture() || value->GetSidePicture());
}

bool ObStyleAtt_Border::SameValue(const Border& a, const Border& b)
{
    return a.IsEqual(b);
}

SelectionCmd* ObStyleAtt_Border::MakeCommand(const Border* value)
{
    const auto make = ObStyleAttCommandMakers::Get().border;
    return make ? make(value) : nullptr;
}

ObStyleValueSwatch ObStyleAtt_Border::GetValueSwatch() const
{
    return IsUsable() ? ObStyleValueSwatch{} : ObStyleValueSwatch{ObStyleValueSwatch::Fill, nullptr};
}

CString ObStyleAtt_Border::GetValueCellText() const
{
    if (!IsUsable())
        return CString(u"None");
    const CString& side = m_pValue->GetSideName();
    const CString& corner = m_pValue->GetCornerName();
    const bool both = m_pValue->GetSidePicture() && m_pValue->GetCornerPicture() && side != corner;
    if (both)
        return side + u", " + corner;
    return m_pValue->GetSidePicture() ? side : corner;
}
