#pragma once

#include "ui/panels/DNDockDialogBase.h"

class ColourScheme;

namespace VorelUiGdi {
class CGridCtrl;
}

// The "Schemes" tab: every colour scheme the active site can take (its own,
// then the application's) as swatch cells; a click applies the scheme as
// one step. Its menu opens the scheme designer.
class CSchemesPropertiesDlg : public DNDockDialogBase
{
    Q_OBJECT
    DECLARE_DYNCREATE(CSchemesPropertiesDlg)

public:
    static constexpr UINT IDD = 20436;
    static constexpr UINT kCommandId = 38018;
    static constexpr UINT IDC_GRID = 25426;
    static constexpr UINT ID_SCHEME_DESIGNER = 34170;

    CSchemesPropertiesDlg();
    ~CSchemesPropertiesDlg() override;

    void RepositionControls() override;
    UINT GetCommandId() const override { return kCommandId; }
    QMenu* GetTabMenu() override;
    void OnViewActivate(CView* view) override;
    void OnViewDeactivate(CView* view) override;
    void OnHint(int hint, CObject* object) override;

    void FillGrid();
    // Selects, without applying it, the cell of the site's current scheme.
    void SelectCurrentScheme();
    // The scheme of the cell applied to the site as one step.
    void ApplyCell(int index);
    // Opens the designer on the site, then shows its schemes again.
    void OnSchemeDesigner();

    VorelUiGdi::CGridCtrl* GetGrid() const { return m_pGrid; }
    ColourScheme* GetSchemeAt(int index) const;
    bool IsActive() const { return m_bActive; }

protected:
    BOOL OnInitDialog() override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    VorelUiGdi::CGridCtrl* m_pGrid;
    bool m_bActive = false;
    bool m_bSelecting = false;
};
