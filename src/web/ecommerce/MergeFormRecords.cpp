/*
 * Makes ordinary e-commerce forms out of a repeating one, and puts a record's values into
 * repeating links. A record form is first created with the area's layout and size, then given its
 * settings by CopyFormSettings; links need UpdateAction alone. Both hand the cart's part of the
 * work to the PayPal, Roman or Mals writer, and for another provider no writer is called.
 */
#include "web/ecommerce/MergeFormRecords.h"

#include "document/DornelDoc.h"
#include "model/links/ECommActionInfo.h"
#include "model/webinfo/AnchorInfo.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/mals/MalsRecordWriter.h"
#include "web/ecommerce/paypal/PaypalRecordWriter.h"
#include "web/ecommerce/romancart/RomanRecordWriter.h"

MergeFormRecords& MergeFormRecords::Instance()
{
    static MergeFormRecords records;
    return records;
}

bool MergeFormRecords::IsMergeForm(const MergeArea& area) const
{
    return dynamic_cast<const ECommMergeForm*>(&area) != nullptr;
}

// The manager is cloned so that the record form has one of its own, apart from the area's. When
// the area has none, the form gets a simple manager or null, as the caller asks. An area that
// isn't an ECommMergeForm gives null.
DrawObject* MergeFormRecords::CreateRecordForm(MergeArea& area, bool simpleWithoutManager)
{
    auto* mergeForm = dynamic_cast<ECommMergeForm*>(&area);
    if (!mergeForm)
        return nullptr;
    ECommFormLayoutMgr* manager = mergeForm->GetLayoutMgr() ? mergeForm->GetLayoutMgr()->Clone() : nullptr;
    if (!manager && simpleWithoutManager)
        manager = new ECommFormLayoutMgrSimple;
    auto* form = new ECommFormObject(manager);
    form->SetDocument(area.GetDocument());
    const CSize size = area.GetSize();
    form->FitToRect(CRect(0, 0, size.cx, size.cy), false);
    return form;
}

void MergeFormRecords::CopyFormSettings(DornelDoc* document, MergeArea& area, DrawObject& recordForm)
{
    auto* mergeForm = dynamic_cast<ECommMergeForm*>(&area);
    auto* form = dynamic_cast<ECommFormObject*>(&recordForm);
    if (!mergeForm || !form)
        return;
    if (const AnchorInfo* anchor = mergeForm->GetAnchorInfo(); anchor && anchor->GetIncludeAnchorInNav()) {
        // The new AnchorInfo takes over the title; both separators are turned off.
        auto* shown = new AnchorInfo;
        shown->SetIncludeAnchorInNav(true);
        shown->SetAnchorTitle(anchor->GetAnchorTitle());
        shown->SetSeparatorBefore(false);
        shown->SetSeparatorAfter(false);
        form->SetAnchorInfo(shown, true);
    }
    switch (mergeForm->m_nCartProvider) {
    case ECommActionInfo::PayPal:
        PaypalRecordWriter::WriteMergeRecordForm(document, *mergeForm, *form);
        break;
    case ECommActionInfo::Roman:
        RomanRecordWriter::WriteMergeRecordForm(document, *mergeForm, *form);
        break;
    case ECommActionInfo::Mals:
        MalsRecordWriter::WriteMergeRecordForm(document, *mergeForm, *form);
        break;
    default:
        break;
    }
}

bool MergeFormRecords::UpdateAction(MergeArea& area, ECommActionInfo& action, NameValueList& values)
{
    // The action's own provider decides here, not the area's; false means that action and values
    // were left alone.
    switch (action.m_nProvider) {
    case ECommActionInfo::PayPal:
        PaypalRecordWriter::WriteRepeatingLinkRecord(area, action, values);
        return true;
    case ECommActionInfo::Roman:
        RomanRecordWriter::WriteRepeatingLinkRecord(area, action, values);
        return true;
    case ECommActionInfo::Mals:
        MalsRecordWriter::WriteRepeatingLinkRecord(area, action, values);
        return true;
    default:
        return false;
    }
}
