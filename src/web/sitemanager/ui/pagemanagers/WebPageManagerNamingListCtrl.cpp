/*
 * Lets the user edit page names, HTML titles and file names, and holds the edits in one NameData
 * record per row until they are applied. In-place editors, dialog buttons and the footer change
 * the record, and RefreshTitleCells derives the visible title and the enabled cells from it.
 * ApplyChanges then compares each changed record with its page's present properties and issues at
 * most one command per page. Records find their page through the spread number, so an edit to a
 * page that has gone is dropped.
 */
#include "web/sitemanager/ui/pagemanagers/WebPageManagerNamingListCtrl.h"

#include "web/sitemanager/ui/WebMultiplePageBrowserDlg.h"
#include "web/sitemanager/ui/WebSinglePageBrowserDlg.h"

#include "commands/CmdTransaction.h"
#include "commands/web/WebPagePropertiesCmd.h"
#include "dialogs/fields/InsertFieldDlg.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/merge/FindMergeArea.h"
#include "model/merge/MergeArea.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "model/site/WebSiteDocPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

WebPageManagerNamingListCtrl::WebPageManagerNamingListCtrl(QWidget* parent) : WebPageManagerListCtrl(parent) {}


// Returned by reference because the page writes the user's widths back on closing, and
// CreateColumns reads them at the next opening. The entries follow the order of the columns.
std::array<int, WebPageManagerNamingListCtrl::ColumnCount>& WebPageManagerNamingListCtrl::ColumnWidths()
{
    static std::array<int, ColumnCount> widths = {110, 90, 75, 140, 105, 75, 90};
    return widths;
}

void WebPageManagerNamingListCtrl::CreateColumns()
{
    // The number after the kind tells apart controls of one kind and ties a column to its handler:
    // Edit 1 is checked by ValidateText1, and DialogButton 2 opens OnDialogButton2. Renumbering
    // one means moving its handler too.
    static const ColumnDefinition kColumns[ColumnCount] = {
        {ColumnKind::CheckBox, 0, u"Page", u"Web site page"},
        {ColumnKind::Edit, 0, u"Page Name", u"Sets page name", true, false, false},
        {ColumnKind::DialogButton, 0, u"Merge ID",
         u"Appends Merge ID to Page Name (Ensures page with merge area has a unique name)", true, false, false},
        {ColumnKind::ComboBox, 0, u"HTML Title Option", u"Selects HTML title option"},
        {ColumnKind::Edit, 1, u"HTML Title Input", u"Inputs the HTML title"},
        {ColumnKind::DialogButton, 1, u"Merge ID",
         u"Appends Merge ID to Title Name (Ensures page with merge area has a unique title)", true, false, false},
        {ColumnKind::DialogButton, 2, u"File Name", u"Changes the file name"},
    };
    InsertColumns(kColumns, ColumnCount, ColumnWidths().data());
    WTLCCombo* option = CreateCombo(0, false);
    // The order carries meaning: entry 0 uses the page name and entry 1 the specified title, and
    // the rest of the code tests the selection against 0.
    option->addItem(CString(u"Use page name as title").ToQString());
    option->addItem(CString(u"Specify HTML title").ToQString());
}

WebPageManagerNamingListCtrl::NameData* WebPageManagerNamingListCtrl::GetNameData(int row) const
{
    return GetRecord<NameData>(row);
}

// The two parts are joined as they are, with no separator added: "docs/" and "a.html" give
// "docs/a.html". Without a folder the bare file name is shown.
CString WebPageManagerNamingListCtrl::ShownPath(const WebSiteDirectory* folder, const CString& fileName)
{
    return folder ? folder->GetWebPath() + fileName : fileName;
}

void WebPageManagerNamingListCtrl::AddPageRow(int row, const CString& name, int image, int level, WebSiteDocPage* node)
{
    Spread* spread = GetDocument() ? GetDocument()->FindSpreadForSitePage(node) : nullptr;
    // The record is stored before its item is inserted, and LoadPageRowValues then finds it
    // through the item. Growing the vector moves only the unique_ptrs, so the pointers held by
    // earlier items stay valid.
    m_Rows.push_back(std::make_unique<NameData>(GetColumnCount(), level, SpreadKey(spread), false));
    InsertRowItem(row, name, image, m_Rows.back().get());
    LoadPageRowValues(row, node);
}

