/*
 * Shows document assets as rows and turns row actions into undoable document commands.
 * InitForDocument collects the assets into m_AllRows, which owns the row data, and DisplayRows
 * hands bare pointers to the visible list. Deleting and copying run a command through RunAssetCmd
 * first, then change m_AllRows and refill the list from it. Editing goes through a dialog and
 * rewrites just the one row. Derived classes supply the assets, names, column texts and message
 * ids, so the shared code stays free of asset kinds.
 */
#include "web/sitemanager/ui/WebSiteManagerAssetListCtrl.h"
#include "web/sitemanager/ui/WebSiteManagerRecordRows.h"

#include <memory>

#include "commands/CmdTransaction.h"
#include "commands/DialogByName.h"
#include "commands/pages/DocAssetCmd.h"
#include "document/web/DocAsset.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/navbars/assets/INavBarAssetEditDlg.h"
#include "web/sitemanager/ui/tools/WebToolsHeaderCtrl.h"

WebSiteManagerAssetListCtrl::AssetData::AssetData(DocAsset* asset_, int columns)
    : WebSiteManagerListCtrlData(columns, -1, false), asset(asset_)
{
}

WebSiteManagerAssetListCtrl::AssetData::~AssetData() = default;

// Rows match by the identity of the asset, so two assets with equal names stay distinct. A row of
// another type gives a null cast and does not match.
bool WebSiteManagerAssetListCtrl::AssetData::RefersToSame(const WebSiteManagerListCtrlData& other) const
{
    const auto* data = dynamic_cast<const AssetData*>(&other);
    return data && data->asset.get() == asset.get();
}

// Hashes the same pointer that RefersToSame compares, so rows that match there share a key here.
// Change both together.
std::optional<std::size_t> WebSiteManagerAssetListCtrl::AssetData::SameKey() const
{
    return qHash(static_cast<const void*>(asset.get()));
}

WebSiteManagerAssetListCtrl::WebSiteManagerAssetListCtrl(QWidget* parent) : WebSiteManagerListCtrl(parent) {}

// In a destructor the virtual call runs this class's own FreeRowData, while m_AllRows and
// m_KeptRows still exist.
WebSiteManagerAssetListCtrl::~WebSiteManagerAssetListCtrl()
{
    FreeRowData();
}

WebSiteManagerAssetListCtrl::AssetData* WebSiteManagerAssetListCtrl::GetAssetData(int row) const
{
    return GetRowDataAs<AssetData>(row);
}

// Searches the visible rows, so a deleted asset gives NoRow once DisplayRows has dropped its row.
int WebSiteManagerAssetListCtrl::FindRow(const DocAsset* asset) const
{
    for (int row = 0; row < GetRowCount(false); ++row)
        if (AssetData* data = GetAssetData(row); data && data->asset.get() == asset)
            return row;
    return NoRow;
}

void WebSiteManagerAssetListCtrl::InitForDocument(DornelDoc* document, CView* view, bool firstActivation)
{
    if (firstActivation)
        WebSiteManagerListCtrl::InitForDocument(document, view, firstActivation);
    else
        KeepTickedRows();
    // The loop appends without looking for duplicates, so m_AllRows must hold no rows of the
    // previous fill by this point.
    for (const Kernel::CPtr<DocAsset>& asset : CollectAssets())
        m_AllRows.push_back(std::make_unique<AssetData>(asset.get(), GetColumnTotal()));
    DisplayRows();
    if (firstActivation) {
        BuildFooter();
        UpdateTickCount(true);
    } else {
        // Ticks are matched against the rows on display, so this has to follow DisplayRows.
        RestoreTicks();
    }
    // The rows carry no tick boxes here, and the footer stays hidden.
    ShowFooter(false);
    GetHeader()->SetShowCheckBoxes(false);
    UpdateCheckHeaders();
    // DisplayRows fills in the order of m_AllRows; sorting last puts the header's current order
    // back.
    SortByColumn(GetHeader()->GetSortColumn(), GetHeader()->GetSortAscending());
}

void WebSiteManagerAssetListCtrl::KeepTickedRows()
{
    SiteListRecords::KeepTicked(*this, m_AllRows, m_KeptRows);
}

void WebSiteManagerAssetListCtrl::RestoreTicks()
{
    SiteListRecords::RestoreTicks(
        *this, m_KeptRows, SiteListRecords::ShownOf<AssetData>(*this, [this](int row) { return GetAssetData(row); }));
}

void WebSiteManagerAssetListCtrl::FreeRowData()
{
    SiteListRecords::Free(*this, m_AllRows, m_KeptRows);
}

// Rebuilds the visible rows from m_AllRows. The list receives bare pointers, so an entry must stay
// in m_AllRows for as long as its row is shown.
void WebSiteManagerAssetListCtrl::DisplayRows()
{
    ClearShownRows();
    for (const auto& data : m_AllRows)
        if (!data->deleted)
            WriteRow(InsertRow(GetItemCount(), data.get(), CString(), kNoImage));
    FinishRefill();
}

