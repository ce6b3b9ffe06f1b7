#include "pdf/forms/options/CFillColourProperty.h"

#include "pdf/forms/options/FormOptionFills.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CFillColourProperty, CFillProperty, VERSIONABLE_SCHEMA | 0)

const AttributeTable<CFillColourProperty>& CFillColourProperty::GetAttributeTable()
{
    using Self = CFillColourProperty;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CFillColourProperty), &CFillProperty::GetAttributeTable());
    return table;
}

CFillColourProperty::CFillColourProperty(const VorelGDI::CFill* fill) : CFillProperty(fill) {}

CFormProperty* CFillColourProperty::Clone() const
{
    return new CFillColourProperty(*this);
}

void CFillColourProperty::GetKeyword(CString& out) const
{
    out = CString(u"fillcolor");
}

const VorelGDI::CFill& CFillColourProperty::GetStartFill()
{
    return FormOptionFills::Black();
}
