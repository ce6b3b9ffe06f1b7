/*
 * Supplies the "destination" option, an integer page number written as a braced page clause.
 */
#include "pdf/forms/actions/CDestinationProperty.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CDestinationProperty, CIntProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CDestinationProperty>& CDestinationProperty::GetAttributeTable()
{
    static const AttributeTable<CDestinationProperty> table(RUNTIME_CLASS(CDestinationProperty), &CIntProperty::GetAttributeTable());
    return table;
}

CDestinationProperty::CDestinationProperty(int value) : CIntProperty(value) {}

CFormProperty* CDestinationProperty::Clone() const
{
    // The copy constructor brings the base class's value along; the caller gets a new object to
    // own.
    return new CDestinationProperty(*this);
}

void CDestinationProperty::GetKeyword(CString& out) const
{
    out = CString(u"destination");
}

void CDestinationProperty::GetOptionValue(VorelGDI::CPdfRC*, CRect, CString& out)
{
    // A value of 3 gives "{ page 3 } ", with the blank at the end included.
    out = CString(QStringLiteral("{ page %1 } ").arg(m_nValue));
}
