#pragma once

#include "web/navbars/ui/optionlists/ScriptNavBarOptionTreeDlg.h"
#include "web/navbars/ui/ScriptNavBarPropPage.h"

// The sheet's "Options" page: the working bar's option values, edited in
// place, with the bar's live preview above them.
class ScriptNavBarNavOptionsPage : public ScriptNavBarOptionTreeDlg<ScriptNavBarPropPage>
{
public:
    enum : UINT
    {
        IDD = 20612,
        IDS_NO_OPTIONS = 6650,
    };

    explicit ScriptNavBarNavOptionsPage(ScriptNavBarPropSheet* sheet);
    ~ScriptNavBarNavOptionsPage() override;

    ScriptNavBarOptionTree* GetOptionTree() const override;
    int* GetColumnWidths(bool flat) override;
    // Whether the bar shows any option (hidden ones count in wizard mode).
    bool HasOptions() const;

    void OnBarChanging() override;
    void OnBarChanged() override;
    BOOL OnSetActive() override;

protected:
    BOOL OnInitDialog() override;
    void OnGroupShown(bool flag) override;
    void OnOptionEdited() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_bInitialised = false;
};
