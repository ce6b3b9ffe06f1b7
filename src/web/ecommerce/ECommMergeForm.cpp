/*
 * Implements a merge area that is also an e-commerce form, with hidden values, an action record
 * and an owned layout manager. One attribute table lists these three and serves copying,
 * serializing and property exchange, next to what MergeArea does for its own part. Cart settings
 * lie outside the table and are copied separately.
 */
#include "web/ecommerce/ECommMergeForm.h"

#include "model/AttributeRows.h"
#include "model/kinds/KindCapabilities.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommRecordRows.h"

IMPLEMENT_SERIAL(ECommMergeForm, MergeArea, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(ECommMergeForm, .ExportPrefixId = ECommMergeForm::IdsExportPrefix);

TESSARY_VISIT_ACCEPT(ECommMergeForm)

ECommMergeForm::ECommMergeForm() = default;

ECommMergeForm::ECommMergeForm(IDornelDoc* document, int provider, ECommFormLayoutMgr* manager)
    : MergeArea(document), m_pLayoutMgr(manager)
{
    // The provider is kept in two places, the cart settings and the action record, and both must
    // name the same one.
    m_nCartProvider = provider;
    m_ActionInfo.m_nProvider = provider;
}

ECommMergeForm::~ECommMergeForm() = default;

const AttributeTable<ECommMergeForm>& ECommMergeForm::GetAttributeTable()
{
    using namespace Attr;
    using Self = ECommMergeForm;
    // The manager's row is stored from schema 2 on. A schema 1 record has none, so the step below
    // supplies the simple layout.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ECommMergeForm), nullptr,
        Field(&Self::m_HiddenValues, u"HiddenValues", ECommRows::HiddenValues{}, NameValueList(), Stored),
        Field(&Self::m_ActionInfo, u"ECommActionInfo", ECommRows::ActionRecord{}, ECommActionInfo(), Stored),
        Field(&Self::m_pLayoutMgr, u"ECommLayoutMgr", ECommRows::LayoutManager{}, nullptr, Stored).Stored(2),
        // Forms from before stored managers were laid out as a table.
        Step<Self>(u"OlderLayoutMgr", 0, 2, [](CArchive& ar, Self& o, int) {
            if (ar.IsLoading())
                o.m_pLayoutMgr.reset(new ECommFormLayoutMgrSimple);
        }));
    return table;
}

ECommFormLayoutMgr* ECommMergeForm::SwapLayoutMgr(ECommFormLayoutMgr* manager)
{
    // Ownership moves both ways: the form takes the new manager and the caller gets the old one to
    // delete.
    return ECommRows::SwapHeld(m_pLayoutMgr, manager);
}

CString ECommMergeForm::GetDescription() const
{
    return u"Repeating E-Commerce form";
}

void ECommMergeForm::CopyFrom(const DrawObject* other)
{
    MergeArea::CopyFrom(other);
    // Another kind of object gives only its MergeArea part, and copying a form onto itself skips
    // its own fields.
    if (const auto* form = dynamic_cast<const ECommMergeForm*>(other); form && form != this) {
        CopyCartSettings(*form);
        Attributes::Copy(GetAttributeTable(), *this, *form);
    }
}

void ECommMergeForm::Serialize(CArchive& ar)
{
    // Schema, base part, then table: loading and storing share this order, so changing it would
    // make stored forms unreadable.
    const int schema = VCFF::SerializeSchema(ar, 1, kSchema);
    MergeArea::Serialize(ar);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, schema);
}

bool ECommMergeForm::ExchangeProperties(PropertyExchange& ex)
{
    // A failure in the table's rows ends the exchange before the base class takes its turn.
    if (!Attributes::Exchange(GetAttributeTable(), ex, *this))
        return false;
    return MergeArea::ExchangeProperties(ex);
}
