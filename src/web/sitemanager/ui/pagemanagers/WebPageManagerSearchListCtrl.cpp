/*
 * Lists the pages with their search description, keywords, keyword option and language codes, and
 * writes changed rows back to the document. The two texts are held in the row's SearchData record,
 * while the keyword tick and the language choice are held in its cells. Text typed in a cell
 * arrives through ValidateText0 or ValidateText1, and footer text through CanApplyFooterText; they
 * store it in the record, which is where sorting and ApplyChanges read it. The language combo must
 * be filled before rows are added, as AddPageRow searches it for the page's codes.
 */
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSearchListCtrl.h"

#include "commands/CmdTransaction.h"
#include "commands/web/WebPagePropertiesCmd.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

WebPageManagerSearchListCtrl::WebPageManagerSearchListCtrl(QWidget* parent) : WebPageManagerListCtrl(parent)
{
}


std::array<int, WebPageManagerSearchListCtrl::ColumnCount>& WebPageManagerSearchListCtrl::ColumnWidths()
{
    // Shared by the lists of this class and returned by reference, so a changed width is still
    // there when the columns are created again.
    static std::array<int, ColumnCount> widths = {110, 175, 170, 130, 110};
    return widths;
}

void WebPageManagerSearchListCtrl::CreateColumns()
{
    // In the order of the Column enum. Edit 0 and Edit 1 are the controls whose text comes to
    // ValidateText0 and ValidateText1, so renumbering them would swap description and keywords.
    static const ColumnDefinition kColumns[ColumnCount] = {
        {ColumnKind::CheckBox, 0, u"Page", u"Web site page"},
        {ColumnKind::Edit, 0, u"Description For Search Engines",
         u"Enter the description to be displayed when a search engine finds this page of your web site"},
        {ColumnKind::Edit, 1, u"Keywords For Search Engines",
         u"Enter a list of words for search engines to use to find this page of your web site"},
        {ColumnKind::CheckBox, 1, u"Include Keywords", u"Include global keywords from the site properties"},
        {ColumnKind::ComboBox, 0, u"Language Codes",
         u"Languages codes for this page (If page is multi-lingual, you can specify several language codes "
         u"separated by commas)"},
    };
    InsertColumns(kColumns, ColumnCount, ColumnWidths().data());
    WTLCCombo* combo = CreateCombo(0, false);
    for (const char16_t* code : WebPageProperties::c_languageCodes)
        combo->addItem(QString::fromUtf16(code));
}

WebPageManagerSearchListCtrl::SearchData* WebPageManagerSearchListCtrl::GetSearchData(int row) const
{
    return GetRecord<SearchData>(row);
}

void WebPageManagerSearchListCtrl::AddPageRow(int row, const CString& name, int image, int level,
                                              WebSiteDocPage* node)
{
    Spread* spread = GetDocument() ? GetDocument()->FindSpreadForSitePage(node) : nullptr;
    // Held by m_Rows while the row item has a plain pointer; the record stays at its address when
    // the vector grows.
    m_Rows.push_back(std::make_unique<SearchData>(GetColumnCount(), level, SpreadKey(spread), false));
    SearchData* data = m_Rows.back().get();
    InsertRowItem(row, name, image, data);
    const WebPageProperties* page = node ? node->GetPageProperties() : nullptr;
    CellState* cells = GetRowCells(row);
    // Without page properties the row is still listed, with empty texts and its cells as they were
    // created.
    if (!page || !cells)
        return;
    data->description = page->GetDescription();
    data->keywords = page->GetSearchWords();
    SetItemText(row, DescriptionColumn, data->description);
    SetItemText(row, KeywordsColumn, data->keywords);
    SetItemText(row, IncludeColumn, CString(u"Include Keywords"));
    cells[IncludeColumn].value = page->GetIncludeSiteKeywords() ? 1 : 0;
    // Several codes stand as they are: no item begins with them.
    const QString codes = page->GetWebLanguage().ToQString();
    // -1 means that no single list item stands for the page's codes. The cell text set below still
    // shows them as stored.
    cells[LanguageColumn].comboSelection = -1;
    const QComboBox* combo = GetCombo(0);
    // The test for empty codes is needed because any string starts with an empty one: a page with
    // no language would otherwise select the first item. The first match wins, ignoring case.
    for (int i = 0; combo && !codes.isEmpty() && i < combo->count(); ++i)
        if (combo->itemText(i).startsWith(codes, Qt::CaseInsensitive)) {
            cells[LanguageColumn].comboSelection = i;
            break;
        }
    SetItemText(row, LanguageColumn, page->GetWebLanguage());
}

