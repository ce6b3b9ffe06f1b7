#pragma once

#include "web/sitemanager/ui/WebSiteManagerListCtrlPage.h"

class QCheckBox;
class Spread;
class WebTreeComboEx;

// A site-wide list page filtered by page: the "Page:" combo, the "Include
// Master Page Objects" box (usable when the chosen page has a master
// page) and the list under them. The page's memory of the combo lives as
// long as the process, one memory for each kind of page.
class WebSiteManagerSpreadFilterPage : public WebSiteManagerListCtrlPage
{
    Q_OBJECT

public:
    static constexpr int kPageCombo = 25965;
    static constexpr int kIncludeMaster = 25975;

    // The combo's remembered entry count and selection.
    struct Remembered
    {
        int count = -1;
        int selection = 0;
    };

    WebTreeComboEx* GetPageCombo() const { return m_pPageCombo; }
    QCheckBox* GetIncludeMasterBox() const { return m_pIncludeMaster; }

    QWidget* GetFocusControl() override;
    QWidget* GetControlBeforeList() override;
    bool IsFirstControlFocused() const override;

protected:
    WebSiteManagerSpreadFilterPage(DornelDoc* document, CView* view, int currentSpreadIndex, UINT templateId,
                                   WebSiteManager* manager, Remembered& remembered);
    // Lays the list out under the filter; once, from the constructor.
    void PlaceList(WebSiteManagerListCtrl* list);
    void LoadList(bool first) override;

    // Whether the combo offers the master pages too.
    virtual bool FiltersByMasterPage() const { return true; }
    // The list's rows of the page (null: every page).
    virtual void ShowRowsOf(Spread* filter) = 0;
    virtual void SetIncludeMaster(bool include) = 0;
    virtual bool FilterHasMaster() const = 0;

private:
    void OnPageChanged(int index);

    Remembered& m_Remembered;
    WebTreeComboEx* m_pPageCombo;
    QCheckBox* m_pIncludeMaster;
    bool m_bFilling = false;
};
