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

WebPageManagerSearchListCtrl::~WebPageManagerSearchListCtrl()
{
    for (int row = 0; row < GetItemCount(); ++row)
        SetItemData(row, nullptr);
}

std::array<int, WebPageManagerSearchListCtrl::ColumnCount>& WebPageManagerSearchListCtrl::ColumnWidths()
{
    static std::array<int, ColumnCount> widths = {110, 175, 170, 130, 110};
    return widths;
}

void WebPageManagerSearchListCtrl::CreateColumns()
{
    const auto& w = ColumnWidths();
    InsertColumn(PageColumn, ColumnKind::CheckBox, 0, CString(u"Page"), 0, w[0], CString(u"Web site page"),
                 true, true, false);
    InsertColumn(
        DescriptionColumn, ColumnKind::Edit, 0, CString(u"Description For Search Engines"), 0, w[1],
        CString(
            u"Enter the description to be displayed when a search engine finds this page of your web site"),
        true, true, false);
    InsertColumn(
        KeywordsColumn, ColumnKind::Edit, 1, CString(u"Keywords For Search Engines"), 0, w[2],
        CString(u"Enter a list of words for search engines to use to find this page of your web site"), true,
        true, false);
    InsertColumn(IncludeColumn, ColumnKind::CheckBox, 1, CString(u"Include Keywords"), 0, w[3],
                 CString(u"Include global keywords from the site properties"), true, true, false);
    InsertColumn(
        LanguageColumn, ColumnKind::ComboBox, 0, CString(u"Language Codes"), 0, w[4],
        CString(u"Languages codes for this page (If page is multi-lingual, you can specify several language "
                u"codes separated by commas)"),
        true, true, false);
    WTLCCombo* combo = CreateCombo(0, false);
    for (const char16_t* code : WebPageProperties::c_languageCodes)
        combo->addItem(QString::fromUtf16(code));
}

WebPageManagerSearchListCtrl::SearchData* WebPageManagerSearchListCtrl::GetSearchData(int row) const
{
    auto* data = static_cast<WebPageManagerListCtrlData*>(GetItemData(row));
    return data && !data->IsBlank() ? static_cast<SearchData*>(data) : nullptr;
}

void WebPageManagerSearchListCtrl::AddPageRow(int row, const CString& name, int image, int level,
                                              WebSiteDocPage* node)
{
    Spread* spread = GetDocument() ? GetDocument()->FindSpreadForSitePage(node) : nullptr;
    m_Rows.push_back(std::make_unique<SearchData>(GetColumnCount(), level, SpreadKey(spread), false));
    SearchData* data = m_Rows.back().get();
    InsertRowItem(row, name, image, data);
    const WebPageProperties* page = node ? node->GetPageProperties() : nullptr;
    CellState* cells = GetRowCells(row);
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
    cells[LanguageColumn].comboSelection = -1;
    const QComboBox* combo = GetCombo(0);
    for (int i = 0; combo && !codes.isEmpty() && i < combo->count(); ++i)
        if (combo->itemText(i).startsWith(codes, Qt::CaseInsensitive)) {
            cells[LanguageColumn].comboSelection = i;
            break;
        }
    SetItemText(row, LanguageColumn, page->GetWebLanguage());
}

void WebPageManagerSearchListCtrl::DeleteRowData()
{
    for (int row = 0; row < GetItemCount(); ++row)
        if (GetSearchData(row))
            SetItemData(row, nullptr);
    m_Rows.clear();
}

bool WebPageManagerSearchListCtrl::ValidateText0(CString& text)
{
    SearchData* data = GetSearchData(GetEditRow());
    if (!data)
        return false;
    data->description = text;
    return true;
}

bool WebPageManagerSearchListCtrl::ValidateText1(CString& text)
{
    SearchData* data = GetSearchData(GetEditRow());
    if (!data)
        return false;
    data->keywords = text;
    return true;
}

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
                     return a.GetInfo()->cells[LanguageColumn].comboSelection -
                            b.GetInfo()->cells[LanguageColumn].comboSelection;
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
    CommitEditors();
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    for (const auto& record : m_Rows) {
        std::vector<CellState>& cells = record->GetInfo()->cells;
        if (!AnyModified(cells, DescriptionColumn, LanguageColumn))
            continue;
        Spread* spread = FindSpreadByKey(record->GetInfo()->key);
        if (spread && spread->GetPageProperties()) {
            Kernel::CPtr<WebPagePropertiesCmd> command(
                new WebPagePropertiesCmd(*document, document->GetSpreadIndex(spread, false)));
            if (cells[DescriptionColumn].modified || cells[KeywordsColumn].modified ||
                cells[IncludeColumn].modified)
                command->SetSearchText(record->description, record->keywords,
                                        cells[IncludeColumn].value != 0);
            if (cells[LanguageColumn].modified) {
                const int index = cells[LanguageColumn].comboSelection;
                command->SetLanguage(index >= 0 && GetCombo(0) ? CString(GetCombo(0)->itemText(index))
                                                               : CString());
            }
            if (command->GetChangeMask() != 0)
                transaction.DoDocumentCmd(command);
        }
        for (CellState& cell : cells)
            cell.modified = 0;
    }
}