void WebPageManagerNamingListCtrl::LoadPageRowValues(int row, WebSiteDocPage* node)
{
    DornelDoc* document = GetDocument();
    NameData* data = GetNameData(row);
    CellState* cells = GetRowCells(row);
    WebPageProperties* properties = node->GetPageProperties();
    // A row that lacks any of these keeps just the name it was inserted with.
    if (!document || !data || !cells || !properties)
        return;
    data->pageName = properties->GetPageName();
    SetItemText(row, NameMergeColumn, CString(u"Append"));
    SetItemText(row, TitleMergeColumn, CString(u"Append"));
    cells[TitleOptionColumn].comboSelection = properties->GetUseTitle() ? 1 : 0;
    SetItemText(row, TitleOptionColumn, CString(GetCombo(0)->itemText(cells[TitleOptionColumn].comboSelection)));
    data->title = properties->GetTitleText();
    Spread* spread = document->FindSpreadForSitePage(node);
    data->fileName = document->GetPageFileName(document->GetSpreadIndex(spread, false));
    // The folder is kept as a pointer, and ApplyChanges later compares it by pointer with the
    // page's current one.
    data->folder = properties->GetDirectory(document->GetWebRootDir());
    data->shownPath = ShownPath(data->folder, data->fileName);
    SetItemText(row, FileColumn, data->shownPath);
    // Comes last because it works from the name, title and option loaded above.
    RefreshTitleCells(row);
}

// With name "Home" and title "Welcome", option 0 shows "Home" in a disabled title cell and option
// 1 shows "Welcome" in an enabled one. The record's title is never overwritten here, so switching
// the option back brings it up again.
void WebPageManagerNamingListCtrl::RefreshTitleCells(int row)
{
    NameData* data = GetNameData(row);
    CellState* cells = GetRowCells(row);
    if (!data || !cells)
        return;
    SetItemText(row, NameColumn, data->pageName);
    Spread* spread = FindSpreadByKey(data->GetInfo()->key);
    const bool merged = FindMergeArea(spread) != nullptr;
    cells[NameMergeColumn].enabled = merged ? 1 : 0;
    const bool specified = cells[TitleOptionColumn].comboSelection != 0;
    cells[TitleColumn].enabled = specified ? 1 : 0;
    // Appending to the title needs both a merge area on the page and a title of its own; appending
    // to the name needs only the merge area.
    cells[TitleMergeColumn].enabled = specified && merged ? 1 : 0;
    SetItemText(row, TitleColumn, specified ? data->title : data->pageName);
    RedrawRow(row);
}

// Changes the text in place, which is a field of the edited row's record. It returns true only if
// a field was appended; a press from anywhere but the in-place button, a page without a merge
// source, a cancelled dialog or an empty field name leaves the text alone.
bool WebPageManagerNamingListCtrl::AppendMergeField(int column, CString& text)
{
    if (column != InPlaceButtonId)
        return false;
    NameData* data = GetNameData(GetEditRow());
    Spread* spread = data ? FindSpreadByKey(data->GetInfo()->key) : nullptr;
    MergeArea* area = FindMergeArea(spread);
    Story::CMailMergeProvider* source = area ? area->GetProvider() : nullptr;
    bool appended = false;
    if (source)
    {
        InsertFieldDlg chooser(source, GetDocument(), this);
        if (chooser.DoModal() == IDOK && !chooser.GetFieldName().IsEmpty())
        {
            CString field;
            field.Format(Story::CGlyphMerge::GetGlyphMergeFormatString(), chooser.GetFieldName());
            text += field;
            appended = true;
        }
    }
    CommitEditors();
    return appended;
}

bool WebPageManagerNamingListCtrl::OnDialogButton0(int column, QWidget*)
{
    // Row and record are taken before AppendMergeField, which commits the editors, so the steps
    // after it do not depend on what is being edited by then.
    const int row = GetEditRow();
    NameData* data = GetNameData(row);
    if (!data || !AppendMergeField(column, data->pageName))
        return false;
    // The press belongs to the merge button's column, but the changed value is the name, and
    // ApplyChanges looks at the name column's flag.
    GetRowCells(row)[NameColumn].modified = 1;
    RefreshTitleCells(row);
    return true;
}

