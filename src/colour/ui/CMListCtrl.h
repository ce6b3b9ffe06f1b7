#pragma once

#include <QTreeWidget>

#include <memory>

namespace VorelGDI {
class CColour;
}

// One row of the colour mapper's list: the picture's own colour and the
// colour it is drawn in now, each the row's own copy.
struct ColourMapperRow
{
    std::unique_ptr<VorelGDI::CColour> source;
    std::unique_ptr<VorelGDI::CColour> current;
};

// The colour mapper's list: "Original Color" and "Current Color", each
// with a swatch of its colour before its name.
class CMListCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CMListCtrl(QWidget* parent = nullptr);
    ~CMListCtrl() override;

    // The two columns, each half the width.
    void InsertColumns();
    // Takes copies of both.
    void AddRow(const VorelGDI::CColour& source, const VorelGDI::CColour& current);
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    const ColourMapperRow& GetRow(int index) const { return *m_rows[std::size_t(index)]; }
    // The row's current colour becomes a copy of the colour; its second
    // column shows the name.
    void SetRowColour(int index, const VorelGDI::CColour& colour);
    // Selected rows in list order.
    std::vector<int> GetSelectedRows() const;
    void SelectRows(const std::vector<int>& rows);
    void RemoveAllRows();

    // The swatch a column shows for a colour: a white box of the row's
    // height, the colour inside it outlined in dark red.
    static QPixmap SwatchPicture(const VorelGDI::CColour& colour, int rowHeight);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowRow(int index);

    std::vector<std::unique_ptr<ColourMapperRow>> m_rows;
};
