/*
 * Carries out the text frame commands on the selected frame: its setup dialog, linking and
 * unlinking, moving along the chain, alignment, columns and the HTML options. The constructor
 * pairs the commands with update handlers, and both sides fetch the frame anew through
 * GetSelectedFrame, so no frame pointer is kept between messages. Unlinking, alignment, columns
 * and overflow run as commands on the selection, while the HTML switch gathers several changes in
 * one transaction. Setup, linking, alignment and columns refuse HTML frames; the overflow options
 * require one.
 */
#include "app/cmdtargets/FrameCmdTarget.h"

#include <cmath>

#include <QWidget>

#include "app/Tool.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/text/FrameCmd.h"
#include "commands/text/FrameConnectionCmd.h"
#include "commands/text/FrameMarginsCmd.h"
#include "commands/SelectionHints.h"
#include "dialogs/object/PropertyMargins.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadRect.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/selection/CSelection.h"
#include "platform/ui/commandbars/CXTPNumericEdit.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/export/visitors/HtmlTextFixVisitor.h"

IMPLEMENT_DYNCREATE(FrameCmdTarget, BaseCmdTarget)

namespace {

constexpr UINT IDS_SET_TEXT_OVERFLOW = 1730;
constexpr UINT IDS_REMOVE_HTML_COMPATIBILITY = 1728;
constexpr UINT IDS_SET_HTML_COMPATIBLE = 1729;
constexpr UINT IDS_HTML_ONLY_OBJECTS = 6215;

// A frame's box grown on every side by so many screen pixels, in page units.
CRect GrownByPixels(Frame& frame, int pixels)
{
    // Pixels are turned into page units by way of the inch: at 72000 units and 96 pixels to the
    // inch, 7 pixels make 5250 units.
    const int grow = int(std::lround(pixels * VCUnit::GetAppUpi() / VCUnit::GetUnitsPerInch(VCUnit::Pixels)));
    CRect box(frame.GetBBox(true));
    box.InflateRect(grow, grow);
    return box;
}

// The tool that links frames lives in a library above this one.
const CRuntimeClass* FrameConnectToolClass()
{
    // The lookup by name gives null when the class is not registered, so callers test the result
    // before using it.
    return CRuntimeClass::FromName("FrameConnectTool");
}

struct Alignment
{
    UINT id;
    int value;
};

// The values go into FrameMarginsCmd and are compared with GetVAlignment, so they must keep to the
// numbering of both.
constexpr Alignment kAlignments[] = {
    {FrameCmdTarget::ID_FORMAT_VERTALIGNTEXT_TOP, 0},
    {FrameCmdTarget::ID_FORMAT_VERTALIGNTEXT_CENTER, 1},
    {FrameCmdTarget::ID_FORMAT_VERTALIGNTEXT_BOTTOM, 2},
    {FrameCmdTarget::ID_FORMAT_VERTALIGNTEXT_JUSTIFIED, 3},
};

// A frame without a layout, or alone in its layout, does not count as shared. Unlinking needs a
// shared story; switching to or from HTML needs an unshared one.
bool IsSharedStory(const Frame& frame)
{
    const FrameLayout* layout = frame.GetFrameLayout();
    return layout && layout->GetFrameCount() > 1;
}

} // namespace