bool WebPageManagerNamingListCtrl::OnDialogButton1(int column, QWidget*)
{
    const int row = GetEditRow();
    NameData* data = GetNameData(row);
    if (!data || !AppendMergeField(column, data->title))
        return false;
    GetRowCells(row)[TitleColumn].modified = 1;
    // Setting this one cell is enough: the button is enabled only while the row shows its own
    // title, and no other cell depends on the title.
    SetItemText(row, TitleColumn, data->title);
    return true;
}

void WebPageManagerNamingListCtrl::DeleteRowData()
{
    ReleaseRecords(m_Rows);
}

bool WebPageManagerNamingListCtrl::ValidateText0(CString& text)
{
    NameData* data = GetNameData(GetEditRow());
    // An empty name is refused and the record keeps the previous one.
    if (text.IsEmpty() || !data)
        return false;
    data->pageName = text;
    // The title cell follows the name when the name is the title.
    RefreshTitleCells(GetEditRow());
    return true;
}

// The in-place button changes file name and folder of the edited row. Any other button id moves
// the ticked rows to one folder and leaves their file names as they are.
bool WebPageManagerNamingListCtrl::OnDialogButton2(int column, QWidget*)
{
    DornelDoc* document = GetDocument();
    if (!document)
        return false;
    // Gives -1 when the row has no record or its page is no longer in the document.
    const auto pageIndexOf = [&](int row) {
        NameData* data = GetNameData(row);
        Spread* spread = data ? FindSpreadByKey(data->GetInfo()->key) : nullptr;
        return spread ? document->GetSpreadIndex(spread, false) : -1;
    };
    bool changed = false;
    if (column == InPlaceButtonId) {
        const int row = GetEditRow();
        NameData* data = GetNameData(row);
        if (!data)
            return false;
        WebSinglePageBrowserDlg chooser(document, pageIndexOf(row), data->fileName,
                                        const_cast<WebSiteDirectory*>(data->folder), this);
        if (chooser.DoModal() == IDOK && !chooser.GetName().IsEmpty()) {
            data->fileName = chooser.GetName();
            data->folder = chooser.GetFolder();
            data->shownPath = ShownPath(data->folder, data->fileName);
            SetItemText(row, FileColumn, data->shownPath);
            changed = true;
        }
    } else {
        // Row 0 supplies the page and folder the dialog starts from, ticked or not. If it is blank
        // the list has no pages, and no dialog opens.
        NameData* first = GetNameData(0);
        if (!first)
            return false;
        WebMultiplePageBrowserDlg chooser(document, pageIndexOf(0), const_cast<WebSiteDirectory*>(first->folder),
                                          this);
        if (chooser.DoModal() == IDOK) {
            for (int row = 0; row < GetRowCount(false); ++row) {
                CellState* cells = GetRowCells(row);
                NameData* data = GetNameData(row);
                // Unticked rows and rows whose file cell is disabled keep their folder.
                if (!cells || !data || !cells[TickColumn].value || !cells[FileColumn].enabled)
                    continue;
                data->folder = chooser.GetFolder();
                data->shownPath = ShownPath(data->folder, data->fileName);
                SetItemText(row, FileColumn, data->shownPath);
            }
            changed = true;
        }
    }
    CommitEditors();
    return changed;
}

bool WebPageManagerNamingListCtrl::ValidateText1(CString& text)
{
    NameData* data = GetNameData(GetEditRow());
    if (text.IsEmpty() || !data)
        return false;
    data->title = text;
    return true;
}

// More than a test: accepted text is written straight into the row's record. Only the name and
// title columns take footer text, and empty text is refused.
bool WebPageManagerNamingListCtrl::CanApplyFooterText(int row, int column, CellState*, const CString& text)
{
    NameData* data = GetNameData(row);
    if (!data || text.IsEmpty())
        return false;
    if (column == NameColumn)
    {
        data->pageName = text;
        RefreshTitleCells(row);
        return true;
    }
    if (column == TitleColumn)
    {
        data->title = text;
        return true;
    }
    return false;
}

