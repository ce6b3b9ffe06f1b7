#pragma once

#include "platform/kernel/CPtr.h"
#include "web/navbars/ui/NavBarStyleEditDlg.h"
#include "web/navbars/ui/ScriptNavBarPropPage.h"

class NavBarStyleDocAsset;
class QRadioButton;

// The sheet's "Style" page: the working bar's style, edited on a copy.
// OK either keeps the copy as a new style of the bar, or, for an edited
// bar with "Share existing style", puts the copy's values into the style
// every sharing bar uses, undoably.
class ScriptNavBarStylePage : public NavBarStyleEditDlg<ScriptNavBarPropPage>
{
public:
    enum : UINT
    {
        IDD = 20613,
        IDC_SHARE = 26950,
        IDC_COPY = 26957,
        IDS_NO_OPTIONS = 6651,
    };
    enum Choice : int
    {
        ShareExisting = 0,
        CopyStyle = 1,
    };

    explicit ScriptNavBarStylePage(ScriptNavBarPropSheet* sheet);
    ~ScriptNavBarStylePage() override;

    NavBarStyle* GetStyle() const override;
    int* GetColumnWidths(bool flat) override;

    // The style copy of the working bar, unique among its type's styles.
    void PrepareStyle();
    void Refill();
    void UpdateControls() override;

    void OnBarChanging() override;
    void OnBarChanged() override;
    void OnCommit(CmdTransaction& transaction, ScriptNavBarObject* newBar) override;
    BOOL OnSetActive() override;
    BOOL OnApply() override;

    int GetChoice() const { return m_nChoice; }
    bool IsNewBar() const { return m_bNewBar; }
    NavBarStyleDocAsset* GetStyleCopy() const { return m_pStyleCopy.get(); }
    QRadioButton* GetShareButton() const { return m_pShare; }
    QRadioButton* GetCopyButton() const { return m_pCopy; }

protected:
    BOOL OnInitDialog() override;
    void OnGroupShown(bool flag) override;
    void OnOptionEdited() override;

private:
    void DropStyleCopy();
    void ReadChoice();

    bool m_bNewBar;
    int m_nChoice;
    bool m_bInitialised = false;
    Kernel::CPtr<NavBarStyleDocAsset> m_pStyleCopy;
    CString m_strPreparedName;
    QRadioButton* m_pShare = nullptr;
    QRadioButton* m_pCopy = nullptr;
};
