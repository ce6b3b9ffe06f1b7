#pragma once

#include "dialogs/options/OptionsManagerPage.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolBar;
class VUICommandBars;

// The main window's toolbars: each shown or hidden by its tick, bars of the
// user's own made, renamed and deleted, and the tooltip options of their
// buttons. Changes act on the bars at once; Cancel keeps them.
class OptionsManagerCustomizeToolBars : public OptionsManagerPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20305,
        IDC_TOOLBARS = 27084,
        IDC_NAME = 27083,
        IDC_SHOW_TOOLTIPS = 27093,
        IDC_SHOW_KEYS = 27094,
        IDC_NEW = 25789,
        IDC_DELETE = 24628,
        IDC_RESET = 26392,
        IDC_RESET_ALL = 26393,
        // The new bar's name, and the question before one is deleted ("%s"
        // its title).
        IDD_NEW_TOOLBAR = 9150,
        IDS_CONFIRM_DELETE = 9168,
        IDS_NEW_TOOLBAR_NAME = 9151,
        IDS_CONFIRM_RESET = 9167,
    };

    OptionsManagerCustomizeToolBars(DornelDoc* document, VUICommandBars& bars, OptionsManager* dialog);

protected:
    BOOL OnInitDialog() override;

private:
    void FillList();
    // The name edit and Delete only for a bar of the user's, Reset only for
    // the program's.
    void ApplySelectionRules();
    UINT SelectedBar() const;
    void OnTicked(QListWidgetItem* item);
    void OnRename();
    void OnNew();
    // The question ("%s" the bar's title) answered with OK.
    bool Confirm(UINT question, const QToolBar& bar);
    void OnDelete();
    void OnReset();
    void OnResetAll();
    void OnTooltipOptions();

    VUICommandBars& m_bars;
    QListWidget* m_pToolbars;
    QLineEdit* m_pName;
    QPushButton* m_pNew;
    QPushButton* m_pDelete;
    QPushButton* m_pReset;
    QPushButton* m_pResetAll;
    QCheckBox* m_pTooltips;
    QCheckBox* m_pKeys;
};
