/*
 * Runs the object-style commands on the selection and answers a style gallery's notifications. The
 * constructor binds command ids and notification codes to handlers, which look up what they need
 * anew on each call and return without a change when it is missing. Changes go through a
 * CmdTransaction as command objects, so adding a new style and giving it to the object form one
 * step. Creating, applying and dropping end in an ObjectStyleApplyCmd, unlinking in an
 * ObjectStyleDetachCmd, while locating only works on the styles panel.
 */
#include "app/cmdtargets/ObStyleCmdTarget.h"

#include <QWidget>

#include "app/CMainFrame.h"
#include "commands/CmdTransaction.h"
#include "commands/styles/ObjectStyleApplyCmd.h"
#include "commands/styles/ObjectStyleDetachCmd.h"
#include "commands/styles/ObjectStyleSheetCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/IDornelView.h"
#include "model/Selection.h"
#include "model/shapes/GroupObject.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/CView.h"
#include "platform/mfc/CCmdUI.h"
#include "ui/panels/CStylesPropertiesDlg.h"
#include "ui/panels/DNDockPane.h"
#include "ui/panels/ObStyleAttsEditDlg.h"
#include "ui/panels/TZDockTabManager.h"

IMPLEMENT_DYNCREATE(ObStyleCmdTarget, BaseCmdTarget)

namespace {

enum : UINT
{
    ID_STYLE_CREATE = 34886,
    ID_STYLE_LOCATE = 34887,
    ID_STYLE_UNLINK = 34888,
};

// The Object Styles gallery's notifications.
constexpr UINT kStyleGallery = 31032;
constexpr int kDropCode = 263;
constexpr int kDragCursorCode = 264;
constexpr int kAppliedCode = 265;
constexpr long kStyleDropCursor = 17024;
constexpr UINT IDS_STYLE_NOT_FOUND = 4171;

} // namespace

// Notifications carry an untyped m_pData, so each cast must match its code: kDropCode brings a
// DNDockDialogBase, kAppliedCode an ObStyle.
ObStyleCmdTarget::ObStyleCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_STYLE_CREATE, [this] { OnCreate(); });
    // A group can be the single selected object too, so it needs a test of its own. OnCreate
    // repeats the test and does not rely on this state.
    map.OnUpdate(ID_STYLE_CREATE, [this](CCmdUI* ui) {
        const DrawObject* object = GetSingleSelectedObject();
        ui->Enable(object && !dynamic_cast<const GroupObject*>(object));
    });
    map.OnCommand(ID_STYLE_UNLINK, [this] { OnUnlink(); });
    map.OnCommand(ID_STYLE_LOCATE, [this] { OnLocate(); });
    map.OnUpdate(ID_STYLE_LOCATE, [this](CCmdUI* ui) { ui->Enable(HasStyledObject()); });
    map.OnNotify(kStyleGallery, kDropCode,
                 [this](CmdNotifyInfo& info) { OnStyleDropped(static_cast<DNDockDialogBase*>(info.m_pData)); });
    map.OnUpdate(ID_STYLE_UNLINK, [this](CCmdUI* ui) { ui->Enable(HasStyledObject()); });
    // No cursor of our own answers the system's "no" cursor.
    map.OnNotify(kStyleGallery, kDragCursorCode,
                 [this](CmdNotifyInfo& info) { info.m_lResult = IsObjectUnderCursor() ? kStyleDropCursor : 0; });
    map.OnNotify(kStyleGallery, kAppliedCode,
                 [this](CmdNotifyInfo& info) { OnStyleApplied(static_cast<ObStyle*>(info.m_pData)); });
}

// Unlike a drop, which finds its object under the pointer, this path works on the selection, so it
// goes on only with a single selected object that is no group.
void ObStyleCmdTarget::OnStyleApplied(ObStyle* style)
{
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    CView* view = GetView();
    QWidget* page = view ? view->GetWidget() : nullptr;
    const DrawObject* object = GetSingleSelectedObject();
    // Only what the user is working on in the page takes a style.
    if (!style || !document || !page || !page->hasFocus() || !object || dynamic_cast<const GroupObject*>(object))
        return;
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ObjectStyleApplyCmd(style, view, 0)), GetSelection());
}

bool ObStyleCmdTarget::HasStyledObject() const
{
    const DrawObject* object = GetSingleSelectedObject();
    return object && object->GetObjectStyle();
}

void ObStyleCmdTarget::OnUnlink()
{
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!document || !HasStyledObject())
        return;
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ObjectStyleDetachCmd(true)), GetSelection());
}

