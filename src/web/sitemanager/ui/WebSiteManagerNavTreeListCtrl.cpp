/*
 * Fills a list with the document's navigation trees and turns its buttons, in-cell button and
 * context menu into changes of those trees. CollectAssets supplies the assets, and GetAssetName
 * and SetRowTexts supply what a row shows of each. A new tree or a new script file reaches the
 * document as a command inside a CmdTransaction, and the list is updated only after that
 * transaction's block has ended. Column widths live in one static array shared by the lists of
 * this class.
 */
#include "web/sitemanager/ui/WebSiteManagerNavTreeListCtrl.h"

#include <QContextMenuEvent>

#include <memory>

#include "commands/CmdTransaction.h"
#include "commands/DialogByName.h"
#include "commands/pages/DocAssetCmd.h"
#include "document/DornelDoc.h"
#include "document/web/DocAssetManager.h"
#include "model/webinfo/WebPathHelpers.h"
#include "platform/common/ResourceStrings.h"
#include "web/export/navbars/NavTreeScriptPlace.h"
#include "web/navbars/assets/INavBarAssetEditDlg.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/assets/NavTreeEditCmd.h"
#include "web/navbars/assets/NavTreeNaming.h"
#include "web/publish/ui/WebDirBrowserDlg.h"
#include "web/sitemanager/ui/tools/WebToolsHeaderCtrl.h"

namespace {

// An asset of another kind gives null instead of a bad cast, so callers test the result once.
const NavTree* TreeOf(const DocAsset& asset)
{
    const auto* tree = dynamic_cast<const NavTreeDocAsset*>(&asset);
    return tree ? tree->GetNavTree() : nullptr;
}

} // namespace

std::array<int, WebSiteManagerNavTreeListCtrl::ColumnCount>& WebSiteManagerNavTreeListCtrl::ColumnWidths()
{
    static std::array<int, ColumnCount> widths = {250, 180, 50};
    return widths;
}

void WebSiteManagerNavTreeListCtrl::RememberWidths()
{
    auto& widths = ColumnWidths();
    // The second bound stops at the columns that exist: a list with no columns yet changes nothing
    // in the shared array.
    for (int column = 0; column < ColumnCount && column < GetColumnCount(); ++column)
        widths[size_t(column)] = columnWidth(column);
}

void WebSiteManagerNavTreeListCtrl::CreateColumns()
{
    static const ColumnDefinition kColumns[ColumnCount] = {
        {ColumnKind::CheckBox, 0, u"Name", u"Navigation Tree Name"},
        {ColumnKind::DialogButton, 0, u"File name", u"Navigation Tree File Name"},
        {ColumnKind(0), 0, u"Users", u"Navigation Bars that use the tree"},
    };
    // The widths come from the shared array, so a list made later starts with what RememberWidths
    // last stored.
    InsertColumns(kColumns, ColumnCount, ColumnWidths().data());
}

std::vector<Kernel::CPtr<DocAsset>> WebSiteManagerNavTreeListCtrl::CollectAssets() const
{
    std::vector<Kernel::CPtr<NavTreeDocAsset>> trees;
    ListNavTreeAssets(GetDocument(), trees);
    return {trees.begin(), trees.end()};
}

CString WebSiteManagerNavTreeListCtrl::GetAssetName(const DocAsset& asset) const
{
    const NavTree* tree = TreeOf(asset);
    return tree ? tree->GetName() : CString();
}

CString WebSiteManagerNavTreeListCtrl::ScriptPathOf(const NavTreeDocAsset& asset) const
{
    // Where the export puts it: a tree without Export Options goes to the
    // scripts folder, not the root.
    const NavTree* tree = asset.GetNavTree();
    DornelDoc* document = GetDocument();
    return tree && document ? NavTreeScriptPlace::Of(document, *tree).GetWebPath() : CString();
}

void WebSiteManagerNavTreeListCtrl::SetRowTexts(int row, const AssetData& data)
{
    // The unchecked cast relies on this list holding NavTreeDocAsset objects only, as
    // CollectAssets and NewTree supply them.
    SetItemText(row, FileColumn, ScriptPathOf(static_cast<const NavTreeDocAsset&>(*data.asset)));
}

