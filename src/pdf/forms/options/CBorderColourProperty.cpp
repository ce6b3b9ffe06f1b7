#include "pdf/forms/options/CBorderColourProperty.h"

#include "pdf/forms/options/FormOptionFills.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CBorderColourProperty, CFillProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CBorderColourProperty>& CBorderColourProperty::GetAttributeTable()
{
    using Self = CBorderColourProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CBorderColourProperty), &CFillProperty::GetAttributeTable());
    return table;
}

CBorderColourProperty::CBorderColourProperty(const VorelGDI::CFill* fill) : CFillProperty(fill) {}

CFormProperty* CBorderColourProperty::Clone() const
{
    return new CBorderColourProperty(*this);
}

void CBorderColourProperty::GetKeyword(CString& out) const
{
    out = CString(u"bordercolor");
}

const VorelGDI::CFill& CBorderColourProperty::GetStartFill()
{
    return FormOptionFills::Black();
}
