#pragma once

#include "dialogs/options/OptionsManagerPage.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class VUICommandBars;

// The main window's toolbars: each shown or hidden by its tick, and the
// tooltip options of their buttons. Changes act on the bars at once.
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
    };

    OptionsManagerCustomizeToolBars(DornelDoc* document, VUICommandBars& bars, OptionsManager* dialog);

protected:
    BOOL OnInitDialog() override;

private:
    void FillList();
    void OnTicked(QListWidgetItem* item);
    void OnTooltipOptions();

    VUICommandBars& m_bars;
    QListWidget* m_pToolbars;
    QLineEdit* m_pName;
    QCheckBox* m_pTooltips;
    QCheckBox* m_pKeys;
};