void WebSiteManagerNavTreeListCtrl::SortByColumn(int column, bool ascending)
{
    if (column != FileColumn) {
        SortAssetRows(column, ascending, UsersColumn);
        return;
    }
    // The script paths sort the other way round from the header's arrow.
    SortItems([this, ascending](void* x, void* y) {
        auto* a = static_cast<WebSiteManagerListCtrlData*>(x);
        auto* b = static_cast<WebSiteManagerListCtrlData*>(y);
        int result = 0;
        // Settled before the swap and before the casts to AssetData, so a blank row decided here
        // gets neither.
        if (CompareBlankRows(a, b, result))
            return result;
        if (!ascending)
            std::swap(a, b);
        const int c = ScriptPathOf(static_cast<const NavTreeDocAsset&>(*static_cast<AssetData*>(a)->asset))
                          .Compare(ScriptPathOf(static_cast<const NavTreeDocAsset&>(*static_cast<AssetData*>(b)->asset)));
        // With ascending set, "a.js" against "b.js" compares below zero and returns 1, which puts
        // "b.js" first; with it clear, the swap reverses the pair and "a.js" leads.
        return c < 0 ? 1 : (c > 0 ? -1 : 0);
    });
}

void WebSiteManagerNavTreeListCtrl::NewTree()
{
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    std::unique_ptr<INavBarAssetEditDlg> dialog(CreateDialogByName<INavBarAssetEditDlg>(GetEditorClass()));
    if (!dialog)
        return;
    // The tree is complete before the editor sees it. The reset from the site comes before the
    // naming, so the unique name and id are given to the filled tree and are not overwritten by
    // the reset.
    Kernel::CPtr<NavTreeDocAsset> asset(new NavTreeDocAsset(DocAssetManager::Of(document)));
    asset->SetNavTree(new NavTree, true);
    asset->ResetFromSite(document);
    MakeUniqueNavTreeName(document, asset.get());
    MakeUniqueNavTreeId(document, asset.get());
    {
        // The editor's change and the new tree are one step; Cancel leaves
        // no tree behind.
        CmdTransaction transaction(document, LoadResString(IDS_ADD_TREE));
        // Cancel returns from here, before the add command and before AppendAsset, so neither the
        // document nor the list gains a tree.
        if (!dialog->EditAsset(document, asset.get(), this)) {
            transaction.Abandon();
            return;
        }
        Kernel::CPtr<DocAssetCmd> command(new DocAssetCmd(document, IDS_ADD_TREE));
        command->SetAdd(asset.get());
        transaction.DoDocumentCmd(command);
        transaction.SetDescription(LoadResString(IDS_ADD_TREE), true);
    }
    // The transaction's block has ended by now, so the list gains its row only once the step is
    // closed.
    AppendAsset(asset.get());
}

void WebSiteManagerNavTreeListCtrl::ChooseScriptFile(int row)
{
    AssetData* data = GetAssetData(row);
    auto* asset = data ? dynamic_cast<NavTreeDocAsset*>(data->asset.get()) : nullptr;
    DornelDoc* document = GetDocument();
    if (!asset || !asset->GetNavTree() || !document)
        return;
    // The dialog works on a clone. If it is cancelled, the unique_ptr frees the clone and the
    // document's tree keeps its folder and file name.
    std::unique_ptr<NavTree> copy(asset->GetNavTree()->Clone());
    if (!WebDirBrowserDlg::ChooseOutputFile(document, copy->GetOutputFile(), copy->GetScriptFileName(),
                                            copy->GetName(), LoadResString(IDS_CHOOSE_SCRIPT_FILE), this,
                                            CString(u"js")))
        return;
    {
        CmdTransaction transaction(document, CString());
        // release() ends the unique_ptr's ownership, so the clone is not freed on return while the
        // command still needs it.
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new NavTreeEditCmd(asset, copy.release())));
    }
    WriteRow(row);
}

bool WebSiteManagerNavTreeListCtrl::OnDialogButton0(int column, QWidget*)
{
    if (column == InPlaceButtonId)
        ChooseScriptFile(GetEditRow());
    return true;
}

void WebSiteManagerNavTreeListCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    int row = -1;
    // The outer row starts at -1 and receives the row the menu was opened on; the lambda's
    // parameter of the same name is separate. The tick state enables exactly one of Select Row and
    // Deselect Row.
    const int command = TrackRowMenu(event, [this](int row) {
        return std::vector<RowMenuItem>{
            {CmdSelectRow, "&Select Row", !IsRowTicked(row)},
            {CmdDeselectRow, "D&eselect Row", IsRowTicked(row)},
            {0, nullptr, false},
            {CmdModify, "&Modify", true},
            {CmdCopy, "&Copy", true},
            {CmdDelete, "Dele&te", CanDeleteRow(row)}
        };
    }, row);
    switch (command) {
    case CmdSelectRow:
        TickContextRow();
        break;
    case CmdDeselectRow:
        UntickContextRow();
        break;
    case CmdModify:
        ModifyRow(row);
        break;
    case CmdCopy:
        CopyRow(row);
        break;
    case CmdDelete:
        DeleteRow(row);
        break;
    default:
        break;
    }
}
