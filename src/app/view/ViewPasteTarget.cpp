/*
 * Answers a paste's questions about the page view and carries out its steps there, by forwarding
 * to the view and its tile engine. Without an engine the lookups give null or a default transform,
 * and settling objects does nothing. Nothing is cached, so each call sees the view's present tool,
 * selection and engine.
 */
#include "app/view/ViewPasteTarget.h"

#include "app/IPlacementTool.h"
#include "app/Tool.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"

IDornelView& ViewPasteTarget::GetView()
{
    return m_View;
}

CPoint ViewPasteTarget::GetClientCentre()
{
    // The middle of what is seen: the rulers cover part of the viewport.
    return m_View.GetVisiblePaperRect().CenterPoint();
}

Spread* ViewPasteTarget::GetSpreadAtPoint(const CPoint& paper)
{
    TileEngine* engine = m_View.GetTileEngine();
    return engine ? engine->GetSpreadAtPoint(paper) : nullptr;
}

V2DLtGeneral ViewPasteTarget::GetSpreadToPaper(const Spread* spread)
{
    TileEngine* engine = m_View.GetTileEngine();
    return engine && spread ? engine->GetSpreadTransform(spread) : V2DLtGeneral();
}

bool ViewPasteTarget::AllowsDocumentInsertion()
{
    // The logo designer's view shows one logo, not pages.
    return m_View.GetLogoObject() == nullptr;
}

bool ViewPasteTarget::PlaceWithTool(const std::vector<DrawObject*>& objects)
{
    // The class is looked up by name, and an unknown name or an empty list returns before the
    // view's tool is touched.
    const CRuntimeClass* toolClass = CRuntimeClass::FromName("PlacementTool");
    if (!toolClass || objects.empty())
        return false;
    // A tool already placing keeps what it holds: the new objects queue up
    // behind (switching again would drop them).
    auto* placement = dynamic_cast<IPlacementTool*>(m_View.GetCurrentTool());
    // The interface alone is not enough: a current tool of another class, even one that implements
    // IPlacementTool, is switched as well.
    if (!placement || m_View.GetCurrentTool()->GetRuntimeClass() != toolClass) {
        m_View.SetCurrentToolByClass(toolClass, true, true);
        placement = dynamic_cast<IPlacementTool*>(m_View.GetCurrentTool());
    }
    // False here means that no object was handed over, though the view's tool may have been
    // switched by then.
    if (!placement)
        return false;
    for (DrawObject* object : objects)
        placement->AddPlacementObject(object);
    return true;
}

void ViewPasteTarget::SelectObjects(const Selection& objects)
{
    m_View.SelectObjects(objects, true, false);
}

void ViewPasteTarget::SettleObjects(Selection& objects)
{
    if (TileEngine* engine = m_View.GetTileEngine())
        engine->RehomeObjects(&objects);
}

void ViewPasteTarget::RefreshSelectionTool()
{
    Tool* tool = m_View.GetCurrentTool();
    if (tool && DrawObject::IsKindOfNamed(tool, "SelectTool"))
        tool->OnSelectionChanged();
}

void ViewPasteTarget::ShowSelection()
{
    if (Selection* selection = m_View.GetSelection()) {
        // The copy keeps the argument independent of the view's own selection, which the call is
        // about to set.
        const Selection shown(*selection);
        m_View.SelectObjects(shown, true, false);
    }
}

void ViewPasteTarget::GoToPage(int pageIndex)
{
    // Indexes count from 0 and page numbers from 1: index 4 goes to page 5.
    m_View.GoToPageNumber(pageIndex + 1);
}

int ViewPasteTarget::AskInsertDocumentSize(const IInsertDocumentPrompt::Question& question)
{
    return IInsertDocumentPrompt::Ask(question);
}
