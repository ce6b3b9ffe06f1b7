/*
 * Lists the site's pages with their robots-tag and sitemap settings and turns the edited rows back
 * into document commands. AddPageRow fills a row's cells from the page's own settings or, where
 * the page does not override them, from the site's. A ticked or cleared box passes through
 * OnCheckChanged to RefreshEnabling, which works out which cells may be edited. The two site
 * switches, m_bRobots and m_bSitemap, are read with the first row and feed both the enabling and
 * the saved flags. CreateColumns has to come before the rows, because the combo texts are looked
 * up in the lists it fills.
 */
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSearchEngListCtrl.h"

#include "commands/CmdTransaction.h"
#include "commands/web/WebPagePropertiesCmd.h"
#include "commands/web/WebSitePropertiesCmd.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "web/sitemanager/sheets/WebSearchEngineDlg.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

namespace {

using Flag = WebPageProperties::SearchEngineFlag;

// The check columns with the bit each stands for and its cell text.
struct CheckColumn
{
    int column;
    int bit;
    const char16_t* text;
};
// Read in both directions: AddPageRow turns bits into ticks and RowFlags turns ticks into bits. A
// check column left out here would be neither shown nor saved. The two combo columns are absent
// because they hold a list index, not a bit.
constexpr CheckColumn kCheckColumns[] = {
    {WebPageManagerSearchEngListCtrl::OverrideColumn, Flag::OwnSearchSettings, u"Override Site"},
    {WebPageManagerSearchEngListCtrl::CreateTagsColumn, Flag::RobotsMeta, u"Meta Tags"},
    {WebPageManagerSearchEngListCtrl::IndexColumn, Flag::Index, u"Index Page"},
    {WebPageManagerSearchEngListCtrl::FollowColumn, Flag::Follow, u"Follow Links"},
    {WebPageManagerSearchEngListCtrl::ModifiedColumn, Flag::SitemapLastModified, u"Show Modified"},
    {WebPageManagerSearchEngListCtrl::ShowFrequencyColumn, Flag::SitemapFrequency, u"Show Frequency"},
    {WebPageManagerSearchEngListCtrl::ShowPriorityColumn, Flag::SitemapPriority, u"Show Priority"},
};

} // namespace

WebPageManagerSearchEngListCtrl::WebPageManagerSearchEngListCtrl(QWidget* parent) : WebPageManagerListCtrl(parent)
{
}


std::array<int, WebPageManagerSearchEngListCtrl::ColumnCount>& WebPageManagerSearchEngListCtrl::ColumnWidths()
{
    // One array for the whole program run, returned by reference: widths stored into it are the
    // ones the next CreateColumns starts from.
    static std::array<int, ColumnCount> widths = {110, 105, 103, 100, 100, 124, 135, 117, 120, 100};
    return widths;
}

void WebPageManagerSearchEngListCtrl::CreateColumns()
{
    // Entries stand in the order of the Column enum, since cells are addressed by those values.
    // The number after the kind counts controls of that kind, so the two combos are 0 and 1
    // although they sit in columns 7 and 9.
    static const ColumnDefinition kColumns[ColumnCount] = {
        {ColumnKind::CheckBox, 0, u"Page", u"Web site page"},
        {ColumnKind::CheckBox, 1, u"Override Site", u"Override site search engine settings"},
        {ColumnKind::CheckBox, 2, u"Create Tags", u"Create robots meta tag"},
        {ColumnKind::CheckBox, 3, u"Index Page", u"Allow search engines to index page"},
        {ColumnKind::CheckBox, 4, u"Follow Links", u"Allow search engines to follow links from this page"},
        {ColumnKind::CheckBox, 5, u"Sitemap Modified", u"Display when page was last modified"},
        {ColumnKind::CheckBox, 6, u"Sitemap Frequency", u"Display page change frequency"},
        {ColumnKind::ComboBox, 0, u"Sitemap Frequency", u"Sets page change frequency"},
        {ColumnKind::CheckBox, 7, u"Sitemap Priority", u"Display page priority"},
        {ColumnKind::ComboBox, 1, u"Sitemap Priority", u"Sets page priority"},
    };
    InsertColumns(kColumns, ColumnCount, ColumnWidths().data());
    // The item order matters: a page's stored frequency and priority options are used directly as
    // indexes into these two lists.
    WebSearchEngineDlg::FillSitemapLists(CreateCombo(0, false), CreateCombo(1, false));
}

WebPageManagerSearchEngListCtrl::SearchEngData* WebPageManagerSearchEngListCtrl::GetSearchEngData(int row) const
{
    return GetRecord<SearchEngData>(row);
}

