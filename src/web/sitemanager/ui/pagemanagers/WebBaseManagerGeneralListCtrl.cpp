/*
 * Holds page sizes in whole pixels, one record per row, and guards the values typed for them.
 * AddRecord creates a record and LoadSize fills it from a spread; later edits reach it through the
 * cell validators or the footer. The two routes differ: a cell value out of range is clamped,
 * while a footer value out of range is refused.
 */
#include "web/sitemanager/ui/pagemanagers/WebBaseManagerGeneralListCtrl.h"

#include "model/Spread.h"

WebBaseManagerGeneralListCtrl::WebBaseManagerGeneralListCtrl(QWidget* parent) : WebPageManagerListCtrl(parent) {}


void WebBaseManagerGeneralListCtrl::DeleteRowData()
{
    ReleaseRecords(m_Rows);
}

WebBaseManagerGeneralListCtrl::GeneralData* WebBaseManagerGeneralListCtrl::GetGeneralData(int row) const
{
    return GetRecord<GeneralData>(row);
}

WebBaseManagerGeneralListCtrl::GeneralData* WebBaseManagerGeneralListCtrl::AddRecord(int row, const CString& name,
                                                                                     int image, int level, int key)
{
    // m_Rows owns the record and the row gets the raw pointer. Growth of the vector moves the
    // unique_ptr, not the record, so that pointer stays good.
    m_Rows.push_back(std::make_unique<GeneralData>(GetColumnCount(), level, key, false));
    GeneralData* data = m_Rows.back().get();
    InsertRowItem(row, name, image, data);
    return data;
}

void WebBaseManagerGeneralListCtrl::LoadSize(int row, GeneralData& data, const Spread* spread)
{
    // Without a spread the record keeps its 0 by 0 size and the cell texts stay as they are.
    if (!spread)
        return;
    const CSize size = spread->GetFirstPageSize();
    // Integer division drops any part of a pixel: 600700 / 750 gives 800.
    data.width = size.cx / kUnitsPerPixel;
    data.height = size.cy / kUnitsPerPixel;
    SetItemText(row, WidthColumn(), CString(QString::number(data.width)));
    SetItemText(row, HeightColumn(), CString(QString::number(data.height)));
}

bool WebBaseManagerGeneralListCtrl::ClampSize(CString& text, int overMaximum, int& value)
{
    bool ok = false;
    const int typed = text.ToQString().trimmed().toInt(&ok);
    if (!ok || typed <= 0)
        return false;
    // With the limits 10 and 72000, a typed 5 becomes 10 and 80000 becomes overMaximum, which a
    // subclass can choose for heights through HeightOverMaximum.
    value = typed < kMinimumSize ? kMinimumSize : (typed > kMaximumSize ? overMaximum : typed);
    text = CString(QString::number(value));
    return true;
}

bool WebBaseManagerGeneralListCtrl::ReadFooterSize(const CString& text, int& value)
{
    bool ok = false;
    const int typed = text.ToQString().trimmed().toInt(&ok);
    if (!ok || typed < kMinimumSize || typed > kMaximumSize)
        return false;
    value = typed;
    return true;
}

bool WebBaseManagerGeneralListCtrl::ValidateText0(CString& text)
{
    int value = 0;
    if (!ClampSize(text, kMaximumSize, value))
        return false;
    // A row without a record still accepts the clamped text.
    if (GeneralData* data = GetGeneralData(GetEditRow()))
        data->width = value;
    return true;
}

bool WebBaseManagerGeneralListCtrl::ValidateText1(CString& text)
{
    int value = 0;
    if (!ClampSize(text, HeightOverMaximum(), value))
        return false;
    if (GeneralData* data = GetGeneralData(GetEditRow()))
        data->height = value;
    return true;
}

bool WebBaseManagerGeneralListCtrl::CanApplyFooterText(int row, int column, CellState*, const CString& text)
{
    if (column != WidthColumn() && column != HeightColumn())
        return false;
    int value = 0;
    GeneralData* data = GetGeneralData(row);
    // A refused number leaves the record unchanged, as value is copied only after both checks
    // pass.
    if (!data || !ReadFooterSize(text, value))
        return false;
    (column == WidthColumn() ? data->width : data->height) = value;
    return true;
}

int WebBaseManagerGeneralListCtrl::CompareColumn(int column, const GeneralData& a, const GeneralData& b) const
{
    // The sign gives the order: 800 against 1024 yields -224, so the narrower page sorts first
    // when ascending.
    if (column == WidthColumn())
        return a.width - b.width;
    if (column == HeightColumn())
        return a.height - b.height;
    return 0;
}

void WebBaseManagerGeneralListCtrl::SortByColumn(int column, bool ascending)
{
    // The casts rely on each row's data being a GeneralData, as AddRecord makes it.
    SortRows(column, ascending, [&](const WebPageManagerListCtrlData* a, const WebPageManagerListCtrlData* b) {
        return CompareColumn(column, static_cast<const GeneralData&>(*a), static_cast<const GeneralData&>(*b));
    });
}