// The pane is raised before the style is looked up, so the panel is in front whether the style is
// found or the message appears. A missing pane does not stop the search; a missing panel does.
void ObStyleCmdTarget::OnLocate()
{
    const DrawObject* object = GetSingleSelectedObject();
    ObStyle* style = object ? object->GetObjectStyle() : nullptr;
    CMainFrame* frame = GetMainFrame();
    TZDockTabManager* tabs = frame ? frame->GetDockTabManager() : nullptr;
    if (!style || !tabs)
        return;
    auto* panel = dynamic_cast<CStylesPropertiesDlg*>(tabs->FindPanelByCommand(CStylesPropertiesDlg::kCommandId));
    if (!panel)
        return;
    if (DNDockPane* pane = tabs->FindPaneByCommand(CStylesPropertiesDlg::kCommandId))
        tabs->SetFrontPane(pane);
    if (!panel->LocateStyle(*style, true)) {
        CView* view = GetView();
        MessageBoxService::Show(IDS_STYLE_NOT_FOUND, MB_OK | MB_ICONINFORMATION, view ? view->GetWidget() : nullptr);
    }
}

void ObStyleCmdTarget::OnStyleDropped(DNDockDialogBase* panel)
{
    auto* styles = dynamic_cast<CStylesPropertiesDlg*>(panel);
    CStylesPropertiesDlg::DroppedStyle drop;
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    IDornelView* view = GetDornelView();
    CView* window = GetView();
    QWidget* page = window ? window->GetWidget() : nullptr;
    // GetDroppedStyle has to fill the drop before its window is read, so the order of these tests
    // matters. The drop counts when it landed on the page widget or on one of its descendants.
    if (!styles || !styles->GetDroppedStyle(drop) || !document || !view || !page || !drop.window ||
        (drop.window != page && !page->isAncestorOf(drop.window)))
        return;
    // The point goes from screen pixels to the page's own pixels and then to paper. With the
    // page's corner at (200, 100) on screen, a drop at (260, 150) becomes (60, 50) before
    // ClientToPaper.
    const QPoint client = page->mapFromGlobal(drop.screenPoint);
    Selection hits(document);
    view->HitTest(hits, view->ClientToPaper(CPoint(client.x(), client.y())));
    DrawObject* target = nullptr;
    // Spreads can be among the hits but take no style here, so the loop passes over them and stops
    // at the first other hit: for Spread, InnerSpread, shape the target is the shape at index 2.
    for (int i = 0; i < hits.GetCount() && !target; ++i)
        if (!DrawObject::IsKindOfNamed(hits.GetAt(i), "InnerSpread") && !DrawObject::IsKindOfNamed(hits.GetAt(i), "Spread"))
            target = hits.GetAt(i);
    if (!target)
        return;
    // The objects keep their style with the site: a style the document
    // lacks joins its sheet in the categories that hold it in the tab.
    ObStyleSheet& sheet = document->GetObjectStyleSheet();
    ObStylePtr style(sheet.FindStyle(drop.style->GetId()));
    if (!style)
        style = sheet.ImportStyle(drop.chain, *drop.style);
    if (!style)
        return;
    // The command gets a selection holding just the target, so what the user has selected does not
    // decide which object is styled.
    Selection one(document, target);
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ObjectStyleApplyCmd(style.get(), window, 1)), &one);
}

void ObStyleCmdTarget::OnCreate()
{
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    Selection* selection = GetSelection();
    const DrawObject* object = GetSingleSelectedObject();
    if (!document || !selection || !object || dynamic_cast<const GroupObject*>(object))
        return;
    const ObStylePtr style(new ObStyle(selection, IsSelectionMultiple()));
    CView* view = GetView();
    QWidget* page = view ? view->GetWidget() : nullptr;
    ObStyleAttsEditDlg editor(*style, document, selection, nullptr, page ? page->window() : nullptr);
    // Cancelling returns before a transaction is opened, with the new style held only by the local
    // pointer.
    if (editor.DoModal() != IDOK || !editor.GetStyle())
        return;
    style->CopyFrom(*editor.GetStyle());
    style->SetLabel(editor.GetName());
    style->SetPreviewStyle(DWORD(editor.GetPreviewType()));
    // Previews are cleared once the attributes and preview type are in place, because any made
    // earlier would show the old ones.
    style->ClearPreviews();
    CmdTransaction transaction(document, CString());
    // The style's category, made when missing, is part of the same step.
    const QVector<VCCryptoID> path = editor.GetPath();
    // An empty path, or one that yields no category, falls back to the sheet's default category.
    ObStyleCategory* category =
        ObjectStyleSheetCmd::EnsureCategory(transaction, document, [&path](ObStyleSheet& sheet) {
            ObStyleCategory* chosen = path.isEmpty() ? nullptr : sheet.EnsureCategoryPath(path);
            return chosen ? chosen : sheet.GetDefaultCategory(true);
        });
    if (!category) {
        transaction.Abandon();
        return;
    }
    // The style joins the sheet before it is applied, so the object refers to a style its document
    // already holds.
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
        new ObjectStyleSheetCmd(style.get(), ObjectStyleSheetCmd::AddStyle, document, category)));
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ObjectStyleApplyCmd(style.get(), view, 0)), selection);
}
