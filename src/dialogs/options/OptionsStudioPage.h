#pragma once

#include "dialogs/options/OptionsManagerPage.h"

class IStudioTabs;
class QCheckBox;
class QListWidget;
class QPushButton;

// The studio tabs: whether they size themselves to the space there is, and
// the order in which they collapse when it runs short (the first item
// collapses first). Both apply on OK.
class OptionsStudioPage : public OptionsManagerPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20314,
        IDC_AUTO_OPTIMIZE = 24380,
        IDC_TABS = 25441,
        IDC_MOVE_UP = 24225,
        IDC_MOVE_DOWN = 24224,
    };

    // tabs may be null: the list is empty then and nothing is applied.
    OptionsStudioPage(DornelDoc* document, IStudioTabs* tabs, OptionsManager* dialog);

    void OnOK() override;

protected:
    BOOL OnInitDialog() override;

private:
    void FillList();
    void UpdateButtons();
    // Moves the selected tab by one place, up for -1.
    void MoveSelected(int step);

    IStudioTabs* m_pTabs;
    QCheckBox* m_pAutoOptimize;
    QListWidget* m_pList;
    QPushButton* m_pMoveUp;
    QPushButton* m_pMoveDown;
};