void WebPageManagerSearchListCtrl::DeleteRowData()
{
    ReleaseRecords(m_Rows);
}

// Takes the text of the description editor into the record of the row being edited. False refuses
// the text when that row has no record.
bool WebPageManagerSearchListCtrl::ValidateText0(CString& text)
{
    SearchData* data = GetSearchData(GetEditRow());
    if (!data)
        return false;
    data->description = text;
    return true;
}

// The same for the keywords editor.
bool WebPageManagerSearchListCtrl::ValidateText1(CString& text)
{
    SearchData* data = GetSearchData(GetEditRow());
    if (!data)
        return false;
    data->keywords = text;
    return true;
}

// Stores a footer text in the row's record, as the cell editors do; without this the row would be
// saved with its old text. Other columns have nothing to store here and are accepted.
bool WebPageManagerSearchListCtrl::CanApplyFooterText(int row, int column, CellState*, const CString& text)
{
    SearchData* data = GetSearchData(row);
    if (!data)
        return false;
    if (column == DescriptionColumn)
        data->description = text;
    else if (column == KeywordsColumn)
        data->keywords = text;
    return true;
}

void WebPageManagerSearchListCtrl::SortByColumn(int column, bool ascending)
{
    SortRows(column, ascending,
             [column](const WebPageManagerListCtrlData* x, const WebPageManagerListCtrlData* y) {
                 // The casts hold because AddPageRow is the one place that adds rows and it makes
                 // SearchData records; master pages get no row.
                 const auto& a = static_cast<const SearchData&>(*x);
                 const auto& b = static_cast<const SearchData&>(*y);
                 switch (column) {
                 case DescriptionColumn:
                     return a.description.Compare(b.description);
                 case KeywordsColumn:
                     return a.keywords.Compare(b.keywords);
                 case IncludeColumn:
                     return a.GetInfo()->cells[IncludeColumn].value - b.GetInfo()->cells[IncludeColumn].value;
                 case LanguageColumn:
                     // Sorts by position in the language list. Rows whose codes match no item have
                     // -1 and so compare lower than the first item, 0.
                     return a.GetInfo()->cells[LanguageColumn].comboSelection -
                            b.GetInfo()->cells[LanguageColumn].comboSelection;
                 // The page column compares as equal here, so this function gives it no order.
                 default:
                     return 0;
                 }
             });
}

void WebPageManagerSearchListCtrl::BeginApply(CmdTransaction& transaction)
{
    transaction.SetDescription(CString(u"Set Site Manager - Page Search"), true);
}

void WebPageManagerSearchListCtrl::ApplyChanges(CmdTransaction& transaction)
{
    // Brings an open editor's text into its record first, since the records are what gets written
    // below.
    CommitEditors();
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    ForEachChangedPage(m_Rows, DescriptionColumn, LanguageColumn,
                       [&](const SearchData& record, Spread& spread, const WebPageProperties&) {
                           const std::vector<CellState>& cells = record.GetInfo()->cells;
                           Kernel::CPtr<WebPagePropertiesCmd> command = MakePageCommand(spread);
                           // The three values travel in one setter, so a change to one sends the
                           // other two along from the row, where AddPageRow loaded them.
                           if (cells[DescriptionColumn].modified || cells[KeywordsColumn].modified ||
                               cells[IncludeColumn].modified)
                               command->SetSearchText(record.description, record.keywords,
                                                      cells[IncludeColumn].value != 0);
                           // Language is written only if its own cell changed. A page with "en,fr"
                           // that matches no item has selection -1, and writing it along with a
                           // new description would replace the codes with an empty text.
                           if (cells[LanguageColumn].modified) {
                               const int index = cells[LanguageColumn].comboSelection;
                               command->SetLanguage(index >= 0 && GetCombo(0)
                                                        ? CString(GetCombo(0)->itemText(index))
                                                        : CString());
                           }
                           // A command that has been given no change is dropped here and does not
                           // reach the transaction.
                           if (command->GetChangeMask() != 0)
                               transaction.DoDocumentCmd(command);
                       });
}
