#include "web/sitemanager/ui/WebSiteManagerNavBarStyleListCtrl.h"

#include <QContextMenuEvent>

#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavBarStyleNaming.h"

std::array<int, WebSiteManagerNavBarStyleListCtrl::ColumnCount>& WebSiteManagerNavBarStyleListCtrl::ColumnWidths()
{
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
    return {styles.begin(), styles.end()};
}

CString WebSiteManagerNavBarStyleListCtrl::GetAssetName(const DocAsset& asset) const
{
    const auto* style = dynamic_cast<const NavBarStyleDocAsset&>(asset).GetStyle();
    return style ? style->GetName() : CString();
}

void WebSiteManagerNavBarStyleListCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    int row = -1;
    const int command = TrackRowMenu(event, [this](int row) {
        return std::vector<RowMenuItem>{
            {CmdModify, "&Modify", true},
            {CmdCopy, "&Copy", true},
            {CmdDelete, "Dele&te", CanDeleteRow(row)}
        };
    }, row);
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
    default:
        break;
    }
}
