#pragma once

#include <memory>
#include <vector>

#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrl.h"

// What the General lists of pages and master pages share: the row records
// with the page size in pixels, the size validation and the size commands.
class WebBaseManagerGeneralListCtrl : public WebPageManagerListCtrl
{
    Q_OBJECT

public:
    static constexpr int kMinimumSize = 10;
    static constexpr int kMaximumSize = 72000;
    static constexpr int kUnitsPerPixel = 750;

    class GeneralData : public WebPageManagerListCtrlData
    {
    public:
        using WebPageManagerListCtrlData::WebPageManagerListCtrlData;
        int width = 0;
        int height = 0;
    };

    explicit WebBaseManagerGeneralListCtrl(QWidget* parent = nullptr);

    void DeleteRowData() override;
    void SortByColumn(int column, bool ascending) override;

    GeneralData* GetGeneralData(int row) const;
    const std::vector<std::unique_ptr<GeneralData>>& GetRecords() const { return m_Rows; }

    // A typed size: empty, zero, negative or no number is refused; the
    // accepted value is clamped and written back into the text.
    static bool ClampSize(CString& text, int overMaximum, int& value);
    // A footer size is taken only within the limits.
    static bool ReadFooterSize(const CString& text, int& value);

protected:
    GeneralData* AddRecord(int row, const CString& name, int image, int level, int key);
    // The columns holding width and height.
    virtual int WidthColumn() const = 0;
    virtual int HeightColumn() const = 0;
    virtual int HeightOverMaximum() const { return kMaximumSize; }
    // The row's width and height from its spread's first page.
    void LoadSize(int row, GeneralData& data, const Spread* spread);
    bool ValidateText0(CString& text) override;
    bool ValidateText1(CString& text) override;
    bool CanApplyFooterText(int row, int column, CellState* cells, const CString& text) override;
    virtual int CompareColumn(int column, const GeneralData& a, const GeneralData& b) const;

private:
    std::vector<std::unique_ptr<GeneralData>> m_Rows;
};
