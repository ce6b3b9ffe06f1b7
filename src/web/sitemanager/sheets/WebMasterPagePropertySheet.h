#pragma once

#include <memory>
#include <vector>

#include "platform/ui/VUIPropSheet.h"

class CView;
class DornelDoc;
class Spread;
class WebMasterBackgroundPropDlg;
class WebMasterPagePropDlg;
class WebPageEffectsDlg;

// "Master Page Properties": a new master page, or the name, size,
// background and transitions of one or more master pages, applied on OK
// as one step.
class WebMasterPagePropertySheet : public VUIPropSheet
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 6826,
        IDS_CHANGE_SETTINGS = 53007,
        HelpId = 94,
    };
    enum PageIndex
    {
        MasterPage = 0,
        BackgroundPage = 1,
        EffectsPage = 2,
    };

    // Page -1 opens on the page shown last.
    WebMasterPagePropertySheet(DornelDoc* document, CView* view, int startPage = -1, QWidget* parent = nullptr);
    ~WebMasterPagePropertySheet() override;

    void AddMaster(Spread* master);
    bool IsNewMode() const { return m_Masters.empty(); }
    // Runs the sheet and on OK applies it; the sheet's result.
    INT_PTR DoModal() override;

    WebMasterPagePropDlg& GetMasterPage() const { return *m_pMaster; }
    WebMasterBackgroundPropDlg& GetBackgroundPage() const { return *m_pBackground; }
    WebPageEffectsDlg& GetEffectsPage() const { return *m_pEffects; }

private:
    void ApplyPages();

    DornelDoc* m_pDocument;
    CView* m_pView;
    std::vector<Spread*> m_Masters;
    std::unique_ptr<WebMasterPagePropDlg> m_pMaster;
    std::unique_ptr<WebMasterBackgroundPropDlg> m_pBackground;
    std::unique_ptr<WebPageEffectsDlg> m_pEffects;
};
