/*
 * Creates a page hint from a single button press. The press point is converted into the
 * coordinates of the spread under it, the filled-in hint goes to the document through a command,
 * and the view then switches to the pointer tool, which is given the same press and a release.
 */
#include "tools/shape/PageHintTool.h"

#include <QCursor>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/PageHintCmd.h"
#include "document/DornelDoc.h"
#include "model/CPageHint.h"
#include "model/Spread.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "tools/SelectTool.h"

IMPLEMENT_DYNCREATE(PageHintTool, MouseTool)

namespace {
constexpr int kAddPageHint = 0;
constexpr int kAppend = -99;
constexpr LONG kHintRedrawAll = 0;
} // namespace

PageHintTool::PageHintTool() = default;

PageHintTool::~PageHintTool() = default;

void PageHintTool::OnLButtonDown(UINT flags, const CPoint& client)
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    // The early returns all come before the hint is allocated, so they leave nothing to free.
    if (!document || !engine)
        return;
    const CPoint paper = ToPaper(client);
    Spread* spread = engine->GetSpreadAtPoint(paper);
    if (!spread)
        return;
    const V2DLtGeneral toSpread = engine->GetInverseSpreadTransform(spread);
    auto* hint = new CPageHint(spread);
    hint->SetContents(m_strText);
    hint->SetIcon(m_nIcon);
    CPoint location = paper;
    toSpread.ApplyTo(static_cast<POINT&>(location));
    hint->SetLocation(location);
    // The drop is added in client pixels before the conversion, so it looks the same at any zoom:
    // a click at client y 100 puts the window at the paper point for y 124.
    CPoint window = ToPaper(CPoint(client.x, client.y + kWindowDrop));
    toSpread.ApplyTo(static_cast<POINT&>(window));
    hint->SetWindowLocation(window);
    {
        // The inner scope ends the transaction before the view changes its selection and tool.
        CmdTransaction transaction(document, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new PageHintCmd(kAddPageHint, spread, hint, kAppend)));
    }
    view->ClearSelection(false);
    view->SetCurrentToolByClass(RUNTIME_CLASS(SelectTool), true, true);
    document->UpdateAllViews(nullptr, kHintRedrawAll, nullptr);
    // The pointer tool takes the same click, now on the new hint.
    if (Tool* current = view->GetCurrentTool(); current && current != this) {
        // The check against this matters: if the switch had left this tool current, the repeated
        // press would add another hint and come back here again.
        current->OnLButtonDown(flags, client);
        current->OnLButtonUp(flags, client);
    }
}

bool PageHintTool::GetCursor(QCursor& cursor)
{
    cursor = CXTPCursorManager::LoadCursorW(kCursor);
    return true;
}

void PageHintTool::Cancel()
{
    if (DornelView* view = GetDornelView())
        view->ActivateCurrentTool(true, true);
    UpdateCursor();
}