void WebPageManagerSearchEngListCtrl::AddPageRow(int row, const CString& name, int image, int level,
                                                 WebSiteDocPage* node)
{
    DornelDoc* document = GetDocument();
    Spread* spread = document ? document->FindSpreadForSitePage(node) : nullptr;
    // m_Rows owns the record and the row item gets a plain pointer to it. Growing the vector moves
    // the unique_ptrs, not the records, so pointers handed out earlier stay good.
    m_Rows.push_back(std::make_unique<SearchEngData>(GetColumnCount(), level, SpreadKey(spread), false));
    InsertRowItem(row, name, image, m_Rows.back().get());
    const WebPageProperties* page = node ? node->GetPageProperties() : nullptr;
    CellState* cells = GetRowCells(row);
    if (!page || !cells || !document)
        return;
    const DocumentKeyValues& site = document->GetKeyValues();
    // The site's switches are taken once, with the first row, and before RefreshEnabling needs
    // them. Reading them again for later rows would gain nothing.
    if (row == 0) {
        m_bRobots = (site.m_nWebSearchEngineFlags & kRobotsFileFlag) != 0;
        m_bSitemap = (site.m_nWebSearchEngineFlags & kSitemapFileFlag) != 0;
    }
    // This one bit decides where the other values come from: flags, frequency and priority are
    // taken together from the page or together from the site, not mixed.
    const bool own = (page->GetSearchEngineFlags() & Flag::OwnSearchSettings) != 0;
    const int flags = own ? page->GetSearchEngineFlags() : site.m_nWebSearchEngineFlags;
    const int frequency = own ? page->GetSitemapFrequencyOptions() : site.m_nSitemapFrequencyOption;
    const int priority = own ? page->GetSitemapPriorityOptions() : site.m_nSitemapPriorityOption;
    for (const CheckColumn& check : kCheckColumns) {
        SetItemText(row, check.column, CString(check.text));
        // Override is taken from the page itself, because for a page that follows the site the
        // flags variable holds the site's word, which says nothing about this page.
        cells[check.column].value = (check.column == OverrideColumn ? own : (flags & check.bit) != 0) ? 1 : 0;
    }
    const QComboBox* frequencies = GetCombo(0);
    const QComboBox* priorities = GetCombo(1);
    cells[FrequencyColumn].comboSelection = frequency;
    cells[PriorityColumn].comboSelection = priority;
    // A missing combo gives an empty text, and so does an option outside the list, as itemText
    // returns an empty string for an index it does not have.
    SetItemText(row, FrequencyColumn, CString(frequencies ? frequencies->itemText(frequency) : QString()));
    SetItemText(row, PriorityColumn, CString(priorities ? priorities->itemText(priority) : QString()));
    RefreshEnabling(row);
}

// Works out the enabled state from the ticks and the two site switches. It leaves the values
// alone, so a greyed tick comes back unchanged when its cell is enabled again.
void WebPageManagerSearchEngListCtrl::RefreshEnabling(int row)
{
    CellState* cells = GetRowCells(row);
    if (!cells || !GetSearchEngData(row))
        return;
    const bool own = cells[OverrideColumn].value != 0;
    const bool tags = cells[CreateTagsColumn].value != 0;
    // Sitemap cells need an overriding page, a site sitemap and a page that may be indexed. With
    // Override and Index ticked, Create Tags clear and only the sitemap switch on, Index and the
    // three sitemap boxes are enabled while Follow stays greyed.
    const bool entries = own && m_bSitemap && cells[IndexColumn].value != 0;
    cells[OverrideColumn].enabled = 1;
    cells[CreateTagsColumn].enabled = own;
    cells[IndexColumn].enabled = own && (tags || m_bRobots || m_bSitemap);
    cells[FollowColumn].enabled = own && tags;
    cells[ModifiedColumn].enabled = entries;
    cells[ShowFrequencyColumn].enabled = entries;
    cells[ShowPriorityColumn].enabled = entries;
    // The frequency and priority lists need their own box ticked as well: with Show Frequency
    // clear, its list is greyed even where the box itself can be ticked.
    cells[FrequencyColumn].enabled = entries && cells[ShowFrequencyColumn].value != 0;
    cells[PriorityColumn].enabled = entries && cells[ShowPriorityColumn].value != 0;
}

// Changes the list's copy of the switch only; the site's flags are written in ApplyChanges. The
// enabling of the sitemap cells depends on the switch, so the rows are worked out again before the
// footer, which follows them.
void WebPageManagerSearchEngListCtrl::SetSitemapFlag(bool on)
{
    m_bSitemap = on;
    for (int row = 0; row < GetRowCount(false); ++row)
        RefreshEnabling(row);
    RefreshFooter();
    viewport()->update();
}

void WebPageManagerSearchEngListCtrl::DeleteRowData()
{
    ReleaseRecords(m_Rows);
}

