/*
 * Keeps one record per page row, holding its own copy of the redirect link, the link's text and
 * the delay, and edits these copies until they are applied. AddPageRow fills a record from the
 * page's properties. ShowLink is the one place that replaces a link, so the record, the cell texts
 * and the delay cell's enabled state stay in step. ApplyChanges turns changed records into
 * document commands in the caller's transaction.
 */
#include "web/sitemanager/ui/pagemanagers/WebPageManagerRedirectListCtrl.h"

#include "commands/CmdTransaction.h"
#include "commands/web/WebPagePropertiesCmd.h"
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"

namespace {

const CString kNoHyperlink(u"No Hyperlink");

CString DescriptionOf(const Hyperlink& link, DornelDoc* document)
{
    CString text;
    link.GetDescription(text, document, false);
    return text;
}

CString DelayText(int delay)
{
    CString text;
    text.Format(u"%d", delay);
    return text;
}

} // namespace

// Defined here, where Hyperlink is a complete type: the header only forward-declares it, and the
// unique_ptr needs the full class to delete the link.
WebPageManagerRedirectListCtrl::RedirectData::~RedirectData() = default;

WebPageManagerRedirectListCtrl::WebPageManagerRedirectListCtrl(QWidget* parent)
    : WebPageManagerListCtrl(parent)
{
}


std::array<int, WebPageManagerRedirectListCtrl::ColumnCount>& WebPageManagerRedirectListCtrl::ColumnWidths()
{
    static std::array<int, ColumnCount> widths = {110, 180, 105};
    return widths;
}

void WebPageManagerRedirectListCtrl::CreateColumns()
{
    static const ColumnDefinition kColumns[ColumnCount] = {
        {ColumnKind::CheckBox, 0, u"Page", u"Web site page"},
        {ColumnKind::DialogButton, 0, u"Redirect To", u"Sets automatic page redirection"},
        {ColumnKind::Edit, 0, u"Time Delay (sec)", u"Sets time delay before redirection"},
    };
    InsertColumns(kColumns, ColumnCount, ColumnWidths().data());
}

WebPageManagerRedirectListCtrl::RedirectData* WebPageManagerRedirectListCtrl::GetRedirectData(int row) const
{
    return GetRecord<RedirectData>(row);
}

void WebPageManagerRedirectListCtrl::AddPageRow(int row, const CString& name, int image, int level,
                                                WebSiteDocPage* node)
{
    Spread* spread = GetDocument() ? GetDocument()->FindSpreadForSitePage(node) : nullptr;
    // m_Rows owns the record and the row is given a plain pointer to it; holding it by unique_ptr
    // keeps that address stable when the vector grows.
    m_Rows.push_back(std::make_unique<RedirectData>(GetColumnCount(), level, SpreadKey(spread), false));
    InsertRowItem(row, name, image, m_Rows.back().get());
    RedirectData* data = m_Rows.back().get();
    const WebPageProperties* properties = node ? node->GetPageProperties() : nullptr;
    const Hyperlink* link = properties ? properties->GetRedirectLink() : nullptr;
    // A link of type NoLink counts as no link: the stored interval is then ignored and the row
    // starts with the default delay of 10.
    if (link && link->GetType() != Hyperlink::NoLink) {
        data->delay = properties->GetRedirectInterval();
        ShowLink(row, link, DescriptionOf(*link, GetDocument()));
    } else {
        data->delay = kDefaultDelay;
        ShowLink(row, nullptr, kNoHyperlink);
    }
}

// Copies the link, so the caller keeps its own and one link can serve many rows. Null clears the
// row's link, resets the delay to 10 and disables the delay cell; a new link keeps the delay the
// row already has.
void WebPageManagerRedirectListCtrl::ShowLink(int row, const Hyperlink* link, const CString& description)
{
    RedirectData* data = GetRedirectData(row);
    CellState* cells = GetRowCells(row);
    if (!data || !cells)
        return;
    data->link.reset(link ? new Hyperlink(*link) : nullptr);
    data->description = description;
    if (!link)
        data->delay = kDefaultDelay;
    cells[DelayColumn].enabled = link ? 1 : 0;
    SetItemText(row, LinkColumn, description);
    SetItemText(row, DelayColumn, DelayText(data->delay));
    RedrawRow(row);
}

void WebPageManagerRedirectListCtrl::DeleteRowData()
{
    ReleaseRecords(m_Rows);
}

// The text is rewritten only when the value had to be moved into range: "-5" becomes 1 and "20000"
// becomes 10000, while "15" stays as typed. Text that is not a whole number is refused like 0, and
// delay is then left untouched.
bool WebPageManagerRedirectListCtrl::ClampDelay(CString& text, int& delay)
{
    bool ok = false;
    const int value = text.ToQString().trimmed().toInt(&ok);
    if (text.IsEmpty() || !ok || value == 0)
        return false;
    delay = value < 0 ? 1 : std::min(value, kMaximumDelay);
    if (delay != value)
        text = DelayText(delay);
    return true;
}

