/*
 * Implements a form whose own state is a flag, an action record and an owned layout manager, all
 * listed in one attribute table. Copying, serializing and property exchange each handle that state
 * through the table and leave the rest to WebFormObject. Applying the site settings changes the
 * action and target unless the flag marks the form as a plain one.
 */
#include "web/ecommerce/ECommFormObject.h"

#include "model/IDornelDoc.h"
#include "model/links/ILinkDocument.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommRecordRows.h"

IMPLEMENT_SERIAL(ECommFormObject, WebFormObject, VERSIONABLE_SCHEMA | 10)

TESSARY_VISIT_ACCEPT(ECommFormObject)


ECommFormObject::ECommFormObject() = default;

ECommFormObject::ECommFormObject(ECommFormLayoutMgr* manager) : m_pLayoutMgr(manager) {}

ECommFormObject::~ECommFormObject() = default;

const AttributeTable<ECommFormObject>& ECommFormObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = ECommFormObject;
    // Built on the first call and shared by every form, so the rows must hold nothing that belongs
    // to a single form.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ECommFormObject), nullptr,
        Field(&Self::m_bTreatAsForm, u"TreatAsForm", Bool{}, false, Stored),
        Field(&Self::m_ActionInfo, u"ECommActionInfo", ECommRows::ActionRecord{}, ECommActionInfo(), Stored),
        Field(&Self::m_pLayoutMgr, u"ECommLayoutMgr", ECommRows::LayoutManager{}, nullptr, Stored).Stored(2),
        // Forms from before stored managers were laid out as a table.
        Step<Self>(u"OlderLayoutMgr", 0, 2, [](CArchive& ar, Self& o, int) {
            // Storing passes through this step untouched; without the test a save could replace
            // the form's manager.
            if (ar.IsLoading())
                o.m_pLayoutMgr.reset(new ECommFormLayoutMgrSimple);
        }));
    return table;
}

ECommFormLayoutMgr* ECommFormObject::SwapLayoutMgr(ECommFormLayoutMgr* manager)
{
    // The manager held before comes back to the caller, who has to delete it.
    return ECommRows::SwapHeld(m_pLayoutMgr, manager);
}

void ECommFormObject::ApplyECommSettings(bool ignoreSandbox)
{
    if (m_bTreatAsForm)
        return;
    // Action and target are worked on as local copies, so both must be set back after the call.
    CString action = GetAction();
    HyperlinkTarget target = GetTarget();
    const auto* document = dynamic_cast<const ILinkDocument*>(GetDocument());
    m_ActionInfo.ApplySiteSettings(document, ECommFormParts{GetHiddenValues(), action, target}, ignoreSandbox);
    SetAction(action);
    SetTarget(target);
}

void ECommFormObject::CopyFrom(const DrawObject* other)
{
    WebFormObject::CopyFrom(other);
    if (const auto* form = dynamic_cast<const ECommFormObject*>(other); form && form != this)
        Attributes::Copy(GetAttributeTable(), *this, *form);
}

void ECommFormObject::Serialize(CArchive& ar)
{
    // The schema goes first because the table needs it to tell which rows a stored form has.
    const int schema = VCFF::SerializeSchema(ar, 1, kSchema);
    WebFormObject::Serialize(ar);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, schema);
}

bool ECommFormObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!Attributes::Exchange(GetAttributeTable(), ex, *this))
        return false;
    return WebFormObject::ExchangeProperties(ex);
}
