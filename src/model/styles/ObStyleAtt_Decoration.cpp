#include "model/styles/ObStyleAtt_Decoration.h"

#include "model/shapes/DecorationObject.h"
#include "model/PropertyFunctions.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAttCommandMakers.h"
#include "model/styles/ObStyleEditTree.h"
#include "platform/common/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ObStyleAtt_Decoration, ObStyleAtt, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kSchema = 1;
constexpr const char16_t* kValueKey = u"Decoration";

DecorationObject* CopyOf(const DecorationObject* value)
{
    return value ? new DecorationObject(*value) : nullptr;
}
} // namespace

ObStyleAtt_Decoration::ObStyleAtt_Decoration() : ObStyleAtt(ObStyleKind::Decoration)
{
}

ObStyleAtt_Decoration::ObStyleAtt_Decoration(const DecorationObject* value, int kindId) : ObStyleAtt(kindId), m_pValue(CopyOf(value))
{
}

ObStyleAtt_Decoration::ObStyleAtt_Decoration(const ObStyleAtt_Decoration& other) : ObStyleAtt()
{
    CopyValuesFrom(other);
}

ObStyleAtt_Decoration::~ObStyleAtt_Decoration() = default;

void ObStyleAtt_Decoration::CopyValuesFrom(const ObStyleAtt_Decoration& other)
{
    if (&other == this)
        return;
    m_nKindId = other.m_nKindId;
    m_pValue.reset(CopyOf(other.m_pValue.get()));
}

bool ObStyleAtt_Decoration::IsUsable(const DecorationObject* value)
{
    return value && value->HasTiles();
}

bool ObStyleAtt_Decoration::IsUsable() const
{
    return IsUsable(m_pValue.get());
}

ObStyleAtt& ObStyleAtt_Decoration::CopyFrom(const ObStyleAtt& other)
{
    if (const auto* same = dynamic_cast<const ObStyleAtt_Decoration*>(&other))
        CopyValuesFrom(*same);
    else
        ObStyleAtt::CopyFrom(other);
    return *this;
}

SelectionCmd* ObStyleAtt_Decoration::CreateSelectionCommand(const ObStyle& style, Selection*) const
{
    const auto make = ObStyleAttCommandMakers::Get().decoration;
    if (!style.Defines(m_nKindId) || !make)
        return nullptr;
    return make(IsUsable() ? m_pValue.get() : nullptr);
}

void ObStyleAtt_Decoration::AddToTree(ObStyleEditTree& tree, const ObStyle& style, void* parent)
{
    AddTreeItem(tree, CString(u"Border"), parent, style.Defines(m_nKindId), this);
}

void ObStyleAtt_Decoration::AppendDescription(CString& text, const ObStyle&) const
{
    text += u"Border";
}

bool ObStyleAtt_Decoration::IsEqual(const ObStyleAtt* other) const
{
    if (!ObStyleAtt::IsEqual(other))
        return false;
    if (other == this)
        return true;
    const auto* same = dynamic_cast<const ObStyleAtt_Decoration*>(other);
    if (!same)
        return false;
    if (!m_pValue || !same->m_pValue)
        return !m_pValue && !same->m_pValue;
    const DecorationObject& a = *m_pValue;
    const DecorationObject& b = *same->m_pValue;
    return const_cast<DecorationObject&>(a).IsSameDecoration(b);
}

ObStyleAtt* ObStyleAtt_Decoration::CreateCopy() const
{
    return new ObStyleAtt_Decoration(*this);
}

CString ObStyleAtt_Decoration::GetValueCellText() const
{
    if (!m_pValue)
        return CString(u"None");
    return m_pValue->GetDisplayName().IsEmpty() ? CString(u"Unnamed") : m_pValue->GetDisplayName();
}

void ObStyleAtt_Decoration::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    ObStyleAtt::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pValue.get());
        return;
    }
    m_pValue.reset();
    m_pValue.reset(static_cast<DecorationObject*>(ar.ReadNewObject(RUNTIME_CLASS(DecorationObject))));
}

bool ObStyleAtt_Decoration::GetProperties(IClassProperty* node)
{
    ObStyleAtt::GetProperties(node);
    PropertyExchange ex(node, PropertyExchange::Store);
    ExchangeObject(ex, kValueKey, m_pValue);
    return true;
}

// A missing or wrongly typed value keeps the current one.
bool ObStyleAtt_Decoration::SetProperties(IClassProperty* node)
{
    const bool ok = ObStyleAtt::SetProperties(node);
    PropertyExchange ex(node, PropertyExchange::Load);
    ExchangeObject(ex, kValueKey, m_pValue);
    return ok;
}
