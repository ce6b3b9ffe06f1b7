/*
 * Answers questions about what the user is working on by walking from the view, document or
 * application given at Init to the object asked for. Most lookups go through GetDornelView and
 * then the view's selection, and a null at one step becomes a null result, so callers test only
 * the final pointer. The view pointer is the only thing stored here. Selection, tool and story are
 * read again on each call, so an answer can change between two calls. Two members change the
 * selection: SelectThreeDParent and DeselectFormMembers.
 */
#include "app/cmdtargets/BaseCmdTarget.h"

#include <QCursor>
#include <QWidget>

#include "app/DornelApp.h"
#include "app/Tool.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/IDornelView.h"
#include "model/Selection.h"
#include "model/shapes/ThreeDObject.h"
#include "platform/story/selection/CSelection.h"
#include "platform/table/CSelection.h"
#include "platform/ui/CView.h"

IMPLEMENT_DYNCREATE(BaseCmdTarget, DNXTPBaseCmdTarget)

IDornelView* BaseCmdTarget::GetDornelView() const
{
    // The init count stands for the view: while it equals the stored one, the stored pointer is
    // returned without a new cast. A failed cast is stored too, so a view of another kind costs
    // one cast per Init and gives null from then on.
    if (m_nDornelViewOfInit != GetInitCount()) {
        m_pDornelView = dynamic_cast<IDornelView*>(GetView());
        m_nDornelViewOfInit = GetInitCount();
    }
    return m_pDornelView;
}

TileEngine* BaseCmdTarget::GetTileEngine() const
{
    IDornelView* view = GetDornelView();
    return view ? view->GetTileEngine() : nullptr;
}

Selection* BaseCmdTarget::GetSelection() const
{
    IDornelView* view = GetDornelView();
    return view ? view->GetSelection() : nullptr;
}

Story::CSelection* BaseCmdTarget::GetTextSelection() const
{
    Selection* selection = GetSelection();
    return selection ? selection->GetTextSelection() : nullptr;
}

Story::CStory* BaseCmdTarget::GetCurrentStory() const
{
    Story::CSelection* text = GetTextSelection();
    return text ? text->GetStory() : nullptr;
}

DrawObject* BaseCmdTarget::GetSingleSelectedObject() const
{
    Selection* selection = GetSelection();
    return selection ? selection->GetSingleObject() : nullptr;
}

bool BaseCmdTarget::HasSingleSelectedObject() const
{
    return GetSingleSelectedObject() != nullptr;
}

Table::CSelection* BaseCmdTarget::GetTableRange() const
{
    Selection* selection = GetSelection();
    return selection ? selection->GetTableSelection() : nullptr;
}

Tool* BaseCmdTarget::GetCurrentTool() const
{
    IDornelView* view = GetDornelView();
    return view ? view->GetCurrentTool() : nullptr;
}

Story::CRoot* BaseCmdTarget::GetStoryRoot() const
{
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    return document ? document->GetStoryRoot() : nullptr;
}

CMainFrame* BaseCmdTarget::GetMainFrame() const
{
    DornelApp* app = DornelApp::Get();
    return app ? app->GetMainFrame() : nullptr;
}

void BaseCmdTarget::SelectThreeDParent()
{
    IDornelView* view = GetDornelView();
    DrawObject* single = GetSingleSelectedObject();
    if (!view || !single)
        return;
    DrawObject* parent = single->GetParentDrawObject();
    // An object without a parent needs no test of its own, since the cast of a null pointer gives
    // null and the selection stays as it is.
    if (dynamic_cast<ThreeDObject*>(parent))
        view->SelectObject(parent, true);
}

bool BaseCmdTarget::IsSelectionMultiple() const
{
    IDornelView* view = GetDornelView();
    const CRuntimeClass* selectTool = CRuntimeClass::FromName("SelectTool");
    // The pointer tool itself or any tool built on it, the text tools among
    // them.
    const Tool* tool = view ? view->GetCurrentTool() : nullptr;
    const bool pointer = view && selectTool && view->IsCurrentToolOfClass(selectTool);
    // Without a view, without the registered class or with an unrelated tool the answer is true,
    // so callers take the case of many objects rather than rely on a single one.
    if (!view || !selectTool || !(pointer || (tool && tool->IsKindOf(selectTool))))
        return true;
    Selection* selection = GetSelection();
    if (!selection)
        return false;
    // A text tool that holds its object as a whole (after Escape) works on
    // objects: what it copies or pastes is the object, not its text.
    if (!pointer && selection->IsObjectLevel())
        return true;
    if (selection->IsWholeTable())
        return true;
    if (selection->GetCount() > 1)
        return true;
    const DrawObject* single = selection->GetSingleObject();
    // An empty selection also ends here and gives false, so false does not promise that an object
    // is there. One plain frame gives false, one group gives true.
    return single && single->IsGroup();
}

bool BaseCmdTarget::IsObjectUnderCursor() const
{
    IDornelView* view = GetDornelView();
    CView* window = GetView();
    QWidget* widget = window ? window->GetWidget() : nullptr;
    if (!view || !widget)
        return false;
    const QPoint client = widget->mapFromGlobal(QCursor::pos());
    const CPoint paper = view->ClientToPaper(CPoint(client.x(), client.y()));
    // The hits go into a local selection, so the test leaves the user's own selection alone.
    Selection hits(dynamic_cast<IDornelDoc*>(GetDocument()));
    view->HitTest(hits, paper);
    for (int i = 0; i < hits.GetCount(); ++i)
        if (!DrawObject::IsKindOfNamed(hits.GetAt(i), "InnerSpread"))
            return true;
    return false;
}

void BaseCmdTarget::DeselectFormMembers()
{
    Selection* selection = GetSelection();
    if (!selection)
        return;
    // Runs from the end because RemoveObject shortens the list: going down, the indexes still to
    // be visited stay valid.
    for (int i = selection->GetCount() - 1; i >= 0; --i) {
        DrawObject* object = selection->GetAt(i);
        if (DrawObject::IsKindOfNamed(object, "WebFormObject"))
            continue;
        if (selection->IsSelected(object->GetWebFormObject()))
            selection->RemoveObject(object);
    }
}
