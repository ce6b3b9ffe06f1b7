/*
 * Lets clicks set the tab order by moving objects within one layer, inside a single open
 * transaction. Activate holds the current spread and its primary layer, numbers the layer's
 * objects and opens the transaction. Each click then places an object after m_pPrevious and
 * renumbers the spread. Deactivate closes the transaction and clears the numbers; Cancel marks it
 * abandoned beforehand.
 */
#include "tools/forms/TabOrderTool.h"

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewInput.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/ArrangeSelectionCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/forms/Tabbable.h"
#include "model/forms/TabbableObjectVisitor.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNCREATE(TabOrderTool, Tool)

namespace {

constexpr LONG kHintObjectChanged = 8;

bool IsTabbable(const Tree* node)
{
    return dynamic_cast<const Tabbable*>(node) != nullptr;
}

} // namespace

TabOrderTool::TabOrderTool() = default;

TabOrderTool::~TabOrderTool() = default;

bool TabOrderTool::GetStatusText(CString& text)
{
    text = LoadResString(IDS_STATUS);
    return true;
}

void TabOrderTool::Redraw(DrawObject* object)
{
    DornelView* view = GetDornelView();
    if (DornelDoc* document = view ? view->GetDornelDoc() : nullptr)
        document->UpdateAllViews(nullptr, kHintObjectChanged, object);
}

void TabOrderTool::Number(Spread* spread, Layer* layer)
{
    TabbableObjectVisitor visitor;
    // The spread wins if both are given; with neither, nothing is numbered.
    if (spread)
        visitor.VisitSpread(spread);
    else if (layer)
        visitor.WalkSubtree(layer);
    for (INT_PTR i = 0; i < visitor.Objects.GetSize(); ++i) {
        DrawObject* object = visitor.Objects.GetAt(i);
        // Numbers start at 1 because Deactivate writes 0 to clear them.
        object->SetFormNumber(int(i) + 1);
        Redraw(object);
    }
}

void TabOrderTool::Activate()
{
    Tool::Activate();
    DornelView* view = GetDornelView();
    m_pSpread = view ? view->GetCurrentSpread() : nullptr;
    m_pLayer = m_pSpread ? view->GetPrimaryLayer(m_pSpread) : nullptr;
    m_pPrevious = nullptr;
    Number(nullptr, m_pLayer);
    // Without a document there is no transaction, and clicks then renumber but move nothing.
    if (DornelDoc* document = view ? view->GetDornelDoc() : nullptr)
        m_pTransaction = std::make_unique<CmdTransaction>(document, LoadResString(IDS_TAB_ORDER));
}

DrawObject* TabOrderTool::FindTabbableAt(const CPoint& paper)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    if (!engine)
        return nullptr;
    Selection hits(view->GetDornelDoc());
    engine->HitTest(hits, paper, true, 0, 0);
    for (int i = 0; i < hits.GetCount(); ++i) {
        DrawObject* object = hits.GetAt(i);
        // Only direct children of the held layer match, so a field nested in a group is passed
        // over.
        if (IsTabbable(object) && object->GetParent() == m_pLayer)
            return object;
    }
    return nullptr;
}

DrawObject* TabOrderTool::FirstReference() const
{
    DrawObject* reference = m_pLayer;
    // For the children picture, line, field, picture this gives the line. The layer must not be
    // null, which OnLButtonDown checks first.
    for (Tree* child = m_pLayer->GetFirstChild(); child && !IsTabbable(child); child = child->GetNextSibling())
        if (auto* object = dynamic_cast<DrawObject*>(child))
            reference = object;
    return reference;
}

void TabOrderTool::OnLButtonDown(UINT flags, const CPoint& point)
{
    DornelView* view = GetDornelView();
    if (!m_pSpread || !m_pLayer || !view)
        return;
    const CPoint paper = view->ClientToPaper(point);
    // Returns the view to the held spread, since objects of another one would not match the held
    // layer.
    if (view->GetCurrentSpread() != m_pSpread) {
        DornelDoc* document = view->GetDornelDoc();
        for (int i = 0; document && i < document->GetSpreadCount(); ++i)
            if (document->GetSpread(i) == m_pSpread)
                view->SetCurrentSpreadIndex(i);
    }
    DrawObject* clicked = FindTabbableAt(paper);
    if (!clicked) {
        // A click on nothing suitable leaves the tool without abandoning the transaction, so
        // earlier moves are kept, unlike in Cancel.
        view->ActivateCurrentTool(true, true);
        return;
    }
    // With Ctrl the first object becomes its own predecessor, so the test below skips the move and
    // the order carries on from where it stands. Without Ctrl, clicking C and then B in the order
    // A, B, C gives C, A, B and then C, B, A.
    if (!m_pPrevious)
        m_pPrevious = (flags & ViewInput::MK_CONTROL) ? clicked : FirstReference();
    if (m_pPrevious != clicked && m_pTransaction) {
        Selection one(view->GetDornelDoc(), clicked);
        m_pTransaction->DoSelectionCmd(
            Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(ArrangeSelectionCmd::PlaceInFrontOf, m_pPrevious)),
            &one);
    }
    m_pPrevious = clicked;
    // One move shifts the numbers of other objects too, so the whole spread is numbered again.
    Number(m_pSpread, nullptr);
}

void TabOrderTool::OnViewActivated(bool active)
{
    Tool::OnViewActivated(active);
    // Runs whether the view gains or loses activation, so either change takes the moves back.
    Cancel();
}

void TabOrderTool::Cancel()
{
    // Has to come before the tool is left, because Deactivate destroys the transaction and would
    // otherwise commit it.
    if (m_pTransaction)
        m_pTransaction->Abandon();
    DornelView* view = GetDornelView();
    if (view && view->GetCurrentTool() == this)
        view->ActivateCurrentTool(true, true);
}

void TabOrderTool::Deactivate()
{
    // Commits the moves as one step, or takes them back when abandoned.
    m_pTransaction.reset();
    if (m_pSpread) {
        TabbableObjectVisitor visitor;
        // Walks the whole spread, not just the layer, because clicks number all of it. The
        // transaction is already closed, so the walk sees the final order.
        visitor.VisitSpread(m_pSpread);
        for (INT_PTR i = 0; i < visitor.Objects.GetSize(); ++i) {
            DrawObject* object = visitor.Objects.GetAt(i);
            Redraw(object);
            object->SetFormNumber(0);
        }
    }
    // With these null, OnLButtonDown returns at once until the next Activate.
    m_pSpread = nullptr;
    m_pLayer = nullptr;
    m_pPrevious = nullptr;
    Tool::Deactivate();
}
