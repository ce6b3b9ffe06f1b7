#include "model/styles/ObStyleAtt_Border.h"

#include "model/Border.h"
#include "model/PropertyFunctions.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAttCommandMakers.h"
#include "model/styles/ObStyleEditTree.h"
#include "platform/common/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ObStyleAtt_Border, ObStyleAtt, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kSchema = 1;
constexpr const char16_t* kValueKey = u"border";

Border* CopyOf(const Border* value)
{
    return value ? value->Clone() : nullptr;
}
} // namespace

ObStyleAtt_Border::ObStyleAtt_Border() : ObStyleAtt(ObStyleKind::Border)
{
}

ObStyleAtt_Border::ObStyleAtt_Border(const Border* value, int kindId) : ObStyleAtt(kindId), m_pValue(CopyOf(value))
{
}

ObStyleAtt_Border::ObStyleAtt_Border(const ObStyleAtt_Border& other) : ObStyleAtt()
{
    CopyValuesFrom(other);
}

ObStyleAtt_Border::~ObStyleAtt_Border() = default;

void ObStyleAtt_Border::CopyValuesFrom(const ObStyleAtt_Border& other)
{
    if (&other == this)
        return;
    m_nKindId = other.m_nKindId;
    m_pValue.reset(CopyOf(other.m_pValue.get()));
}

bool ObStyleAtt_Border::IsUsable(const Border* value)
{
    return value && (value->GetCornerPicture() || value->GetSidePicture());
}

bool ObStyleAtt_Border::IsUsable() const
{
    return IsUsable(m_pValue.get());
}

ObStyleAtt& ObStyleAtt_Border::CopyFrom(const ObStyleAtt& other)
{
    if (const auto* same = dynamic_cast<const ObStyleAtt_Border*>(&other))
        CopyValuesFrom(*same);
    else
        ObStyleAtt::CopyFrom(other);
    return *this;
}

SelectionCmd* ObStyleAtt_Border::CreateSelectionCommand(const ObStyle& style, Selection*) const
{
    const auto make = ObStyleAttCommandMakers::Get().border;
    if (!style.Defines(m_nKindId) || !make)
        return nullptr;
    return make(IsUsable() ? m_pValue.get() : nullptr);
}

void ObStyleAtt_Border::AddToTree(ObStyleEditTree& tree, const ObStyle& style, void* parent)
{
    AddTreeItem(tree, CString(u"Border"), parent, style.Defines(m_nKindId), this);
}

void ObStyleAtt_Border::AppendDescription(CString& text, const ObStyle&) const
{
    text += u"Border";
}

bool ObStyleAtt_Border::IsEqual(const ObStyleAtt* other) const
{
    if (!ObStyleAtt::IsEqual(other))
        return false;
    if (other == this)
        return true;
    const auto* same = dynamic_cast<const ObStyleAtt_Border*>(other);
    if (!same)
        return false;
    if (!m_pValue || !same->m_pValue)
        return !m_pValue && !same->m_pValue;
    const Border& a = *m_pValue;
    const Border& b = *same->m_pValue;
    return a.IsEqual(b);
}

ObStyleAtt* ObStyleAtt_Border::CreateCopy() const
{
    return new ObStyleAtt_Border(*this);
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

void ObStyleAtt_Border::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    ObStyleAtt::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pValue.get());
        return;
    }
    m_pValue.reset();
    m_pValue.reset(static_cast<Border*>(ar.ReadNewObject(RUNTIME_CLASS(Border))));
}

bool ObStyleAtt_Border::GetProperties(IClassProperty* node)
{
    ObStyleAtt::GetProperties(node);
    PropertyExchange ex(node, PropertyExchange::Store);
    ExchangeObject(ex, kValueKey, m_pValue);
    return true;
}

// A missing or wrongly typed value keeps the current one.
bool ObStyleAtt_Border::SetProperties(IClassProperty* node)
{
    const bool ok = ObStyleAtt::SetProperties(node);
    PropertyExchange ex(node, PropertyExchange::Load);
    ExchangeObject(ex, kValueKey, m_pValue);
    return ok;
}
