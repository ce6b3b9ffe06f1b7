#include "pdf/forms/options/CBackgroundColourProperty.h"

#include "pdf/forms/options/FormOptionFills.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CBackgroundColourProperty, CFillProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CBackgroundColourProperty>& CBackgroundColourProperty::GetAttributeTable()
{
    using Self = CBackgroundColourProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CBackgroundColourProperty), &CFillProperty::GetAttributeTable());
    return table;
}

CBackgroundColourProperty::CBackgroundColourProperty(const VorelGDI::CFill* fill) : CFillProperty(fill) {}

CFormProperty* CBackgroundColourProperty::Clone() const
{
    return new CBackgroundColourProperty(*this);
}

void CBackgroundColourProperty::GetKeyword(CString& out) const
{
    out = CString(u"backgroundcolor");
}

const VorelGDI::CFill& CBackgroundColourProperty::GetStartFill()
{
    return FormOptionFills::White();
}
