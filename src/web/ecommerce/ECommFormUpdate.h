#pragma once

class CmdTransaction;
class CString;
class DornelDoc;
class DrawObject;
class ECommActionInfo;
class ECommArea;
class ECommFormLayoutMgr;
class ECommFormObject;
class EditECommFormCmd;
class HyperlinkTarget;
class NameValueList;
class ObjectLocation;

// The steps every cart's form builder takes alike: the form's layout
// manager, its submission to the cart, and the new hidden fields and
// action record, as commands of the transaction when there is one and
// directly on a form not placed yet.
class ECommFormUpdate
{
public:
    static ECommFormLayoutMgr& EnsureManager(ECommArea& area);
    // The layout kind chosen for the form (null: none), when it differs
    // from its own.
    static void TakeChosenManager(CmdTransaction* transaction, ECommArea& area, const ECommFormLayoutMgr* chosen);
    static bool NamedWindow(const DornelDoc* document);
    // Posting to the address; with a transaction, a form command to hand
    // to Commit (the form's name and encoding kept).
    static EditECommFormCmd* SetSubmission(ECommFormObject& form, CmdTransaction* transaction,
                                           const CString& address, const HyperlinkTarget& target);
    static void Commit(ECommArea& area, CmdTransaction* transaction, EditECommFormCmd* formCommand,
                       const NameValueList& values, const ECommActionInfo& action);
    // The object in the located one's place, added when nothing is there;
    // null deletes.
    static void PutInPlace(ECommFormLayoutMgr& manager, const ObjectLocation& location, DrawObject* object);
    // An item's check box that adds it only when ticked, sending the value
    // (the browser's own without one); the one there stays when it has
    // the same name, value and state, as the user left it.
    static void BuildIncludeBox(ECommFormLayoutMgr& manager, const ObjectLocation& present, int item,
                                const CString& name, const CString& value, bool checked);
};
