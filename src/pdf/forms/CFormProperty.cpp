/*
 * Gives the base of the form options its neutral behaviour: the setters, getters and text builders
 * have empty bodies, so a call for a type that a value class does not override has no effect, and
 * an out argument keeps its old content. Value classes override the pair they serve.
 */
#include "pdf/forms/CFormProperty.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CFormProperty, VCObject, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CFormProperty>& CFormProperty::GetAttributeTable()
{
    // The null marks the root: the value classes pass this table's address in that place.
    static const AttributeTable<CFormProperty> table(RUNTIME_CLASS(CFormProperty), nullptr);
    return table;
}

CFormProperty& CFormProperty::operator=(const CFormProperty&)
{
    return *this;
}

CFormProperty* CFormProperty::Clone() const
{
    return new CFormProperty(*this);
}

void CFormProperty::GetKeyword(CString&) const {}
void CFormProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString&) {}
void CFormProperty::SetFill(const VorelGDI::CFill*) {}
void CFormProperty::SetUIntArray(const std::vector<UINT>*) {}
void CFormProperty::SetStringArray(const std::vector<CString>*) {}
void CFormProperty::SetString(CString) {}
void CFormProperty::SetInt(int) {}
void CFormProperty::GetFill(const VorelGDI::CFill*&) const {}
void CFormProperty::GetUIntArray(std::vector<UINT>*) const {}
void CFormProperty::GetStringArray(std::vector<CString>*) const {}
void CFormProperty::GetString(CString&) const {}
void CFormProperty::GetInt(int&) const {}

void CFormProperty::Serialize(CArchive&) {}

bool CFormProperty::ExchangeProperties(PropertyExchange&)
{
    return true;
}