FrameCmdTarget::FrameCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_FORMAT_FRAMESETUP, [this] { OnFrameSetup(); });
    map.OnUpdate(ID_FORMAT_FRAMESETUP, [this](CCmdUI* ui) {
        const Frame* frame = GetSelectedFrame();
        ui->Enable(frame && !frame->IsHtmlFrame());
    });

    map.OnCommand(ID_FORMAT_FRAMECONNECT, [this] { OnFrameConnect(); });
    map.OnUpdate(ID_FORMAT_FRAMECONNECT, [this](CCmdUI* ui) {
        const Frame* frame = GetSelectedFrame();
        const CRuntimeClass* toolClass = FrameConnectToolClass();
        ui->Enable(frame && !frame->IsHtmlFrame() && toolClass);
        const Tool* tool = GetCurrentTool();
        ui->SetCheck(toolClass && tool && tool->GetRuntimeClass() == toolClass ? 1 : 0);
    });

    map.OnCommand(ID_FORMAT_FRAMEDISCONNECT, [this] { OnFrameDisconnect(); });
    map.OnUpdate(ID_FORMAT_FRAMEDISCONNECT, [this](CCmdUI* ui) {
        const Frame* frame = GetSelectedFrame();
        ui->Enable(frame && IsSharedStory(*frame));
    });

    map.OnCommand(ID_FORMAT_FRAMENEXT, [this] { GoToNeighbour(true); });
    map.OnUpdate(ID_FORMAT_FRAMENEXT, [this](CCmdUI* ui) {
        const Frame* frame = GetSelectedFrame();
        ui->Enable(frame && frame->GetNextFrame());
    });
    map.OnCommand(ID_FORMAT_FRAMEPREVIOUS, [this] { GoToNeighbour(false); });
    map.OnUpdate(ID_FORMAT_FRAMEPREVIOUS, [this](CCmdUI* ui) {
        const Frame* frame = GetSelectedFrame();
        ui->Enable(frame && frame->GetPrevFrame());
    });

    for (const Alignment& alignment : kAlignments) {
        map.OnCommand(alignment.id, [this, value = alignment.value] { OnVerticalAlign(value); });
        map.OnUpdate(alignment.id, [this, value = alignment.value](CCmdUI* ui) {
            const Frame* frame = GetSelectedFrame();
            ui->Enable(frame && !frame->IsHtmlFrame());
            // The mark shows the present alignment even for an HTML frame, where the command
            // itself is disabled.
            ui->SetCheck(frame && frame->GetVAlignment() == value ? 1 : 0);
        });
    }

    // The edit's own command does nothing: its execute notification sets
    // the columns.
    map.OnCommand(ID_FORMAT_COLUMNS, [] {});
    map.OnUpdate(ID_FORMAT_COLUMNS, [this](CCmdUI* ui) { OnUpdateColumns(ui); });
    map.OnNotify(ID_FORMAT_COLUMNS, kControlExecuted, [this](CmdNotifyInfo& info) { OnColumnsExecuted(info); });

    map.OnCommand(ID_TEXT_OPTION_HTML, [this] { OnToggleHtml(); });
    map.OnUpdate(ID_TEXT_OPTION_HTML, [this](CCmdUI* ui) {
        const Frame* frame = GetSelectedFrame();
        ui->Enable(frame && !IsSharedStory(*frame));
        ui->SetCheck(frame && frame->IsHtmlFrame() ? 1 : 0);
    });

    // The loop and the range below need the overflow ids to be consecutive, with AUTO the lowest
    // and VISIBLE the highest.
    for (UINT id = ID_HTML_TEXT_OVERFLOW_AUTO; id <= ID_HTML_TEXT_OVERFLOW_VISIBLE; ++id)
        map.OnCommandEx(id, [this](UINT command) { return OnOverflowOption(command); });
    map.OnUpdateRange(ID_HTML_TEXT_OVERFLOW_AUTO, ID_HTML_TEXT_OVERFLOW_VISIBLE, [this](CCmdUI* ui) {
        const Frame* frame = GetSelectedFrame();
        const bool html = frame && frame->IsHtmlFrame();
        ui->Enable(html);
        // Testing html first keeps a null frame from being used.
        ui->SetCheck(html && frame->GetHtmlTextOverflowOption() == OverflowOptionOf(ui->m_nID) ? 1 : 0);
    });
}

// Translates a command id into the option number that the frame stores. The numbers do not follow
// the order of the ids, so they cannot be computed by subtraction: the lowest id, AUTO, is 3 and
// the highest, VISIBLE, is 1. Any other id gives -1, which is none of the options.
int FrameCmdTarget::OverflowOptionOf(UINT id)
{
    switch (id) {
    case ID_HTML_TEXT_OVERFLOW_HIDDEN:
        return 0;
    case ID_HTML_TEXT_OVERFLOW_VISIBLE:
        return 1;
    case ID_HTML_TEXT_OVERFLOW_SCROLLBAR:
        return 2;
    case ID_HTML_TEXT_OVERFLOW_AUTO:
        return 3;
    default:
        return -1;
    }
}

Frame* FrameCmdTarget::GetSelectedFrame() const
{
    // The cast gives null for an object of another kind as well as for no object, so every handler
    // tests the result.
    return dynamic_cast<Frame*>(GetSingleSelectedObject());
}

DornelView* FrameCmdTarget::GetPageView() const
{
    return dynamic_cast<DornelView*>(GetView());
}