bool WebPageManagerNamingListCtrl::CanApplyComboChange(int row, int column, CellState* cells, bool fromFooter,
                                                       QComboBox* combo)
{
    if (column != TitleOptionColumn || !cells)
        return true;
    // A change of option also marks the title, so ApplyChanges sends option and title together
    // even if the title text was not touched.
    cells[TitleColumn].modified = 1;
    if (fromFooter)
    {
        // The footer's choice has to reach this row's cell first, because RefreshTitleCells reads
        // the selection from there.
        if (combo)
            cells[TitleOptionColumn].comboSelection = combo->currentIndex();
        RefreshTitleCells(row);
    }
    else
    {
        RefreshTitleCells(row);
        UpdateFooter(TitleOptionColumn);
    }
    return true;
}

// One row with its own title is enough to enable the footer's title box: options 0, 0, 1 enable it
// and 0, 0, 0 disable it. Ticks play no part.
void WebPageManagerNamingListCtrl::UpdateFooter(int column)
{
    if (column != TitleOptionColumn)
        return;
    bool anySpecified = false;
    for (int row = 0; row < GetRowCount(false); ++row)
        if (CellState* cells = GetRowCells(row); cells && cells[TitleOptionColumn].comboSelection != 0)
            anySpecified = true;
    GetFooter()->EnableFooterControl(ColumnKind::Edit, 1, anySpecified);
}

void WebPageManagerNamingListCtrl::RefreshFooter()
{
    UpdateFooter(TitleOptionColumn);
}

void WebPageManagerNamingListCtrl::SortByColumn(int column, bool ascending)
{
    SortRows(column, ascending, [column](const WebPageManagerListCtrlData* x, const WebPageManagerListCtrlData* y) {
        // The casts hold because SortRows settles blank rows, which are plain base records, before
        // it calls this. It has also swapped the operands for descending order, so the cases
        // compare upwards only.
        const auto& a = static_cast<const NameData&>(*x);
        const auto& b = static_cast<const NameData&>(*y);
        switch (column)
        {
        case NameColumn:
            return a.pageName.Compare(b.pageName);
        case TitleOptionColumn:
            // Rows that use the page name (0) come before rows with a specified title (1).
            return a.GetInfo()->cells[TitleOptionColumn].comboSelection -
                   b.GetInfo()->cells[TitleOptionColumn].comboSelection;
        case TitleColumn:
            return a.title.Compare(b.title);
        case FileColumn:
            return a.shownPath.Compare(b.shownPath);
        default:
            return 0;
        }
    });
}

void WebPageManagerNamingListCtrl::BeginApply(CmdTransaction& transaction)
{
    transaction.SetDescription(CString(u"Set Site Manager - Page Naming"), true);
}

void WebPageManagerNamingListCtrl::ApplyChanges(CmdTransaction& transaction)
{
    // Text still open in an editor must reach its record before the records are compared.
    CommitEditors();
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    // The range leaves out the tick column, so ticking a row is not an edit. The flags are cleared
    // after each record, and a second call sends nothing until something changes again.
    ForEachChangedPage(m_Rows, NameColumn, FileColumn,
                       [&](const NameData& record, Spread& spread, const WebPageProperties& properties) {
                           const std::vector<CellState>& cells = record.GetInfo()->cells;
                           const int index = document->GetSpreadIndex(&spread, false);
                           Kernel::CPtr<WebPagePropertiesCmd> command = MakePageCommand(spread);
                           // The flag alone is not enough: a name changed and then typed back to
                           // the original equals the page's name and is not set.
                           if (cells[NameColumn].modified && record.pageName != properties.GetPageName())
                               command->SetPageName(record.pageName);
                           const bool useTitle = cells[TitleOptionColumn].comboSelection != 0;
                           if ((cells[TitleOptionColumn].modified && useTitle != properties.GetUseTitle()) ||
                               cells[TitleColumn].modified)
                               command->SetTitle(useTitle, record.title);
                           // File name and folder are set together when either differs, so moving
                           // a page to another folder passes its unchanged file name along.
                           if (cells[FileColumn].modified &&
                               (record.fileName != document->GetPageFileName(index) ||
                                record.folder != properties.GetDirectory(document->GetWebRootDir())))
                               command->SetFileNameAndFolder(record.fileName, record.folder);
                           // A command that was given nothing to change is dropped here and adds
                           // no step to the transaction.
                           if (command->GetChangeMask() != 0)
                               transaction.DoDocumentCmd(command);
                       });
}
