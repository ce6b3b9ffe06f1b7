#pragma once

#include <QTreeWidget>

#include <memory>

#include "platform/mfc/CString.h"
#include "web/export/checks/LayoutCheckOptions.h"

class DornelDoc;
class LayoutWarning;
class WebLayoutChecker;

// The layout checker's list: one row per finding of the last check, with
// the page it lies on, whether it is fixed, what it is and whether it has
// an automatic fix. A fix runs the check again, so that what it mended
// leaves the list.
class WebSiteLayoutCheckerListCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    enum Column
    {
        PageColumn = 0,
        StatusColumn,
        ProblemColumn,
        FixColumn,
        ColumnCount
    };

    explicit WebSiteLayoutCheckerListCtrl(QWidget* parent = nullptr);
    ~WebSiteLayoutCheckerListCtrl() override;

    // Checks the options' pages of their document and shows the findings.
    void Check(const LayoutCheckOptions& options);
    // The last check again.
    void Refresh();
    // One undo step; false when the row's finding has no fix or the fix
    // could not be made.
    bool FixRow(int row);
    bool CanFixRow(int row) const;

    int GetRowCount() const { return topLevelItemCount(); }
    LayoutWarning* GetRowWarning(int row) const;
    WebLayoutChecker* GetChecker() const { return m_pChecker.get(); }

signals:
    void RowsChanged();

private:
    void FillRows();
    CString PageName(const LayoutWarning& warning) const;

    LayoutCheckOptions m_Options;
    std::unique_ptr<WebLayoutChecker> m_pChecker;
};
