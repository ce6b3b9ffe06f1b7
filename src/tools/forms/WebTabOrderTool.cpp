/*
 * Start picks a root and numbers the objects a visitor lists under it. Clicks then restack those
 * objects with ArrangeSelectionCmd, and NumberList reads the new stacking back as new numbers.
 * m_pList holds the current listing, m_nNextNumber the number the next click gives out, and
 * m_pLastOrdered the object that click builds on. The numbers are stored on the objects
 * themselves, so Deactivate has to take them off through ClearNumbers.
 */
#include "tools/forms/WebTabOrderTool.h"

#include <algorithm>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewInput.h"
#include "commands/objects/ArrangeSelectionCmd.h"
#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/merge/InnerSpread.h"
#include "platform/common/ResourceStrings.h"
#include "tools/SelectTool.h"
#include "web/forms/WebTabOrderVisitor.h"

IMPLEMENT_DYNCREATE(WebTabOrderTool, Tool)

namespace {

constexpr LONG kHintObjectChanged = 8;

// Hints after which the numbering no longer matches the page.
bool EndsNumbering(LONG hint)
{
    return hint == 4 || hint == 5 || hint == 12 || hint == 13;
}

} // namespace

// Defaulted here because the header only forward-declares WebTabOrderVisitor, and unique_ptr needs
// the full type to delete it.
WebTabOrderTool::WebTabOrderTool() = default;
WebTabOrderTool::~WebTabOrderTool() = default;

void WebTabOrderTool::Start(DrawObject* object)
{
    m_bFormMode = dynamic_cast<InnerSpread*>(object) != nullptr;
    // A spread is itself a DrawObject, so it is tested before the plain object case and numbered
    // through its last layer.
    if (auto* spread = dynamic_cast<Spread*>(object)) {
        m_pRoot = spread->GetLastLayer();
    } else if (object) {
        m_pRoot = object;
    } else {
        DornelView* view = GetDornelView();
        Spread* current = view ? view->GetCurrentSpread() : nullptr;
        m_pRoot = current && view ? view->GetPrimaryLayer(current) : nullptr;
    }
    m_pLastOrdered = nullptr;
    // Must precede NumberList, which replaces m_pList without taking numbers off objects that only
    // the old list held.
    ClearNumbers();
    NumberList();
}

// Numbers run from 1 in the visitor's order. The counter goes back to 1 as well, so a caller in
// mid-sequence must save it.
void WebTabOrderTool::NumberList()
{
    m_pList = std::make_unique<WebTabOrderVisitor>(m_pRoot);
    m_pList->Run();
    m_nNextNumber = 1;
    int number = 1;
    for (DrawObject* object : m_pList->GetObjects()) {
        object->SetFormNumber(number++);
        Redraw(object);
    }
}

void WebTabOrderTool::ClearNumbers()
{
    if (!m_pList)
        return;
    for (DrawObject* object : m_pList->GetObjects()) {
        object->SetFormNumber(0);
        Redraw(object);
    }
    m_pList.reset();
}

void WebTabOrderTool::Redraw(DrawObject* object)
{
    DornelView* view = GetDornelView();
    if (DornelDoc* document = view ? view->GetDornelDoc() : nullptr)
        document->UpdateAllViews(nullptr, kHintObjectChanged, object);
}

DrawObject* WebTabOrderTool::FindListedObjectAt(const CPoint& paper)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    if (!engine || !m_pList)
        return nullptr;
    Selection hits(view->GetDornelDoc());
    engine->HitTest(hits, paper, true, 0, 0);
    const std::vector<DrawObject*>& listed = m_pList->GetObjects();
    // A hit inside a group or form counts for the listed object that holds it.
    for (int i = 0; i < hits.GetCount(); ++i)
        for (DrawObject* object = hits.GetAt(i); object; object = object->GetParentDrawObject())
            if (std::find(listed.begin(), listed.end(), object) != listed.end())
                return object;
    return nullptr;
}

void WebTabOrderTool::OnLButtonDown(UINT flags, const CPoint& point)
{
    DornelView* view = GetDornelView();
    if (!m_pList || !view)
        return;
    DrawObject* object = FindListedObjectAt(view->ClientToPaper(point));
    if (!object) {
        // A click that meets no listed object ends the tool.
        Cancel();
        return;
    }
    if (flags & ViewInput::MK_CONTROL) {
        // Nothing is restacked here: Ctrl+click on number 3 makes 4 the next number, and the next
        // object clicked is placed in front of this one.
        m_pLastOrdered = object;
        m_nNextNumber = object->GetFormNumber() + 1;
        return;
    }
    DornelDoc* document = view->GetDornelDoc();
    {
        Selection one(document, object);
        CmdTransaction transaction(document, CString());
        Kernel::CPtr<SelectionCmd> move(
            m_pLastOrdered ? new ArrangeSelectionCmd(ArrangeSelectionCmd::PlaceInFrontOf, m_pLastOrdered)
                           : new ArrangeSelectionCmd(ArrangeSelectionCmd::SendToBack));
        transaction.DoSelectionCmd(move, &one);
    }
    // The object still has its old number here. With 3 next, clicking number 5 makes it 3, and 4
    // comes next. With 5 next after Ctrl+click on 4, clicking 2 moves it past 4: the old 3 and 4
    // become 2 and 3, the object becomes 4, and 5 is still next.
    if (object->GetFormNumber() >= m_nNextNumber)
        ++m_nNextNumber;
    m_pLastOrdered = object;
    // With five objects, giving out number 5 brings the counter to 6 and the tool ends.
    if (m_nNextNumber > static_cast<int>(m_pList->GetObjects().size())) {
        Cancel();
        return;
    }
    const int next = m_nNextNumber;
    NumberList();
    m_nNextNumber = next;
}

bool WebTabOrderTool::GetStatusText(CString& text)
{
    text = LoadResString(m_bFormMode ? IDS_STATUS_FORM : IDS_STATUS_LAYER);
    return true;
}

void WebTabOrderTool::Cancel()
{
    if (DornelView* view = GetDornelView())
        view->ActivateCurrentTool(true, true);
}

void WebTabOrderTool::Deactivate()
{
    ClearNumbers();
    m_pLastOrdered = nullptr;
    Tool::Deactivate();
}

void WebTabOrderTool::OnUpdate(CView* sender, LONG hint, CObject* hintObject)
{
    if (!EndsNumbering(hint)) {
        Tool::OnUpdate(sender, hint, hintObject);
        return;
    }
    DornelView* view = GetDornelView();
    if (!view)
        return;
    // The select tool takes over and is given the hint too, since it was not current when the hint
    // arrived. The check against this tool prevents endless recursion if the switch did not
    // happen.
    view->SetCurrentToolByClass(RUNTIME_CLASS(SelectTool), true, true);
    if (Tool* select = view->GetCurrentTool(); select && select != this)
        select->OnUpdate(sender, hint, hintObject);
}