void WebPageManagerSearchEngListCtrl::OnCheckChanged(int row, int column, CellState*, int, bool fromFooter, bool)
{
    // Leaves out the page tick and the two combo columns, since no cell's enabling depends on
    // them.
    if (column < OverrideColumn || column == FrequencyColumn || column > ShowPriorityColumn)
        return;
    RefreshEnabling(row);
    // A change that came from the footer does not update the footer again.
    if (!fromFooter)
        UpdateFooter(PageColumn);
    RedrawRow(row);
}

void WebPageManagerSearchEngListCtrl::UpdateFooter(int column)
{
    if (column == FrequencyColumn || column == PriorityColumn)
        return;
    // Starts after Override, whose cells RefreshEnabling keeps enabled, so that footer box does
    // not depend on the rows.
    EnableFooterByRows(CreateTagsColumn, ColumnCount);
}

void WebPageManagerSearchEngListCtrl::RefreshFooter()
{
    // PageColumn stands for "no particular column" here; passing a combo column would make
    // UpdateFooter return at once.
    UpdateFooter(PageColumn);
}

void WebPageManagerSearchEngListCtrl::SortByColumn(int column, bool ascending)
{
    // Combo columns sort by list position, not by the text shown; the others sort by tick, where 0
    // minus 1 puts a clear box before a ticked one.
    SortRows(column, ascending, [column](const WebPageManagerListCtrlData* x, const WebPageManagerListCtrlData* y) {
        const auto& a = x->GetInfo()->cells[size_t(column)];
        const auto& b = y->GetInfo()->cells[size_t(column)];
        if (column == FrequencyColumn || column == PriorityColumn)
            return a.comboSelection - b.comboSelection;
        return a.value - b.value;
    });
}

void WebPageManagerSearchEngListCtrl::BeginApply(CmdTransaction& transaction)
{
    transaction.SetDescription(CString(u"Set Site Manager - Page Search Engine"), true);
}

int WebPageManagerSearchEngListCtrl::RowFlags(const CellState* cells) const
{
    // A ticked cell sets its bit, greyed or not.
    int flags = 0;
    for (const CheckColumn& check : kCheckColumns)
        if (cells[check.column].value)
            flags |= check.bit;
    // The site's two switches are carried in the page's word too. With no box ticked and both
    // switches on, the result is 0x4 | 0x8 = 0xC.
    if (m_bRobots)
        flags |= kRobotsFileFlag;
    if (m_bSitemap)
        flags |= kSitemapFileFlag;
    return flags;
}

void WebPageManagerSearchEngListCtrl::ApplyChanges(CmdTransaction& transaction)
{
    // Comes first so that a value still in an open cell editor reaches its row before the rows are
    // compared.
    CommitEditors();
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    ForEachChangedPage(m_Rows, OverrideColumn, PriorityColumn,
                       [&](const SearchEngData& record, Spread& spread, const WebPageProperties& page) {
                           const std::vector<CellState>& cells = record.GetInfo()->cells;
                           const int flags = RowFlags(cells.data());
                           const int frequency = cells[FrequencyColumn].comboSelection;
                           const int priority = cells[PriorityColumn].comboSelection;
                           // A row can be marked as changed and still hold the old values, for
                           // instance after a box was ticked and cleared again; such a row issues
                           // no command.
                           if (flags == page.GetSearchEngineFlags() && frequency == page.GetSitemapFrequencyOptions() &&
                               priority == page.GetSitemapPriorityOptions())
                               return;
                           Kernel::CPtr<WebPagePropertiesCmd> command = MakePageCommand(spread);
                           command->SetSearchEngine(flags, frequency, priority);
                           transaction.DoDocumentCmd(command);
                       });
    const DocumentKeyValues& site = document->GetKeyValues();
    const bool siteSitemap = (site.m_nWebSearchEngineFlags & kSitemapFileFlag) != 0;
    // The sitemap switch belongs to the site, not to a row, so it is compared and written
    // separately and needs no changed page.
    if (siteSitemap != m_bSitemap) {
        Kernel::CPtr<WebSitePropertiesCmd> command(new WebSitePropertiesCmd(*document));
        // Replaces the sitemap bit and keeps the rest of the word: 0x4 becomes 0xC when the switch
        // goes on, and 0xC becomes 0x4 when it goes off. Frequency and priority are passed back as
        // they were because the setter takes the three together.
        command->SetSearchEngineOptions((site.m_nWebSearchEngineFlags & ~kSitemapFileFlag) |
                                            (m_bSitemap ? kSitemapFileFlag : 0),
                                        site.m_nSitemapFrequencyOption, site.m_nSitemapPriorityOption);
        transaction.DoDocumentCmd(command);
    }
}