void FrameCmdTarget::OnFrameSetup()
{
    Frame* frame = GetSelectedFrame();
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    DornelView* view = GetPageView();
    // Repeats the update handler's test, so a command that arrives while the button's state is out
    // of date does nothing.
    if (!frame || frame->IsHtmlFrame() || !document)
        return;
    PropertyMargins dialog(GetSelection(), frame, document->GetDefaultUnits(), view ? view->GetWidget() : nullptr);
    dialog.DoModal();
}

void FrameCmdTarget::OnFrameConnect()
{
    const Frame* frame = GetSelectedFrame();
    DornelView* view = GetPageView();
    const CRuntimeClass* toolClass = FrameConnectToolClass();
    if (!frame || frame->IsHtmlFrame() || !view || !toolClass)
        return;
    view->SetCurrentToolByClass(toolClass, true, true);
}

void FrameCmdTarget::OnFrameDisconnect()
{
    Frame* frame = GetSelectedFrame();
    if (!frame || !IsSharedStory(*frame))
        return;
    // The selected frame is the one taken out of the chain.
    Kernel::CPtr<FrameConnectionCmd> command(new FrameConnectionCmd(frame, false));
    command->Execute(GetSelection(), true);
}

void FrameCmdTarget::GoToNeighbour(bool next)
{
    Frame* frame = GetSelectedFrame();
    DornelView* view = GetPageView();
    // Null at either end of the chain, where the command does nothing.
    Frame* neighbour = frame ? (next ? frame->GetNextFrame() : frame->GetPrevFrame()) : nullptr;
    if (!neighbour || !view)
        return;
    // Paired with EndToolUpdate at the end of the method, so nothing in between may return early.
    view->BeginToolUpdate();
    // The neighbour may lie on another spread, so that one is brought up before the frame is
    // selected.
    if (auto* spread = dynamic_cast<Spread*>(neighbour->GetSpread()); spread && view->GetTileEngine())
        view->GetTileEngine()->GoToSpread(spread);
    view->SelectObject(neighbour, true);
    Story::CColumn* first = neighbour->GetFirstColumn();
    const auto composed = first ? first->GetComposed() : nullptr;
    Story::CSelection* text = view->GetTextSelection();
    // The caret is placed only when the first column has composed lines; otherwise the neighbour
    // is merely selected.
    if (text && composed && !composed->lines.empty()) {
        const Story::CLayPos start = neighbour->GetTextStart();
        if (start.HasPosition()) {
            // The layout is set before the caret, because the position belongs to the neighbour's
            // layout.
            text->SetLayout(neighbour->GetFrameLayout());
            text->SetCaret(start.GetLogPos());
        }
    }
    view->EndToolUpdate();
}

void FrameCmdTarget::OnVerticalAlign(int alignment)
{
    const Frame* frame = GetSelectedFrame();
    if (!frame || frame->IsHtmlFrame())
        return;
    // This form of the command takes the alignment alone; the column count uses the form with
    // three arguments.
    Kernel::CPtr<FrameMarginsCmd> command(new FrameMarginsCmd(alignment));
    command->Execute(GetSelection(), true);
}

void FrameCmdTarget::OnUpdateColumns(CCmdUI* ui)
{
    // Enabled ahead of the early returns, so the edit stays usable while the user types in it. The
    // HTML test on the last line can still disable it.
    ui->Enable(TRUE);
    auto* edit = dynamic_cast<CXTPNumericEdit*>(CXTPControl::FromUI(ui));
    const Frame* frame = GetSelectedFrame();
    if (!edit || !frame)
        return;
    const QWidget* widget = edit->GetWidget();
    // Refreshing the value now would overwrite the number being typed.
    if (widget && widget->hasFocus())
        return;
    edit->SetValue(frame->GetColumnCount());
    ui->Enable(!frame->IsHtmlFrame());
}

