#pragma once

#include <memory>

#include "platform/ui/VUIPropSheet.h"
#include "web/export/ObjectLocation.h"

class CmdTransaction;
class DornelDoc;
class DrawObject;
class ECommFormObject;
class ECommMergeForm;
class ECommActionInfo;
class ECommButtonWizImage;
class ECommButtonWizItemMerge;
class MergeArea;
class ECommObjectVisitor;
class NameValueList;

// The sheet every provider's button wizard is built on: the context it
// works in, the slots of what it builds, the parts of the form it edits, and
// the questions the shared pages ask. The base makes no pages and builds
// nothing; each provider adds its pages in its own order and builds or
// updates the objects after Finish.
class ECommButtonWizard : public VUIPropSheet
{
    Q_OBJECT

public:
    ECommButtonWizard(const CString& caption, DornelDoc* document, DrawObject* container, bool linkOnly,
                      bool databaseItem, QWidget* parent = nullptr);
    ~ECommButtonWizard() override;

    DornelDoc* GetDocument() const { return m_pDocument; }
    DrawObject* GetContainer() const { return m_pContainer; }
    bool IsCreating() const { return m_bCreating; }
    bool IsLinkOnly() const { return m_bLinkOnly; }
    bool IsDatabaseItem() const { return m_bDatabaseItem; }
    ECommObjectVisitor& GetItems() const { return *m_pItems; }

    ECommFormObject* GetBuiltForm() const { return m_pBuiltForm; }
    DrawObject* GetBuiltButton() const { return m_pBuiltButton; }
    ECommMergeForm* GetBuiltMergeForm() const { return m_pBuiltMergeForm; }
    DrawObject* GetBuiltOther() const { return m_pBuiltOther; }
    const ObjectLocation& GetEditedLocation() const { return m_EditedLocation; }

    // What the shared pages ask; each provider answers for its kinds.
    virtual bool IsDatabaseKind() const { return false; }
    virtual bool IsMergeFormKind() const { return false; }
    virtual bool IsButtonKind() const { return false; }
    virtual bool IsFormKind() const { return false; }
    virtual int GetCurrentItem() const { return 0; }
    virtual bool CanShowItemName() const { return false; }
    virtual bool CanShowPrice() const { return false; }
    virtual int GetProvider() const { return 0; }
    virtual bool HasNoTextButton() const { return false; }

    // The provider's loading from a placed object, before the wizard runs.
    virtual void LoadFromForm(ECommFormObject& form);
    virtual void LoadFromMergeForm(ECommMergeForm& form);
    virtual void LoadFromButton(const ObjectLocation& location);
    // The hyperlink dialog's list and action record, before the wizard runs
    // (link only) and after Finish.
    virtual void LoadFromLinkAction(const NameValueList& values, const ECommActionInfo& action);
    virtual void SaveToLinkAction(NameValueList& values, ECommActionInfo& action) const;
    // One product record's columns, before the wizard runs in database
    // item mode and after Finish.
    virtual void LoadFromRecord(const NameValueList& record) { (void)record; }
    virtual void SaveToRecord(NameValueList& record) const { (void)record; }
    // The provider's changes after Finish, all inside the transaction; the
    // button's answer is the object that now stands for it.
    virtual void UpdateForm(CmdTransaction& transaction) { (void)transaction; }
    virtual void UpdateMergeForm(CmdTransaction& transaction) { (void)transaction; }
    virtual DrawObject* UpdateButton(CmdTransaction& transaction);
    // A new object built after Finish for the caller to place, or null.
    virtual DrawObject* CreateObject() { return nullptr; }

    // Whether the container's first repeating area carries this provider's
    // cart settings.
    bool IsMergeAreaOfThisProvider() const;

    // Back, Next or Finish for a page becoming active, given where its Back
    // and Next lead (0: nowhere); finishOnly shows a disabled Finish alone.
    void SetButtonsFor(UINT back, UINT next, bool finishOnly = false);

protected:
    // "Do you want to reformat the form?": false for Cancel, which ends the
    // update with nothing changed.
    bool AskReformat(bool& reformat);
    // The link's new list and action on the edited object, through the
    // transaction when there is one; the object becomes the built button.
    DrawObject* ApplyLink(DrawObject* object, const NameValueList& values, const ECommActionInfo& action,
                          CmdTransaction* transaction);

    // The button the image page builds for a link, carrying the link, in
    // the edited object's place when it was the one edited (linkObject then
    // becomes the button); null when its picture does not load.
    DrawObject* PlaceLinkedButton(ECommButtonWizImage& image, DrawObject*& linkObject, const NameValueList& values,
                                  const ECommActionInfo& action, CmdTransaction* transaction);
    // The link onto the chosen button (the edited one's place), or without
    // a button (the hyperlink dialog's wizard) onto the edited object.
    DrawObject* UpdateLink(ECommButtonWizImage& image, bool hasButton, DrawObject*& linkObject,
                           const NameValueList& values, const ECommActionInfo& action,
                           CmdTransaction* transaction);
    // A new repeating area of this provider over the database chosen on
    // the page, kept as the built other object.
    MergeArea* CreateRepeatingArea(ECommButtonWizItemMerge& page);
    // A button picture that did not load, named in a warning.
    void ReportFailedPicture(const CString& failed);
    void SetCreating(bool creating) { m_bCreating = creating; }
    void SetBuiltForm(ECommFormObject* form) { m_pBuiltForm = form; }
    void SetBuiltButton(DrawObject* button) { m_pBuiltButton = button; }
    void SetBuiltMergeForm(ECommMergeForm* form) { m_pBuiltMergeForm = form; }
    void SetBuiltOther(DrawObject* other) { m_pBuiltOther = other; }
    void SetEditedLocation(const ObjectLocation& location) { m_EditedLocation = location; }

private:
    DornelDoc* m_pDocument;
    DrawObject* m_pContainer;
    bool m_bCreating = true;
    bool m_bLinkOnly;
    bool m_bDatabaseItem;
    ECommFormObject* m_pBuiltForm = nullptr;
    DrawObject* m_pBuiltButton = nullptr;
    ECommMergeForm* m_pBuiltMergeForm = nullptr;
    DrawObject* m_pBuiltOther = nullptr;
    ObjectLocation m_EditedLocation;
    std::unique_ptr<ECommObjectVisitor> m_pItems;
};
