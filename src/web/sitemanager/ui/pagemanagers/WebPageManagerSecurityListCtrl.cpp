/*
 * Lists the pages with their password protection and user list, and writes the protection back to
 * the document. AddPageRow copies the page's security attributes into the row's record,
 * OnCheckChanged keeps that copy in step with the tick, and ApplyChanges sends the copy as a
 * whole. The user list column is for display: its cells and its footer button are kept disabled.
 */
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSecurityListCtrl.h"

#include "commands/CmdTransaction.h"
#include "commands/web/WebPagePropertiesCmd.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"

WebPageManagerSecurityListCtrl::WebPageManagerSecurityListCtrl(QWidget* parent)
    : WebPageManagerListCtrl(parent)
{
}


std::array<int, WebPageManagerSecurityListCtrl::ColumnCount>& WebPageManagerSecurityListCtrl::ColumnWidths()
{
    static std::array<int, ColumnCount> widths = {110, 180, 100};
    return widths;
}

void WebPageManagerSecurityListCtrl::CreateColumns()
{
    // In the order of the Column enum, whose values index the cells.
    static const ColumnDefinition kColumns[ColumnCount] = {
        {ColumnKind::CheckBox, 0, u"Page", u"Web site page"},
        {ColumnKind::CheckBox, 1, u"Protect Page With Password",
         u"Password protecting a page, forces website visitors to login to see the page"},
        {ColumnKind::DialogButton, 0, u"User List/Group",
         u"A user list/group, stores user names and passwords to permit access control"},
    };
    InsertColumns(kColumns, ColumnCount, ColumnWidths().data());
}

WebPageManagerSecurityListCtrl::SecurityData* WebPageManagerSecurityListCtrl::GetSecurityData(int row) const
{
    return GetRecord<SecurityData>(row);
}

void WebPageManagerSecurityListCtrl::AddPageRow(int row, const CString& name, int image, int level,
                                                WebSiteDocPage* node)
{
    Spread* spread = GetDocument() ? GetDocument()->FindSpreadForSitePage(node) : nullptr;
    m_Rows.push_back(std::make_unique<SecurityData>(GetColumnCount(), level, SpreadKey(spread), false));
    SecurityData* data = m_Rows.back().get();
    // Read before the row is inserted. A page without a spread or properties keeps the default
    // attributes the record was made with.
    if (const WebPageProperties* page = spread ? spread->GetPageProperties() : nullptr)
        data->security = page->GetSecurityAttributes();
    InsertRowItem(row, name, image, data);
    CellState* cells = GetRowCells(row);
    if (!cells)
        return;
    SetItemText(row, ProtectColumn, CString(u"Page Protected"));
    cells[ProtectColumn].value = data->security.IsProtected() ? 1 : 0;
    const CString& list = data->security.GetName();
    // "None" is a display text; the record's list name stays empty, and sorting by this column
    // compares the record.
    SetItemText(row, UserListColumn, list.IsEmpty() ? CString(u"None") : list);
    // Choosing a list needs the access-control service's dialog.
    cells[UserListColumn].enabled = 0;
}

void WebPageManagerSecurityListCtrl::DeleteRowData()
{
    ReleaseRecords(m_Rows);
}

// Copies the tick into the record, which is what ApplyChanges writes; changing the cell alone
// would save the old state. The footer is left alone when the change came from it.
void WebPageManagerSecurityListCtrl::OnCheckChanged(int row, int column, CellState*, int value,
                                                    bool fromFooter, bool)
{
    if (column == ProtectColumn)
        if (SecurityData* data = GetSecurityData(row))
            data->security.SetProtected(value != 0);
    if (!fromFooter)
        UpdateFooter(0);
    RedrawRow(row);
}

void WebPageManagerSecurityListCtrl::UpdateFooter(int)
{
    // Disabled again at each footer update, whichever column changed, because the rows' user list
    // cells cannot be edited either.
    GetFooter()->EnableFooterControl(ColumnKind::DialogButton, 0, false);
}

void WebPageManagerSecurityListCtrl::RefreshFooter()
{
    UpdateFooter(UserListColumn);
}

void WebPageManagerSecurityListCtrl::SortByColumn(int column, bool ascending)
{
    SortRows(column, ascending,
             [column](const WebPageManagerListCtrlData* x, const WebPageManagerListCtrlData* y) {
                 // The rows hold SecurityData records only, as AddPageRow makes no other kind and
                 // master pages get no row.
                 const auto& a = static_cast<const SecurityData&>(*x);
                 const auto& b = static_cast<const SecurityData&>(*y);
                 switch (column) {
                 case ProtectColumn:
                     return a.GetInfo()->cells[ProtectColumn].value - b.GetInfo()->cells[ProtectColumn].value;
                 case UserListColumn:
                     return a.security.GetName().Compare(b.security.GetName());
                 // The page column gets no order from this function.
                 default:
                     return 0;
                 }
             });
}

void WebPageManagerSecurityListCtrl::BeginApply(CmdTransaction& transaction)
{
    transaction.SetDescription(CString(u"Set Site Manager - Page Security"), true);
}

void WebPageManagerSecurityListCtrl::ApplyChanges(CmdTransaction& transaction)
{
    CommitEditors();
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    ForEachChangedPage(m_Rows, ProtectColumn, UserListColumn,
                       [&](const SecurityData& record, Spread& spread, const WebPageProperties&) {
                           Kernel::CPtr<WebPagePropertiesCmd> command = MakePageCommand(spread);
                           // The attributes go back whole, so the user list loaded with the page
                           // is kept when just the protection changes. There is no comparison with
                           // the page: a row ticked and then cleared again still sends a command
                           // if it is marked as changed.
                           command->SetSecurity(record.security);
                           transaction.DoDocumentCmd(command);
                       });
}
