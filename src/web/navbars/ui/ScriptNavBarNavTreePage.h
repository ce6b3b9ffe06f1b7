#pragma once

#include <QWidget>

#include <memory>

#include "platform/kernel/CPtr.h"
#include "web/navbars/ui/NavTreeEditDlg.h"
#include "web/navbars/ui/ScriptNavBarPropPage.h"

class HyperlinkTargetControls;
class HyperlinkTreeIteratorFactoryInterface;
class NavTreeDocAsset;
class QCheckBox;
class QComboBox;
class QListWidget;
class QRadioButton;
class VUIBitmapRadioManager;

// The sheet's "Navigation Type" page: what the working bar links to. A
// navigation kind of the site structure with the settings the kind takes
// and a link target, or a custom tree: one of the document's, or a new one
// edited right here.
class ScriptNavBarNavTreePage : public NavTreeEditDlg<ScriptNavBarPropPage>
{
public:
    enum : UINT
    {
        IDD = 20604,
        IDC_SITE = 25786,
        IDC_CUSTOM = 25784,
        IDC_INCLUDE_CHILDREN = 25246,
        IDC_INCLUDE_ANCHORS = 25244,
        IDC_INCLUDE_HOME = 25247,
        IDC_INCLUDE_PARENT = 25249,
        IDC_HIDE_CURRENT = 25129,
        IDC_NOT_NAMED = 25830,
        IDC_CUSTOMIZE = 24595,
        IDC_TARGET_LABEL = 27021,
        IDC_TARGET_TYPE = 25659,
        IDC_TARGET_NAME = 25658,
        IDC_EXISTING_TREE = 25785,
        IDC_NEW_TREE = 25788,
        IDC_TREE_LIST = 25787,
        kCustomKind = 10,
    };
    enum TreeChoice : int
    {
        ExistingTree = 0,
        NewTree = 1,
    };
    static constexpr int kKindCount = 12;

    explicit ScriptNavBarNavTreePage(ScriptNavBarPropSheet* sheet);
    ~ScriptNavBarNavTreePage() override;

    NavTree* GetNavTree() const override;
    void UpdateControls() override;

    // 10 when "Custom" is checked, else the kind of the chosen row.
    int GetKind() const;
    // The first row of the kind, 0 when none.
    static int GetKindIndex(int kind);
    // The navigation kind of each row, in order.
    static int GetKindOfRow(int row);
    bool SupportsChildren(const HyperlinkTreeIteratorFactoryInterface& factory) const;
    bool SupportsNamed(const HyperlinkTreeIteratorFactoryInterface& factory) const;

    void LoadFromBar();
    void PrepareTreeChoices();
    void ShowByMode();
    // Writes the page into the working bar; false keeps the page.
    bool ApplyToBar();

    void OnBarChanged() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    // The user's gestures, as the controls make them.
    void OnModeChanged();
    void OnKindChanged();
    void OnCustomize();
    void OnTreeChoice();
    void OnTreeListSelChange();

    VUIBitmapRadioManager* GetKindButtons() const { return m_pKinds.get(); }
    QCheckBox* GetCheck(UINT id) const;
    QRadioButton* GetRadio(UINT id) const;
    QListWidget* GetTreeList() const { return m_pTreeList; }
    int GetTreeChoice() const { return m_nTreeChoice; }
    NavTreeDocAsset* GetNewTreeAsset() const { return m_pNewTree.get(); }
    NavTreeDocAsset* GetCopyAsset() const { return m_pCopy.get(); }

protected:
    BOOL OnInitDialog() override;

private:
    void ReadControls();
    void FillTreeList();
    NavTreeDocAsset* GetListedAsset(int row) const;
    void ShowTreeOf(const NavTreeDocAsset* asset);

    std::unique_ptr<VUIBitmapRadioManager> m_pKinds;
    std::unique_ptr<HyperlinkTargetControls> m_pTarget;
    int m_nKindIndex = 0;
    int m_nTreeChoice;
    Kernel::CPtr<NavTreeDocAsset> m_pCopy;
    Kernel::CPtr<NavTreeDocAsset> m_pNewTree;
    std::vector<Kernel::CPtr<NavTreeDocAsset>> m_Listed;
    QWidget* m_pSiteGroup = nullptr;
    QRadioButton* m_pSite = nullptr;
    QRadioButton* m_pCustom = nullptr;
    QRadioButton* m_pExisting = nullptr;
    QRadioButton* m_pNew = nullptr;
    QListWidget* m_pTreeList = nullptr;
    QPushButton* m_pCustomize = nullptr;
    QLabel* m_pTargetLabel = nullptr;
    QComboBox* m_pTargetType = nullptr;
    QComboBox* m_pTargetName = nullptr;
};
