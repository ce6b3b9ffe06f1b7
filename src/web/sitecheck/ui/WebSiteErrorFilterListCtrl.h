#pragma once

#include <memory>
#include <vector>

#include <QListWidget>

class WebSiteChecker;
class WebSiteErrorDetector;

// The Problem Filter's list: a row per group, its kinds below it in id
// order, each kind with a check box of its enabled setting. A click picks
// the row; a click in a kind's box also switches the kind.
class WebSiteErrorFilterListCtrl : public QListWidget
{
    Q_OBJECT

public:
    struct RowData
    {
        WebSiteErrorDetector* detector = nullptr; // null for a group row
        int group = 0;
        bool enabled = true;
        bool changed = false;
    };

    explicit WebSiteErrorFilterListCtrl(QWidget* parent = nullptr);
    ~WebSiteErrorFilterListCtrl() override;

    void Fill(WebSiteChecker* engine);
    int GetRowCount() const { return static_cast<int>(m_Rows.size()); }
    const RowData& GetRowData(int row) const { return *m_Rows[static_cast<size_t>(row)]; }
    // The row of the kind; -1 when none.
    int FindKindRow(int kind) const;
    // Flips a kind row's enabled value, as a click in its box does.
    void Toggle(int row);
    void RestoreDefaults();
    int GetDisabledCount() const;
    // Writes every changed row's setting and shows or hides its problems.
    void Apply(WebSiteChecker* engine);
    // The row last clicked, drawn highlighted; -1 before any click.
    int GetClickedRow() const { return m_nClickedRow; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Refresh(int row);

    std::vector<std::unique_ptr<RowData>> m_Rows;
    int m_nClickedRow = -1;
};
