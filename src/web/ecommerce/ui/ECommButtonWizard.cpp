/*
 * Holds the state shared by the pages of a cart wizard and turns their result into a linked button
 * or a repeating area. The LoadFrom methods end the creating state and, for a form or a button,
 * record what is being edited. UpdateLink then either builds a button through PlaceLinkedButton or
 * puts the link on the existing object through ApplyLink. Both record the object that received the
 * link in m_pBuiltButton.
 */
#include "web/ecommerce/ui/ECommButtonWizard.h"

#include "web/ecommerce/ECommButtonBuilder.h"

#include <memory>

#include "commands/CmdTransaction.h"
#include "commands/web/HyperlinkCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Selection.h"
#include "platform/ui/services/MessageBoxService.h"
#include "model/Spread.h"
#include "model/merge/FindMergeArea.h"
#include "model/merge/MergeArea.h"
#include "web/ecommerce/ECommArea.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/ui/ECommButtonWizImage.h"
#include "web/ecommerce/ui/ECommButtonWizItemMerge.h"
#include "web/export/commands/LocatedObjectReplacer.h"

ECommButtonWizard::ECommButtonWizard(const CString& caption, DornelDoc* document, DrawObject* container,
                                     bool linkOnly, bool databaseItem, QWidget* parent)
    : VUIPropSheet(caption, parent), m_pDocument(document), m_pContainer(container), m_bLinkOnly(linkOnly),
      m_bDatabaseItem(databaseItem), m_pItems(std::make_unique<ECommObjectVisitor>())
{
}

// Defined here because destroying m_pItems needs the complete ECommObjectVisitor type.
ECommButtonWizard::~ECommButtonWizard() = default;

// Starts from a fresh visitor, so items collected by an earlier load do not mix with those of this
// form. Only the form's address is kept.
void ECommButtonWizard::LoadFromForm(ECommFormObject& form)
{
    m_bCreating = false;
    m_pBuiltForm = &form;
    *m_pItems = ECommObjectVisitor();
    ECommObjectVisitor::CollectForm(*m_pItems, form);
}

void ECommButtonWizard::LoadFromMergeForm(ECommMergeForm& form)
{
    m_bCreating = false;
    m_pBuiltMergeForm = &form;
    *m_pItems = ECommObjectVisitor();
    ECommObjectVisitor::CollectForm(*m_pItems, form);
}

// The location is kept besides the object because PlaceLinkedButton needs it to replace the button
// where it stands.
void ECommButtonWizard::LoadFromButton(const ObjectLocation& location)
{
    m_bCreating = false;
    m_EditedLocation = location;
    m_pBuiltButton = location.GetDrawObject();
}

// Takes nothing from the values or the action; it only ends the creating state.
void ECommButtonWizard::LoadFromLinkAction(const NameValueList& values, const ECommActionInfo& action)
{
    (void)values;
    (void)action;
    m_bCreating = false;
}

void ECommButtonWizard::SaveToLinkAction(NameValueList& values, ECommActionInfo& action) const
{
    (void)values;
    (void)action;
}

DrawObject* ECommButtonWizard::UpdateButton(CmdTransaction& transaction)
{
    (void)transaction;
    return m_EditedLocation.GetDrawObject();
}

// A container that is not a Spread becomes null in the cast. Provider 0 never matches, not even
// when GetProvider() also answers 0.
bool ECommButtonWizard::IsMergeAreaOfThisProvider() const
{
    MergeArea* area = FindMergeArea(dynamic_cast<Spread*>(m_pContainer));
    return area && area->m_nCartProvider != 0 && area->m_nCartProvider == GetProvider();
}

// Yes gives true with reformat set, No gives true with reformat cleared, and Cancel gives false,
// on which the caller should not go on.
bool ECommButtonWizard::AskReformat(bool& reformat)
{
    constexpr UINT IDS_REFORMAT = 6791;
    const int answer = MessageBoxService::Show(IDS_REFORMAT, MB_YESNOCANCEL | MB_ICONQUESTION, this);
    reformat = answer == IDYES;
    return answer != IDCANCEL;
}