void FrameCmdTarget::OnColumnsExecuted(CmdNotifyInfo& info)
{
    // Set before any test, so the result is 1 even when the frame is not changed.
    info.m_lResult = 1;
    // The notification carries the control that was executed.
    const auto* numeric = dynamic_cast<const CXTPNumericEdit*>(static_cast<CXTPControl*>(info.m_pData));
    Frame* frame = GetSelectedFrame();
    double value = 0;
    if (numeric && frame && !frame->IsHtmlFrame() && numeric->GetValue(value)) {
        // Fractions are cut off: 2.9 asks for 2 columns, while 0.5 becomes 0 and is ignored. An
        // unchanged count is skipped too, so no command is run for nothing.
        const int count = int(value);
        if (count > 0 && count != frame->GetColumnCount()) {
            // The gap and text wrap travel with the count, so their present values are passed
            // along to keep them.
            Kernel::CPtr<FrameMarginsCmd> command(
                new FrameMarginsCmd(count, frame->GetColumnGap(), frame->GetTextWrap()));
            command->Execute(GetSelection(), true);
        }
    }
    // The focus returns to the page even when the entry was ignored.
    if (DornelView* view = GetPageView(); view && view->GetWidget())
        view->GetWidget()->setFocus();
}

bool FrameCmdTarget::OnOverflowOption(UINT id)
{
    Frame* frame = GetSelectedFrame();
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    // True is returned even when nothing is changed; by MFC's convention for such handlers, false
    // would let the command travel on to other handlers.
    if (!frame || !frame->IsHtmlFrame() || !document)
        return true;
    Kernel::CPtr<FrameCmd> command(new FrameCmd);
    command->SetOverflowOption(OverflowOptionOf(id));
    CmdTransaction transaction(document, LoadResString(IDS_SET_TEXT_OVERFLOW));
    transaction.DoSelectionCmd(command, GetSelection());
    return true;
}

void FrameCmdTarget::OnToggleHtml()
{
    Frame* frame = GetSelectedFrame();
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    Selection* selection = GetSelection();
    if (!frame || IsSharedStory(*frame) || !document || !selection)
        return;
    // Each path from here on has to send the matching AfterChange, including the one where the
    // user cancels.
    document->UpdateAllViews(nullptr, SelectionHint::BeforeChange, selection);
    // Remembered now because the command below flips the frame's state, while the steps after it
    // still need the old one.
    const bool wasHtml = frame->IsHtmlFrame();
    {
        CmdTransaction transaction(document, CString());
        HtmlTextFixVisitor fixes(document, &transaction);
        if (wasHtml) {
            transaction.SetDescription(LoadResString(IDS_REMOVE_HTML_COMPATIBILITY), true);
            // The first scan, with true, finds out whether the question must be asked. Only after
            // OK does a second visitor scan with false to do the removal.
            if (fixes.ScanFrame(frame, true)) {
                QWidget* parent = GetPageView() ? GetPageView()->GetWidget() : nullptr;
                if (MessageBoxService::Show(IDS_HTML_ONLY_OBJECTS, MB_OKCANCEL | MB_ICONWARNING, parent) != IDOK) {
                    // The pending changes are dropped before the views are told, so they refresh
                    // from the unchanged document.
                    transaction.Abandon();
                    document->UpdateAllViews(nullptr, SelectionHint::AfterChange, selection);
                    return;
                }
                HtmlTextFixVisitor removal(document, &transaction);
                removal.ScanFrame(frame, false);
            }
        } else {
            transaction.SetDescription(LoadResString(IDS_SET_HTML_COMPATIBLE), true);
            // The content is adapted before the frame is switched, in the same transaction, so
            // both belong to one step.
            fixes.MakeFrameHtmlCompatible(frame, false);
        }
        // A frame leaving HTML is redrawn with a margin of 7 pixels, one
        // becoming HTML with 6.
        CRect redraw = wasHtml ? GrownByPixels(*frame, 7) : CRect();
        Kernel::CPtr<FrameCmd> command(new FrameCmd);
        command->SetHtmlFrame(!wasHtml);
        transaction.DoSelectionCmd(command, selection);
        frame->InvalidateBounds(DrawObject::InvalidateDelay);
        frame->Uncompose();
        // The box of a frame leaving HTML was measured before the command, and that of a frame
        // becoming HTML is measured here after it. Either way the area is taken while the frame is
        // in its HTML state.
        if (frame->IsHtmlFrame())
            redraw = GrownByPixels(*frame, 6);
        if (!redraw.IsRectEmpty())
            if (auto* spread = dynamic_cast<Spread*>(frame->GetSpread())) {
                SpreadRect area(spread, redraw.left, redraw.top, redraw.right, redraw.bottom);
                document->UpdateAllViews(nullptr, 10, &area);
            }
        document->UpdateAllViews(nullptr, SelectionHint::AfterChange, selection);
    }
}
