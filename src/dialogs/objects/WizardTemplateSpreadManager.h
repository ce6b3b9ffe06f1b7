#pragma once

#include <QRect>

#include "platform/ui/VUIResizeDlg.h"
#include "ui/previews/WebTemplateSpreadCell.h"

class DornelDoc;
class QPushButton;

namespace VorelUiGdi {
class CGridCategoryCtrl;
}

// "Wizard Template Default Spread": the author of a design template ticks
// the pages a site made from it starts with. One cell per page, its
// thumbnail drawn in the background; OK keeps the ticks in the pages.
class WizardTemplateSpreadManager : public VUIResizeDlg, public WebTemplateSpreadCellListener
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20744,
        IDC_GRID = 24197,
        IDC_SELECT_ALL = 27636,
        IDC_SELECT_NONE = 27637,
        IDS_PAGES = 6863,
    };
    static constexpr int kCellSize = 150;

    explicit WizardTemplateSpreadManager(DornelDoc& document, QWidget* parent = nullptr);
    ~WizardTemplateSpreadManager() override;

    VorelUiGdi::CGridCategoryCtrl* GetGrid() const { return m_pGrid; }
    WebTemplateSpreadCell* GetCell(int index) const;
    int GetCellCount() const;

    void OnSpreadPreviewReady(WebTemplateSpreadCell* cell) override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void hideEvent(QHideEvent* event) override;

private:
    void TickAll(bool ticked);
    // Every cell's thread told to stop before any is waited for, then the
    // cells go.
    void ClearGrid();

    DornelDoc& m_document;
    VorelUiGdi::CGridCategoryCtrl* m_pGrid;
    // Where the dialog last stood, for as long as the program runs.
    static QRect s_lastPlace;
};
