/*
 * Gives the tile commands their common steps: finding the active view and document, running a menu
 * command, converting the drop point and inserting an object. A placing command first converts its
 * point with ToCurrentSpread, then calls InsertAndSelect, which goes through InsertIntoParent
 * within a transaction.
 */
#include "app/quickbuilder/ZodavOvederaCommand.h"

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/InsertObject.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "platform/ui/commandbars/VUICommandBars.h"

DornelView* ZodavOvederaCommand::GetActiveView()
{
    DornelApp* app = DornelApp::Get();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    return frame ? frame->GetActiveDornelView() : nullptr;
}

// Taken from the active view, so the document is the one that view shows.
DornelDoc* ZodavOvederaCommand::GetActiveDocument()
{
    DornelView* view = GetActiveView();
    return view ? dynamic_cast<DornelDoc*>(view->GetDocument()) : nullptr;
}

void ZodavOvederaCommand::RunMenuCommand(UINT id)
{
    DornelApp* app = DornelApp::Get();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    if (frame && GetActiveView())
        VUICommandBars::DispatchCommand(*frame, id);
}

CPoint ZodavOvederaCommand::ToCurrentSpread(DornelView& view, const CPoint& point)
{
    Spread* spread = view.GetCurrentSpread();
    TileEngine* engine = view.GetTileEngine();
    // Without a spread or an engine there is no transform, and the point comes back unchanged.
    if (!spread || !engine)
        return point;
    POINT mapped{point.x, point.y};
    engine->GetInverseSpreadTransform(spread).ApplyTo(mapped);
    return CPoint(mapped.x, mapped.y);
}

void ZodavOvederaCommand::InsertIntoParent(CmdTransaction* transaction, DrawObject* parent, DrawObject* object)
{
    // On a null parent the object is neither inserted nor deleted; it stays the caller's.
    if (!parent || !object)
        return;
    if (!transaction) {
        parent->AppendChild(object);
        return;
    }
    transaction->DoDocumentCmd(
        Kernel::CPtr<DocumentCmd>(new InsertObject(object, parent, InsertObject::FirstChild, false)));
}

// Takes over the object: it is inserted or deleted, so after false the caller must not use it. A
// null object inserts nothing, but still moves the focus to the view and returns false.
bool ZodavOvederaCommand::InsertAndSelect(DrawObject* object)
{
    DornelView* view = GetActiveView();
    DornelDoc* document = GetActiveDocument();
    if (!view || !document) {
        delete object;
        return false;
    }
    if (object) {
        Spread* spread = view->GetCurrentSpread();
        Layer* layer = spread ? view->GetPrimaryLayer(spread) : nullptr;
        if (!layer) {
            delete object;
            return false;
        }
        // The transaction ends with this block, before the object is selected.
        CmdTransaction transaction(document, CString());
        InsertIntoParent(&transaction, layer, object);
    }
    if (object)
        view->SelectObject(object, true);
    if (QWidget* window = view->GetWidget())
        window->setFocus(Qt::OtherFocusReason);
    return object != nullptr;
}