bool WebPageManagerRedirectListCtrl::ValidateText0(CString& text)
{
    RedirectData* data = GetRedirectData(GetEditRow());
    int delay = 0;
    if (!data || !ClampDelay(text, delay))
        return false;
    data->delay = delay;
    return true;
}

// Unlike ClampDelay, this refuses a value outside the range instead of adjusting it, so 20000
// leaves the row's delay alone. An accepted value is stored in the record here, not just checked.
bool WebPageManagerRedirectListCtrl::CanApplyFooterText(int row, int column, CellState*, const CString& text)
{
    RedirectData* data = GetRedirectData(row);
    bool ok = false;
    const int value = text.ToQString().trimmed().toInt(&ok);
    if (!data || column != DelayColumn || !ok || value < 1 || value > kMaximumDelay)
        return false;
    data->delay = value;
    return true;
}

// InPlaceButtonId marks a click in the edit row's own cell; any other id is handled as the footer
// button. The result is true once the dialog is confirmed, even if the same link was picked again.
bool WebPageManagerRedirectListCtrl::OnDialogButton0(int column, QWidget*)
{
    DornelDoc* document = GetDocument();
    if (!document)
        return false;
    bool changed = false;
    if (column == InPlaceButtonId) {
        const int row = GetEditRow();
        RedirectData* data = GetRedirectData(row);
        if (!data)
            return false;
        WebHyperlinkSetup dialog(document, FindSpreadByKey(data->GetInfo()->key), 0, this);
        dialog.SetHyperlink(data->link.get());
        if (dialog.DoModal() == IDOK) {
            std::unique_ptr<Hyperlink> link(dialog.CreateHyperlink());
            // The dialog can hand back a link object that means none. Dropping it lets a null
            // pointer stand for no redirect in the records.
            if (link && link->GetType() == Hyperlink::NoLink)
                link.reset();
            ShowLink(row, link.get(), link ? DescriptionOf(*link, document) : kNoHyperlink);
            changed = true;
        }
    } else {
        WebHyperlinkSetup dialog(document, nullptr, 0, nullptr);
        if (dialog.DoModal() == IDOK) {
            std::unique_ptr<Hyperlink> link(dialog.CreateHyperlink());
            if (link && link->GetType() == Hyperlink::NoLink)
                link.reset();
            const CString description = link ? DescriptionOf(*link, document) : kNoHyperlink;
            // Each ticked page takes its own copy of the link.
            for (int row = 0; row < GetRowCount(false); ++row)
                if (CellState* cells = GetRowCells(row); cells && cells[TickColumn].value)
                    ShowLink(row, link.get(), description);
            changed = true;
        }
    }
    UpdateFooter(DelayColumn);
    CommitEditors();
    return changed;
}

// The footer's delay box is enabled only while at least one row has a link, whether or not that
// row is ticked.
void WebPageManagerRedirectListCtrl::UpdateFooter(int)
{
    bool anyLink = false;
    for (int row = 0; row < GetRowCount(false); ++row)
        if (RedirectData* data = GetRedirectData(row); data && data->link)
            anyLink = true;
    GetFooter()->EnableFooterControl(ColumnKind::Edit, 0, anyLink);
}

void WebPageManagerRedirectListCtrl::RefreshFooter()
{
    UpdateFooter(DelayColumn);
}

void WebPageManagerRedirectListCtrl::SortByColumn(int column, bool ascending)
{
    SortRows(column, ascending,
             [column](const WebPageManagerListCtrlData* x, const WebPageManagerListCtrlData* y) {
                 const auto& a = static_cast<const RedirectData&>(*x);
                 const auto& b = static_cast<const RedirectData&>(*y);
                 switch (column) {
                 case LinkColumn:
                     return a.description.Compare(b.description);
                 case DelayColumn:
                     return a.delay - b.delay;
                 default:
                     return 0;
                 }
             });
}

void WebPageManagerRedirectListCtrl::BeginApply(CmdTransaction& transaction)
{
    transaction.SetDescription(CString(u"Set Site Manager - Page Redirect"), true);
}

void WebPageManagerRedirectListCtrl::ApplyChanges(CmdTransaction& transaction)
{
    // Comes before the records are read, so that text still open in a cell editor can reach them.
    CommitEditors();
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    ForEachChangedPage(m_Rows, LinkColumn, DelayColumn,
                       [&](const RedirectData& record, Spread& spread, const WebPageProperties& properties) {
                           const Hyperlink* current = properties.GetRedirectLink();
                           const bool pageHasLink = current && current->GetType() != Hyperlink::NoLink;
                           // Skips a page only when neither side has a link and the intervals
                           // match, for example no link and 10 on both. With a link on either side
                           // a command is made without comparing the links.
                           if (!pageHasLink && !record.link && properties.GetRedirectInterval() == record.delay)
                               return;
                           Kernel::CPtr<WebPagePropertiesCmd> command = MakePageCommand(spread);
                           command->SetRedirect(record.link.get(), record.delay);
                           transaction.DoDocumentCmd(command);
                       });
}