// Refreshes the texts from the asset's present state. With four columns the name goes to column 0,
// the user count to column 3, and SetRowTexts covers what lies between.
void WebSiteManagerAssetListCtrl::WriteRow(int row)
{
    AssetData* data = GetAssetData(row);
    if (!data)
        return;
    SetItemText(row, 0, GetAssetName(*data->asset));
    SetRowTexts(row, *data);
    SetItemText(row, GetColumnTotal() - 1, CString(QString::number(data->asset->GetUserCount())));
    RedrawRow(row);
}

void WebSiteManagerAssetListCtrl::AppendAsset(DocAsset* asset)
{
    m_AllRows.push_back(std::make_unique<AssetData>(asset, GetColumnTotal()));
    DisplayRows();
}

bool WebSiteManagerAssetListCtrl::CanDeleteRow(int row) const
{
    const AssetData* data = GetAssetData(row);
    return data && data->asset->GetUserCount() == 0;
}

// The transaction lives just for this call, which makes the add or remove a step of its own.
// Without a document or an asset nothing runs.
void WebSiteManagerAssetListCtrl::RunAssetCmd(DocAsset* asset, bool add, UINT description)
{
    DornelDoc* document = GetDocument();
    if (!document || !asset)
        return;
    CmdTransaction transaction(document, CString());
    Kernel::CPtr<DocAssetCmd> command(new DocAssetCmd(document, description));
    if (add)
        command->SetAdd(asset);
    else
        command->SetRemove(asset);
    transaction.DoDocumentCmd(command);
}

// The row is marked and hidden, not erased, so its data stays alive in m_AllRows after the command
// has taken the asset out of the document.
void WebSiteManagerAssetListCtrl::DeleteRow(int row)
{
    AssetData* data = GetAssetData(row);
    // A used asset stays, whatever enabled the command.
    if (!data || data->asset->GetUserCount() > 0)
        return;
    // The name is put in by text replacement, not by a format call, so a percent sign within a
    // name is kept as it is.
    const CString question(
        QString(LoadResString(GetDeleteQuestion()).ToQString()).replace(QStringLiteral("%s"), GetAssetName(*data->asset).ToQString()));
    if (MessageBoxService::ShowText(GetDeleteQuestion(), question, MB_OKCANCEL | MB_ICONQUESTION, this) != IDOK)
        return;
    RunAssetCmd(data->asset.get(), false, GetDeleteDescription());
    data->deleted = true;
    DisplayRows();
}

void WebSiteManagerAssetListCtrl::CopyRow(int row)
{
    AssetData* data = GetAssetData(row);
    if (!data)
        return;
    // The row holds the copy itself, the same object the command added, so later actions on the
    // new row reach the document's asset.
    Kernel::CPtr<DocAsset> copy(data->asset->Clone());
    if (!copy)
        return;
    RunAssetCmd(copy.get(), true, GetAddDescription());
    AppendAsset(copy.get());
}

void WebSiteManagerAssetListCtrl::ModifyRow(int row)
{
    EditRowWith(row, GetEditorClass());
}

// The row's texts are rewritten when the dialog reports a change. The footer refresh and the
// closing of cell editors also happen after a cancel or for a row without data.
void WebSiteManagerAssetListCtrl::EditRowWith(int row, const char* editorClass)
{
    AssetData* data = GetAssetData(row);
    if (data) {
        std::unique_ptr<INavBarAssetEditDlg> dialog(CreateDialogByName<INavBarAssetEditDlg>(editorClass));
        if (dialog && dialog->EditAsset(GetDocument(), data->asset.get(), this))
            WriteRow(row);
    }
    RefreshFooter();
    CommitEditors();
}

// Sorts by user count when column equals usersColumn, and by name for other columns. Descending
// order swaps the operands: counts 2 and 5 give -1 ascending, but are compared as 5 and 2 when
// descending and give 1.
void WebSiteManagerAssetListCtrl::SortAssetRows(int column, bool ascending, int usersColumn)
{
    SortItems([this, column, ascending, usersColumn](void* x, void* y) {
        auto* a = static_cast<WebSiteManagerListCtrlData*>(x);
        auto* b = static_cast<WebSiteManagerListCtrlData*>(y);
        int result = 0;
        // Blank rows are settled before the swap, so the sort direction does not alter their
        // result, and before the casts to AssetData.
        if (CompareBlankRows(a, b, result))
            return result;
        if (!ascending)
            std::swap(a, b);
        const DocAsset& first = *static_cast<AssetData*>(a)->asset;
        const DocAsset& second = *static_cast<AssetData*>(b)->asset;
        if (column == usersColumn) {
            const int ua = first.GetUserCount();
            const int ub = second.GetUserCount();
            return ua < ub ? -1 : (ua > ub ? 1 : 0);
        }
        const int c = GetAssetName(first).Compare(GetAssetName(second));
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    });
}