// Puts a new link on an existing object, through a command if there is a transaction and directly
// otherwise. A null object gives null and leaves m_pBuiltButton unchanged.
DrawObject* ECommButtonWizard::ApplyLink(DrawObject* object, const NameValueList& values,
                                         const ECommActionInfo& action, CmdTransaction* transaction)
{
    if (!object)
        return nullptr;
    auto link = std::make_unique<Hyperlink>();
    link->SetECommAction(&values, &action);
    if (transaction) {
        Selection selection(object->GetDocument(), object);
        transaction->DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new HyperlinkCmd(link.release())), &selection);
    } else {
        // The old link is deleted before its pointer is overwritten; the object then holds the
        // released new one.
        delete object->GetHyperlink();
        object->SetHyperlink(link.release());
    }
    m_pBuiltButton = object;
    return object;
}

DrawObject* ECommButtonWizard::PlaceLinkedButton(ECommButtonWizImage& image, DrawObject*& linkObject,
                                                 const NameValueList& values, const ECommActionInfo& action,
                                                 CmdTransaction* transaction)
{
    auto link = std::make_unique<Hyperlink>();
    link->SetECommAction(&values, &action);
    bool isFormButton = false;
    DrawObject* button = image.BuildButton(linkObject, isFormButton);
    // If no button was built, the unique_ptr frees the link, and linkObject and m_pBuiltButton
    // stay as they were.
    if (!button)
        return nullptr;
    if (m_EditedLocation.IsValid() && m_EditedLocation.GetDrawObject() == linkObject) {
        // Text buttons and loaded pictures keep the old button's size; a
        // standard picture keeps its own.
        LocatedObjectReplacer::Replace(transaction, m_pDocument, m_EditedLocation, button, isFormButton);
        // The caller's pointer must follow the replacement, as the old object no longer stands at
        // that location. A button that replaces nothing leaves linkObject alone and is passed on
        // only as the result.
        linkObject = button;
    }
    // Done after the replacement, so a link the button has by then gives way to the new one.
    delete button->GetHyperlink();
    button->SetHyperlink(link.release());
    m_pBuiltButton = button;
    return button;
}

// A page id of 0 means that there is no such page: back 20077 with next 0 shows Back and Finish.
// With finishOnly, both ids are ignored and Finish is shown disabled.
void ECommButtonWizard::SetButtonsFor(UINT back, UINT next, bool finishOnly)
{
    if (finishOnly) {
        SetWizardButtons(PSWIZB_DISABLEDFINISH);
        return;
    }
    DWORD buttons = back ? DWORD(PSWIZB_BACK) : DWORD(0);
    buttons |= next ? PSWIZB_NEXT : PSWIZB_FINISH;
    SetWizardButtons(buttons);
}

// Builds a button only if the wizard is not for links alone and the caller has a button to place;
// otherwise linkObject itself gets the link and stays the same object.
DrawObject* ECommButtonWizard::UpdateLink(ECommButtonWizImage& image, bool hasButton, DrawObject*& linkObject,
                                          const NameValueList& values, const ECommActionInfo& action,
                                          CmdTransaction* transaction)
{
    if (!IsLinkOnly() && hasButton)
        return PlaceLinkedButton(image, linkObject, values, action, transaction);
    return ApplyLink(linkObject, values, action, transaction);
}

MergeArea* ECommButtonWizard::CreateRepeatingArea(ECommButtonWizItemMerge& page)
{
    auto* area = new MergeArea(m_pDocument);
    // This mark is what lets IsMergeAreaOfThisProvider recognise the area later.
    area->m_nCartProvider = GetProvider();
    page.ApplyTo(*area, nullptr);
    SetBuiltOther(area);
    return area;
}

// An empty name means that no picture failed, so callers can pass the result on without testing
// it.
void ECommButtonWizard::ReportFailedPicture(const CString& failed)
{
    if (!failed.IsEmpty())
        MessageBoxService::ShowText(ECommButtonBuilder::IDS_FAILED_TO_LOAD, failed, MB_OK | MB_ICONWARNING,
                                    this);
}
