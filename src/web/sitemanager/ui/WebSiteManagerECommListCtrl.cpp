/*
 * Lists the document's e-commerce forms, links and off-site pages, and shows, deletes or
 * re-sources them. GatherECommItems walks the document once and keeps a record for each element in
 * m_AllRows; ShowECommRows then picks the records that pass the page filter and inserts rows that
 * point at them. Sorting compares the texts and keys stored in the records, not the cells. Because
 * records hold raw pointers into the document, a deletion is followed by gathering and showing
 * everything again. Changes to the document run inside a CmdTransaction.
 */
#include "web/sitemanager/ui/WebSiteManagerECommListCtrl.h"

#include <QContextMenuEvent>

#include "commands/CmdTransaction.h"
#include "commands/merge/MergeAreaLayoutCmd.h"
#include "commands/web/DeleteWebPageCmd.h"
#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/links/ECommActionInfo.h"
#include "model/merge/InnerSpread.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/webinfo/IWebEditHost.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/ecommerce/ECommArea.h"
#include "web/ecommerce/ECommDocumentVisitor.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/EComm_MM_Provider.h"
#include "web/export/checks/PublishProblemFixes.h"
#include "web/sitecheck/WebSiteErrorFixes.h"
#include "web/sitemanager/ui/WebSiteManagerECommItemMerge.h"
#include "web/sitemanager/ui/tools/WebToolsHeaderCtrl.h"

