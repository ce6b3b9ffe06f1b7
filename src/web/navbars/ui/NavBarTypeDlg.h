#pragma once

#include <functional>
#include <memory>

#include "model/HyperlinkTarget.h"
#include "platform/ui/CPropertyPage.h"

class CObjectAnchorCtrl;
class DornelDoc;
class HyperlinkTargetControls;
class QCheckBox;
class QComboBox;
class Spread;
class VUIBitmapRadioManager;

// The legacy bar sheet's "Navigation Type" page: which pages the bar
// links to, the options the kind takes, the anchor point and the target.
class NavBarTypeDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20770,
        IDC_INCLUDE_HOME = 25247,
        IDC_INCLUDE_PARENT = 25249,
        IDC_INCLUDE_ANCHORS = 25244,
        IDC_HIDE_CURRENT = 25129,
        IDC_SAME_SIZE = 27839,
        IDC_NAMED = 27816,
        IDC_FIXED_WIDTH = 27836,
        IDC_ASPECT = 27817,
        IDC_ANCHOR = 27818,
        IDC_TARGET_TYPE = 25659,
        IDC_TARGET_NAME = 25658,
        kCustomType = 10,
        kTypeCount = 13,
    };
    // The option flags, in the order of the page's check boxes.
    enum Flag : int
    {
        IncludeHome,
        IncludeParent,
        IncludeAnchors,
        HideCurrent,
        SameSize,
        Named,
        FixedWidth,
        MaintainAspect,
        kFlagCount
    };

    NavBarTypeDlg();
    ~NavBarTypeDlg() override;

    // Before the page opens: the bar's kind (as the sheet numbers it) and
    // values, and where its links may open.
    void Load(int barKind, int type, const bool (&flags)[kFlagCount], int anchorPoint,
              const HyperlinkTarget& target, DornelDoc* document, Spread* spread);
    // Told when the user picks another type.
    void SetOnTypeChanged(std::function<void(int)> onChanged) { m_OnTypeChanged = std::move(onChanged); }

    int GetType() const { return m_nType; }
    bool GetFlag(Flag flag) const { return m_bFlags[flag]; }
    // Whether the flag's box could be set when OK was pressed (every flag
    // before the page was shown).
    bool IsFlagOffered(Flag flag) const { return m_bOffered[flag]; }
    int GetAnchorPoint() const { return m_nAnchorPoint; }
    const HyperlinkTarget& GetTarget() const { return m_Target; }

    // The check box of a flag, the type buttons' group, the target combo.
    QCheckBox* GetCheck(Flag flag) const { return m_pChecks[flag]; }
    VUIBitmapRadioManager* GetTypeButtons() const { return m_pTypes.get(); }
    CObjectAnchorCtrl* GetAnchorCtrl() const { return m_pAnchor; }
    QComboBox* GetTargetTypeCombo() const { return m_pTargetType; }

    // A click on a type button.
    void OnTypeClicked(int type);
    // What the chosen type and the bar's kind let the user set.
    void UpdateEnabling();
    void OnOK() override;

protected:
    BOOL OnInitDialog() override;

private:
    int m_nBarKind = 4;
    int m_nType = 0;
    bool m_bFlags[kFlagCount] = {};
    bool m_bOffered[kFlagCount] = {true, true, true, true, true, true, true, true};
    int m_nAnchorPoint = 4;
    HyperlinkTarget m_Target;
    DornelDoc* m_pDocument = nullptr;
    Spread* m_pSpread = nullptr;
    std::function<void(int)> m_OnTypeChanged;
    std::unique_ptr<VUIBitmapRadioManager> m_pTypes;
    QCheckBox* m_pChecks[kFlagCount] = {};
    CObjectAnchorCtrl* m_pAnchor = nullptr;
    QComboBox* m_pTargetType = nullptr;
    QComboBox* m_pTargetName = nullptr;
    std::unique_ptr<HyperlinkTargetControls> m_pTargetControls;
};
