/*
 * Lists the document's navigation bar styles and carries out the row menu on them. This class
 * supplies the assets, their names and the columns, and reaches a row's style through the asset
 * data of that row. The menu and RunRowCommand share the same command numbers, so an entry added
 * to one needs a case in the other. Two entries exist in wizard mode alone, and their handlers
 * test the mode again.
 */
#include "web/sitemanager/ui/WebSiteManagerNavBarStyleListCtrl.h"

#include <QContextMenuEvent>

#include "document/DornelDoc.h"
#include "document/IDocumentHost.h"
#include "web/sitemanager/ui/CStyleTypeDlg.h"

#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavBarStyleNaming.h"

std::array<int, WebSiteManagerNavBarStyleListCtrl::ColumnCount>& WebSiteManagerNavBarStyleListCtrl::ColumnWidths()
{
    // Shared by all instances for the life of the process, so remembered widths outlast the list.
    static std::array<int, ColumnCount> widths = {400, 100};
    return widths;
}

void WebSiteManagerNavBarStyleListCtrl::RememberWidths()
{
    auto& widths = ColumnWidths();
    for (int column = 0; column < ColumnCount && column < GetColumnCount(); ++column)
        widths[size_t(column)] = columnWidth(column);
}

void WebSiteManagerNavBarStyleListCtrl::CreateColumns()
{
    static const ColumnDefinition kColumns[ColumnCount] = {
        {ColumnKind::CheckBox, 0, u"Name", u"Navigation Bar Style Name"},
        {ColumnKind(0), 0, u"Users", u"Navigation Bars that use the style"},
    };
    InsertColumns(kColumns, ColumnCount, ColumnWidths().data());
}

std::vector<Kernel::CPtr<DocAsset>> WebSiteManagerNavBarStyleListCtrl::CollectAssets() const
{
    NavBarStyleAssets styles;
    ListStyleAssets(GetDocument(), styles);
    // The range constructor converts each pointer to the base asset type named in the return type.
    return {styles.begin(), styles.end()};
}

CString WebSiteManagerNavBarStyleListCtrl::GetAssetName(const DocAsset& asset) const
{
    // A cast to a reference throws std::bad_cast for any other asset type, so just the assets from
    // CollectAssets belong here.
    const auto* style = dynamic_cast<const NavBarStyleDocAsset&>(asset).GetStyle();
    return style ? style->GetName() : CString();
}

std::vector<WebSiteManagerListCtrl::RowMenuItem> WebSiteManagerNavBarStyleListCtrl::GetRowMenuItems(int row) const
{
    std::vector<RowMenuItem> items = {{CmdModify, "&Modify", true},
                                      {CmdCopy, "&Copy", true},
                                      {CmdDelete, "Dele&te", CanDeleteRow(row)}};
    if (IDocumentHost::WizardMode()) {
        items.push_back({CmdWizardEdit, "(Wizard) edit", true});
        items.push_back({CmdWizardTypeName, "(Wizard) Edit type name", true});
    }
    return items;
}

void WebSiteManagerNavBarStyleListCtrl::RunRowCommand(int command, int row)
{
    switch (command) {
    case CmdModify:
        ModifyRow(row);
        break;
    case CmdCopy:
        CopyRow(row);
        break;
    case CmdDelete:
        DeleteRow(row);
        break;
    case CmdWizardEdit:
        DesignRow(row);
        break;
    case CmdWizardTypeName:
        EditTypeNameRow(row);
        break;
    default:
        break;
    }
}

void WebSiteManagerNavBarStyleListCtrl::DesignRow(int row)
{
    if (IDocumentHost::WizardMode())
        EditRowWith(row, "NavBarStyleWizardEditor");
}

void WebSiteManagerNavBarStyleListCtrl::EditTypeNameRow(int row)
{
    AssetData* data = GetAssetData(row);
    auto* asset = data ? dynamic_cast<NavBarStyleDocAsset*>(data->asset.get()) : nullptr;
    NavBarStyle* style = asset ? asset->GetStyle() : nullptr;
    // A row with no record, an asset of another type or one without a style ends here.
    if (!IDocumentHost::WizardMode() || !style)
        return;
    CStyleTypeDlg dialog(style->GetType(), this);
    // Cancelling or leaving the text as it was returns before the document is marked modified.
    if (dialog.DoModal() != IDOK || dialog.GetText() == style->GetType())
        return;
    style->SetType(dialog.GetText());
    // Not undoable, yet a close must not lose it unasked.
    if (DornelDoc* document = GetDocument())
        document->SetModifiedFlag(true);
}

void WebSiteManagerNavBarStyleListCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    int row = -1;
    const int command = TrackRowMenu(event, [this](int at) { return GetRowMenuItems(at); }, row);
    // A value outside the listed commands falls to the default case and does nothing.
    RunRowCommand(command, row);
}