namespace {

using Element = ECommDocElement;

// Kept for the life of the process, never stored.
constexpr std::array<int, WebSiteManagerECommListCtrl::ColumnCount> kDefaultWidths = {110, 160, 100, 80, 160};
std::array<int, WebSiteManagerECommListCtrl::ColumnCount> s_Widths = kDefaultWidths;
// Updated by SortByColumn and read by ShowECommRows, so a refill can keep the order last chosen.
int s_nLastSorted = 0;
// Off-site pages come after every spread, the pasteboard included.
constexpr int kOffsiteKey = 1000000;

// Returns exactly -1, 0 or 1, and avoids the overflow that subtracting two distant values could
// cause.
int Compare(int a, int b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Three ways, case-sensitive; an empty text after any other.
int CompareTexts(const CString& a, const CString& b)
{
    // Two empty texts compare equal. An empty text against "Buy" becomes Compare(1, 0), which is
    // 1, so the empty one comes later.
    if (a.IsEmpty() || b.IsEmpty())
        return Compare(a.IsEmpty() ? 1 : 0, b.IsEmpty() ? 1 : 0);
    const int order = a.ToQString().compare(b.ToQString(), Qt::CaseSensitive);
    return Compare(order, 0);
}

// The page spread an object stands on, out of any form it is in.
Spread* PageSpreadOf(DrawObject* object)
{
    Spread* spread = object ? dynamic_cast<Spread*>(object->GetSpread()) : nullptr;
    // Forms can be nested, so the walk climbs until it reaches a spread that is not an
    // InnerSpread. A null object, or a parent that is not a Spread, ends it with null.
    while (auto* inner = dynamic_cast<InnerSpread*>(spread))
        spread = dynamic_cast<Spread*>(inner->GetSpread());
    return spread;
}

// Finds the name and value fields where each kind of element keeps them: a form in its area, a
// text link in its text attribute, the rest in their hyperlink. The result is borrowed from the
// document and is null when the element has no such holder.
const NameValueList* FieldsOf(const Element& element)
{
    switch (element.m_nKind) {
    case Element::Form:
    case Element::RepeatingForm:
        if (const auto* area = dynamic_cast<const ECommArea*>(element.m_pObject))
            return &area->GetNameValueList();
        return nullptr;
    case Element::TextLink:
        if (const HyperLinkAttProxy* text = ECommDocumentVisitor::GetTextLinkAttribute(element))
            return text->GetNameValueList();
        return nullptr;
    default:
        return element.m_pHyperlink ? element.m_pHyperlink->GetNameValueList() : nullptr;
    }
}

CString CartText(int provider)
{
    switch (provider) {
    case ECommActionInfo::PayPal:
        return CString(u"PayPal");
    case ECommActionInfo::Roman:
        return CString(u"RomanCart");
    case ECommActionInfo::Mals:
        return CString(u"Mal's-E");
    default:
        // An unrecognised provider gives an empty text, which CompareTexts places after the named
        // carts.
        return CString();
    }
}

bool IsCartLink(const Hyperlink* link)
{
    return link && link->GetType() == Hyperlink::ECommerce;
}

} // namespace

WebSiteManagerECommListCtrl::ECommData::ECommData(const ECommDocElement& element)
    : WebSiteManagerListCtrlData(ColumnCount, 0, false), m_Item(element)
{
}

WebSiteManagerECommListCtrl::ECommData::~ECommData() = default;

WebSiteManagerECommListCtrl::WebSiteManagerECommListCtrl(QWidget* parent) : WebSiteManagerListCtrl(parent)
{
}

WebSiteManagerECommListCtrl::~WebSiteManagerECommListCtrl()
{
    // The rows hold plain pointers to the records, so they are cleared while the records still
    // exist.
    FreeRowData();
}

std::array<int, WebSiteManagerECommListCtrl::ColumnCount>& WebSiteManagerECommListCtrl::ColumnWidths()
{
    return s_Widths;
}

void WebSiteManagerECommListCtrl::RememberWidths()
{
    // Both bounds matter: the list may have no columns yet, and the array has room for ColumnCount
    // widths.
    for (int column = 0; column < GetColumnCount() && column < ColumnCount; ++column)
        s_Widths[size_t(column)] = columnWidth(column);
}

CString WebSiteManagerECommListCtrl::GetTypeText(int kind)
{
    // Indexed by the element's kind, so the order must match the values of ECommDocElement's
    // kinds: kind 1 gives "Button". A kind outside the table gives an empty text.
    static const char16_t* const kTypes[] = {u"Form",         u"Button",    u"Link",
                                             u"Offsite Page", u"Text Link", u"Repeating Form"};
    return kind >= 0 && kind < static_cast<int>(std::size(kTypes)) ? CString(kTypes[kind]) : CString();
}

void WebSiteManagerECommListCtrl::CreateColumns()
{
    // Widths come from s_Widths rather than the defaults, so a list created later in the run keeps
    // what RememberWidths stored.
    InsertColumn(PageColumn, ColumnKind::CheckBox, 0, CString(u"Page"), 0, s_Widths[0],
                 CString(u"Web site page"), true, true, false);
    InsertColumn(ActionColumn, ColumnKind::DialogButton, 0, CString(u"Item Name / Action"), 0, s_Widths[1],
                 CString(u"E-Commerce transaction type"), false, false, false);
    InsertColumn(TypeColumn, ColumnKind::Edit, 0, CString(u"Type"), 0, s_Widths[2],
                 CString(u"E-Commerce link type"), false, false, false);
    InsertColumn(CartColumn, ColumnKind::Edit, 1, CString(u"Cart"), 0, s_Widths[3],
                 CString(u"E-Commerce cart provider (PayPal/RomanCart/Mal's)"), false, false, false);
    InsertColumn(AccountColumn, ColumnKind::Edit, 2, CString(u"Cart Account"), 0, s_Widths[4],
                 CString(u"Cart provider account identity"), false, false, false);
}

void WebSiteManagerECommListCtrl::InitForDocument(DornelDoc* document, CView* view, bool firstActivation)
{
    // Loading through the base interface keeps the page filter that is already set.
    LoadItems(document, view, firstActivation, m_pFilter);
}

void WebSiteManagerECommListCtrl::LoadItems(DornelDoc* document, CView* view, bool first, Spread* filter)
{
    // The base set-up runs on first activation alone; later loads just replace the records.
    if (first)
        WebSiteManagerListCtrl::InitForDocument(document, view, true);
    FreeRowData();
    GatherECommItems();
    ShowECommRows(filter);
    // The refill above ordered the rows by the column remembered from before; this sort brings
    // them in line with the header's present column and direction.
    SortByColumn(GetHeader()->GetSortColumn(), GetHeader()->GetSortAscending());
}

void WebSiteManagerECommListCtrl::GatherECommItems()
{
    ECommDocumentVisitor visitor(GetDocument());
    visitor.Run();
    // Not named again, but it stays alive until the loop ends and so spans every PlaceItem call.
    SpreadPlaces places(*this);
    // Every element found is recorded, including those IsECommItem will turn down. The tests wait
    // until the rows are shown, so a change of page needs no new walk through the document.
    for (const ECommDocElement& element : visitor.GetList()) {
        auto data = std::make_unique<ECommData>(element);
        for (CellState& cell : data->GetCellBlock()->cells)
            cell = CellState{};
        PlaceItem(*data);
        m_AllRows.push_back(std::move(data));
    }
}

void WebSiteManagerECommListCtrl::PlaceItem(ECommData& data) const
{
    // An off-site page stands on no spread, so its sort key comes from its link: id 7 gives
    // 1000007. The method returns before m_pSpread is assigned.
    if (data.m_Item.m_nKind == Element::OffsitePage) {
        data.m_nKey =
            kOffsiteKey + (data.m_Item.m_pSiteLink ? data.m_Item.m_pSiteLink->GetId(GetDocument()) : 0);
        data.m_strPageName = data.m_Item.m_pSiteLink ? data.m_Item.m_pSiteLink->GetTitle() : CString();
        data.m_nImage = ImageExternalLink;
        return;
    }
    data.m_pSpread = PageSpreadOf(data.m_Item.m_pObject);
    // An object without a page spread keeps the record's initial name, image and key.
    if (data.m_pSpread)
        PlaceSpread(data.m_pSpread, data.m_strPageName, data.m_nImage, data.m_nKey);
}

// Forms qualify by their kind. The other kinds qualify only while their hyperlink is of the
// e-commerce type, and a missing object, page or text counts as no. The link is read from the
// document at each call, not from a stored answer.
bool WebSiteManagerECommListCtrl::IsECommItem(const ECommData& data) const
{
    const Element& item = data.m_Item;
    switch (item.m_nKind) {
    case Element::Form:
    case Element::RepeatingForm:
        return true;
    case Element::Button:
    case Element::Link:
        return item.m_pObject && IsCartLink(item.m_pObject->GetHyperlink());
    case Element::OffsitePage:
        return item.m_pSiteLink && IsCartLink(item.m_pSiteLink->GetHyperlink());
    case Element::TextLink:
        return item.m_pText && item.m_pText->link &&
               item.m_pText->link->GetType() == Story::GlyphHyperLink::ECommerce;
    default:
        return false;
    }
}

void WebSiteManagerECommListCtrl::ShowECommRows(Spread* filter)
{
    // Open editors are committed while the rows they belong to still exist.
    CommitEditors();
    m_pFilter = filter;
    FreeBlankRows();
    ClearRows();
    for (const auto& data : m_AllRows) {
        // A null filter lets every page through; otherwise the record's spread must be the very
        // same object as the filter.
        if (data->m_bDeleted || (filter && data->m_pSpread != filter) || !IsECommItem(*data))
            continue;
        // The row borrows the record, which m_AllRows goes on owning. Inserting at GetItemCount()
        // appends, so rows start in gathering order.
        const int row = InsertRow(GetItemCount(), data.get(), data->m_strPageName, data->m_nImage);
        FillECommRow(row, *data);
    }
    FinishRefill(s_nLastSorted);
}

void WebSiteManagerECommListCtrl::FillECommRow(int row, ECommData& data)
{
    // Reads the element afresh and writes each text twice: into the record, which CompareECommRows
    // uses, and into the cell, which the user sees. Updating one without the other would make the
    // sort disagree with the display. The page column is not touched, as InsertRow has already set
    // it.
    const ECommActionInfo* action = ECommDocumentVisitor::GetActionInfo(data.m_Item);
    data.m_strType = GetTypeText(data.m_Item.m_nKind);
    // Emptied first because EditDataSource refills an existing record; an element without an
    // action must not keep its former texts.
    data.m_strAction = CString();
    data.m_strAccount = CString();
    if (action) {
        data.m_strAction = action->m_strDescription;
        action->GetAccountText(GetDocument(), FieldsOf(data.m_Item), data.m_strAccount);
    }
    data.m_strCart = CartText(ECommDocumentVisitor::GetProvider(data.m_Item));
    SetItemText(row, ActionColumn, data.m_strAction);
    SetItemText(row, TypeColumn, data.m_strType);
    SetItemText(row, CartColumn, data.m_strCart);
    SetItemText(row, AccountColumn, data.m_strAccount);
}

void WebSiteManagerECommListCtrl::FreeRowData()
{
    // Rows go before records, since each row points into m_AllRows.
    ClearRows();
    m_AllRows.clear();
}

WebSiteManagerECommListCtrl::ECommData* WebSiteManagerECommListCtrl::GetECommData(int row) const
{
    // Accepts any number, so callers can pass the current row unchecked: -1, a row past the end
    // and a blank filler row all give null.
    if (row < 0 || row >= GetItemCount())
        return nullptr;
    auto* data = dynamic_cast<ECommData*>(GetRowData(row));
    return data && !data->IsBlank() ? data : nullptr;
}

int WebSiteManagerECommListCtrl::CompareECommRows(const ECommData& a, const ECommData& b, int column)
{
    switch (column) {
    case PageColumn:
        // The key decides first: keys 3 and 5 give -1 whatever the names are. Names are compared
        // only when the keys are equal.
        if (const int order = Compare(a.m_nKey, b.m_nKey))
            return order;
        return CompareTexts(a.m_strPageName, b.m_strPageName);
    case ActionColumn:
        return CompareTexts(a.m_strAction, b.m_strAction);
    case TypeColumn:
        return CompareTexts(a.m_strType, b.m_strType);
    case CartColumn:
        return CompareTexts(a.m_strCart, b.m_strCart);
    case AccountColumn:
        return CompareTexts(a.m_strAccount, b.m_strAccount);
    default:
        return 0;
    }
}

void WebSiteManagerECommListCtrl::SortByColumn(int column, bool ascending)
{
    // Stored before sorting, so the next ShowECommRows finishes with this column.
    s_nLastSorted = column;
    SortRecords<ECommData>(ascending, [column](const ECommData& a, const ECommData& b) {
        return CompareECommRows(a, b, column);
    });
}

std::unique_ptr<StoryNavigator> WebSiteManagerECommListCtrl::MakeNavigator() const
{
    IWebEditHost* host = IWebEditHost::Get();
    // Null when there is no host or no document; DisplayECommRow then does nothing.
    return host && GetDocument() ? host->MakeNavigator(GetDocument()) : nullptr;
}

void WebSiteManagerECommListCtrl::DisplayECommRow(int row)
{
    ECommData* data = GetECommData(row);
    std::unique_ptr<StoryNavigator> navigator = data ? MakeNavigator() : nullptr;
    if (!navigator)
        return;
    const Element& item = data->m_Item;
    // A text link has no object to show, so its range of characters is selected instead. An
    // off-site page has no place in the page view and is passed over.
    if (item.m_nKind == Element::TextLink) {
        if (item.m_pText)
            navigator->SelectRange(item.m_pText->start.GetLogPos(), item.m_pText->end.GetLogPos());
    } else if (item.m_nKind != Element::OffsitePage && item.m_pObject)
        navigator->ShowObject(item.m_pObject);
}

void WebSiteManagerECommListCtrl::DeleteECommRow(int row)
{
    ECommData* data = GetECommData(row);
    DornelDoc* document = GetDocument();
    if (!data || !document)
        return;
    const CString question(u"You are about to delete the selected forms, links and pages.\r\n"
                           u"Are you sure you want to continue?");
    // Any answer but Yes leaves before a transaction is opened, so refusing adds no undo step.
    if (MessageBoxService::ShowText(0, question, MB_ICONQUESTION | MB_YESNO, this) != IDYES)
        return;
    {
        CmdTransaction transaction(document, CString(u"Delete E-Commerce link(s)"));
        const Element& item = data->m_Item;
        // Forms and buttons are deleted as objects, while a link loses only its hyperlink and the
        // object or text that carried it stays.
        switch (item.m_nKind) {
        case Element::Form:
        case Element::Button:
        case Element::RepeatingForm:
            DeleteObject(transaction, item.m_pObject);
            break;
        case Element::Link:
            // RemoveLink serves both sorts of link: here the object is given with empty positions,
            // while a text link passes no object and its start and end positions.
            RemoveLink(transaction, item.m_pObject, -1, Story::CLogPos(), Story::CLogPos());
            break;
        case Element::OffsitePage:
            transaction.DoDocumentCmd(new DeleteWebPageCmd(*document, item.m_pSiteLink, nullptr, false));
            break;
        case Element::TextLink:
            if (item.m_pText)
                RemoveLink(transaction, nullptr, -1, item.m_pText->start.GetLogPos(),
                           item.m_pText->end.GetLogPos());
            break;
        default:
            break;
        }
    }
    // The rows point into the document that changed (a form takes its
    // items with it): they are gathered again.
    FreeRowData();
    // The data and item pointers taken above are dead once the records are freed, so nothing below
    // may use them. The transaction's block has also closed by now, so this walk sees the document
    // after the deletion.
    GatherECommItems();
    // The same filter is passed back, so the user stays on the chosen page.
    ShowECommRows(m_pFilter);
}

void WebSiteManagerECommListCtrl::EditDataSource(int row)
{
    ECommData* data = GetECommData(row);
    DornelDoc* document = GetDocument();
    // Only a repeating form has a data source; for other kinds, or an object that is not an
    // ECommMergeForm, this is null and the method leaves.
    auto* form = data && data->m_Item.m_nKind == Element::RepeatingForm
                     ? dynamic_cast<ECommMergeForm*>(data->m_Item.m_pObject)
                     : nullptr;
    if (!form || !document)
        return;
    const auto* current = dynamic_cast<const EComm_MM_Provider*>(form->GetProvider());
    // The dialog alters its provider at once, so it gets a clone and Cancel leaves the form
    // untouched. A form whose provider is missing or of another class starts with a new one.
    std::unique_ptr<EComm_MM_Provider> copy(current ? current->Clone() : new EComm_MM_Provider);
    WebSiteManagerECommItemMerge dialog(document, ECommDocumentVisitor::GetProvider(data->m_Item), *copy,
                                        this);
    // OK without a new choice opens no transaction and so adds no undo step.
    if (dialog.DoModal() == IDOK && dialog.IsChanged()) {
        CmdTransaction transaction(document, CString(u"Edit Merged Item"));
        auto* layout = new MergeAreaLayoutCmd;
        // Release gives up the copy, which would otherwise be deleted when this method ends while
        // the command still refers to it. The dialog's reference must not be used after this.
        layout->SetProvider(copy.release());
        Kernel::CPtr<SelectionCmd> command(layout);
        // The command acts on a selection made for this form alone, so it does not depend on what
        // the user has selected in the view.
        Selection selection(document, form);
        transaction.DoSelectionCmd(command, &selection);
        // Just this row is refreshed: the form stays on its page, so its record, place and page
        // name still hold.
        FillECommRow(row, *data);
    }
    CommitEditors();
}

void WebSiteManagerECommListCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    int row = -1;
    // The function builds the entries for the row under the menu, and TrackRowMenu reports that
    // row back through the last argument for the branches below. A third value of false greys an
    // entry; Modify Item is greyed in this way and has no branch.
    const int command = TrackRowMenu(
        event,
        [this](int at) {
            // The item editors come with the provider wizards: greyed until
            // then. The data source is a repeating form's alone.
            const ECommData* data = GetECommData(at);
            const bool repeating = data && data->m_Item.m_nKind == Element::RepeatingForm;
            return std::vector<RowMenuItem>{{CmdDisplay, "&Display"},
                                            {CmdModifyItem, "&Modify Item", false},
                                            {CmdModifyDataSource, "M&odify Data Source", repeating},
                                            {CmdDelete, "Dele&te"}};
        },
        row);
    if (command == CmdDisplay)
        DisplayECommRow(row);
    else if (command == CmdModifyDataSource)
        EditDataSource(row);
    else if (command == CmdDelete)
        DeleteECommRow(row);
}
