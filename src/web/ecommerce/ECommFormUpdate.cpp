/*
 * Changes a form in one of two ways: through commands when there is a transaction, or directly on
 * the objects when there is none. SetSubmission and Commit belong together: the first prepares the
 * form's settings, the second runs that command and then sets hidden fields and action record. The
 * layout manager has to exist before parts are placed, since PutInPlace works through it.
 */
#include "web/ecommerce/ECommFormUpdate.h"

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/EditECommAreaCmd.h"
#include "web/ecommerce/EditECommFormCmd.h"
#include "web/export/commands/LocatedObjectReplacer.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "model/forms/WebFormObjectInfo.h"

// Gives an area without a manager the simple table layout, so the returned reference is always to
// a held manager. The swap returns null here, which delete accepts.
ECommFormLayoutMgr& ECommFormUpdate::EnsureManager(ECommArea& area)
{
    if (!area.GetLayoutMgr())
        delete area.SwapLayoutMgr(new ECommFormLayoutMgrSimple);
    return *area.GetLayoutMgr();
}

bool ECommFormUpdate::NamedWindow(const DornelDoc* document)
{
    // A missing document or a document without a configuration counts as no named window.
    const ECommConfigInfo* config = document ? document->GetECommConfig() : nullptr;
    return config && config->m_bNamedWindow;
}

EditECommFormCmd* ECommFormUpdate::SetSubmission(ECommFormObject& form, CmdTransaction* transaction,
                                                 const CString& address, const HyperlinkTarget& target)
{
    if (!transaction) {
        form.SetSubmitType(WebFormSubmitType::RemoteScript);
        form.SetAction(address);
        form.SetPost(true);
        form.SetTarget(target);
        // The old hidden fields go at once here; Commit puts the new list in afterwards.
        form.GetHiddenValues().RemoveAll();
        return nullptr;
    }
    // The command is only prepared here. It changes nothing until it is handed to Commit, which
    // passes it to the transaction.
    auto* command = new EditECommFormCmd(form);
    const Hyperlink* redirect = form.GetRedirectLink();
    // SetSettings takes the settings as a whole, so the ones that stay are read from the form and
    // passed again. The redirect link is cloned because the form keeps its own.
    command->SetSettings(form.GetFormName(), WebFormSubmitType::RemoteScript, address,
                         form.GetScriptResourcePair().GetResource(), &form.GetScriptResourcePair().GetOutputFile(),
                         form.GetEncoding(), form.GetCharset(), true, form.GetUseCaptchaGateway(), target,
                         redirect ? redirect->Clone() : nullptr);
    return command;
}

void ECommFormUpdate::Commit(ECommArea& area, CmdTransaction* transaction, EditECommFormCmd* formCommand,
                             const NameValueList& values, const ECommActionInfo& action)
{
    if (!transaction) {
        area.SetNameValueList(values);
        area.GetECommActionInfo() = action;
        return;
    }
    auto* areaCommand = new EditECommAreaCmd(area);
    areaCommand->SetHiddenFields(values);
    areaCommand->SetActionInfo(action);
    // The form command runs before the area command; a null one leaves only the area command to
    // run.
    if (formCommand)
        transaction->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(formCommand));
    transaction->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(areaCommand));
}

void ECommFormUpdate::PutInPlace(ECommFormLayoutMgr& manager, const ObjectLocation& location, DrawObject* object)
{
    // A valid location is replaced, or emptied when the object is null. Without one the object is
    // added, and a null object then does nothing.
    if (location.IsValid())
        LocatedObjectReplacer::Replace(manager.GetTransaction(), manager.GetDocument(), location, object, false);
    else if (object)
        manager.AddObject(object, true);
}

void ECommFormUpdate::BuildIncludeBox(ECommFormLayoutMgr& manager, const ObjectLocation& present, int item,
                                      const CString& name, const CString& value, bool checked)
{
    // All three must match: a ticked box with the right name and value is still rebuilt when an
    // unticked one is asked for. An empty place or another kind of object fails the cast and gets
    // a new box.
    if (auto* box = dynamic_cast<const WebFormCheckboxObject*>(present.GetDrawObject()))
        if (box->GetName() == name && box->GetValue() == value && box->GetCheck() == checked)
            return;
    auto* box = new WebFormCheckboxObject;
    box->SetName(name);
    box->SetValue(value);
    box->SetCheck(checked);
    box->FitToNaturalSize();
    WebFormObjectInfo* tag = box->GetWebFormObjectInfo(true);
    tag->SetECommType(WebFormObjectInfo::ECommIncludeCheck);
    tag->SetItemIndex(item);
    PutInPlace(manager, present, box);
}

void ECommFormUpdate::TakeChosenManager(CmdTransaction* transaction, ECommArea& area,
                                        const ECommFormLayoutMgr* chosen)
{
    // No choice, or one equal to the present manager, leaves the area alone and adds no command.
    if (!chosen || (area.GetLayoutMgr() && area.GetLayoutMgr()->IsEqual(*chosen)))
        return;
    if (transaction) {
        auto* command = new EditECommAreaCmd(area);
        command->SetLayoutMgr(chosen->Clone());
        transaction->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
    } else {
        delete area.SwapLayoutMgr(chosen->Clone());
    }
}
