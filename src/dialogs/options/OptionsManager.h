#pragma once

#include <memory>
#include <vector>

#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class IStudioTabs;
class OptionsCustomizeMenu;
class OptionsManagerPage;
class QCheckBox;
class QListWidget;
class QTreeWidgetItem;
class RulerMan;
class TextStyleTitleBand;
class VUICommandBars;
class VUICustomizeMode;
class VUIPageTree;

// The program's preferences: a tree of option pages under headings, the
// chosen page beside it under a title band. OK commits every page, Cancel
// cancels every page; a page that refuses to be left keeps the dialog open.
// The "apply to new" box is only recorded: the caller acts on it.
class OptionsManager : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20301,
        IDC_PLACEHOLDER = 25914,
        IDC_TITLE_BAND = 25915,
        IDC_TREE = 25916,
        IDC_APPLY_TO_NEW = 26570,
        IDC_HELP = 57670,
        kHelpContext = 174,
        // The headings.
        IDS_DRAWING_QUALITY = 4298,
        IDS_LAYOUT = 4299,
        IDS_TEXT = 4300,
        IDS_USER_INTERFACE = 4301,
        // The pages' templates.
        IDD_3D_EFFECTS = 20302,
        IDD_AUTO_CORRECT = 20303,
        IDD_CUSTOMIZE = 20304,
        IDD_TOOLBARS = 20305,
        IDD_PROOFREADING = 20306,
        IDD_RASTER_EFFECTS = 20307,
        IDD_GENERAL = 20309,
        IDD_LAYOUT = 20311,
        IDD_RULERS = 20312,
        IDD_SNAPPING = 20313,
        IDD_STUDIO = 20314,
        IDD_TEXT_IMPORT = 20315,
        IDD_UI_SETTINGS = 20316,
        IDD_FLASH_PLAYER = 20778,
    };

    // The document edited, the rulers of the page view it was opened from
    // (null from elsewhere: no Rulers page then), the page to show first (0
    // for the page shown last) and the window whose bars are customised.
    OptionsManager(DornelDoc* document, RulerMan* rulers, UINT initialPage, QWidget* owner = nullptr);
    ~OptionsManager() override;

    DornelDoc* GetDocument() const { return m_pDocument; }
    RulerMan* GetRulerManager() const { return m_pRulers; }
    QWidget* GetOwner() const { return m_pOwner; }
    UINT GetInitialPage() const { return m_nInitialPage; }
    // The bars the Toolbars page works on: those given, else the main
    // window's; null when there are none (no Toolbars page then).
    VUICommandBars* GetCommandBars() const;
    void SetCommandBars(VUICommandBars* bars) { m_pCommandBars = bars; }
    // The studio tabs the Studio page sets up: those given, else the main
    // window's; null when there are none.
    IStudioTabs* GetStudioTabs() const;
    void SetStudioTabs(IStudioTabs* tabs) { m_pStudioTabs = tabs; }

    // Read by the caller after IDOK.
    bool GetApplyToNew() const { return m_bApplyToNew; }

    // The pages in creation order; the one of a template id (null when the
    // tree lacks it); the one shown.
    const std::vector<OptionsManagerPage*>& GetPages() const { return m_pages; }
    OptionsManagerPage* GetPage(UINT id) const;
    OptionsManagerPage* GetShownPage() const;
    VUIPageTree* GetTree() const { return m_pTree; }
    TextStyleTitleBand* GetTitleBand() const { return m_pBand; }
    QCheckBox* GetApplyToNewBox() const { return m_pApplyToNew; }
    // The page of a tree item: its own, or a heading's first child's.
    OptionsManagerPage* PageOfItem(QTreeWidgetItem* item) const;

    // The page shown last in this run of the program (General at start).
    static UINT GetLastPage();
    static void SetLastPage(UINT id);

    void OnOK() override;
    void OnCancel() override;

    // The bars in customise mode while the Customize page is shown,
    // commands dragged in from the list; nothing without bars.
    void EnterCustomizeMode(QListWidget* commands);
    void LeaveCustomizeMode();
    bool IsInCustomizeMode() const { return m_pCustomize != nullptr; }
    // The menu of a right click on a control while customising; null
    // before the first customising.
    OptionsCustomizeMenu* GetCustomizeMenu() const { return m_pCustomizeMenu.get(); }

protected:
    BOOL OnInitDialog() override;
    // Modal by disabling the program's other windows rather than by Qt's
    // modality, which would keep the owner's bars from the drops of
    // customise mode.
    int RunModalLoop() override;

private:
    void BuildPageTree();
    void AddPage(OptionsManagerPage* page, QTreeWidgetItem* parent);
    QTreeWidgetItem* AddHeading(UINT textId);
    bool OnSelChanging(QTreeWidgetItem* from, QTreeWidgetItem* to);
    void OnSelChanged(QTreeWidgetItem* item);

    DornelDoc* m_pDocument;
    RulerMan* m_pRulers;
    UINT m_nInitialPage;
    QWidget* m_pOwner;
    bool m_bApplyToNew = false;
    VUICommandBars* m_pCommandBars = nullptr;
    IStudioTabs* m_pStudioTabs = nullptr;
    std::vector<OptionsManagerPage*> m_pages;
    std::unique_ptr<VUICustomizeMode> m_pCustomize;
    std::unique_ptr<OptionsCustomizeMenu> m_pCustomizeMenu;

    VUIPageTree* m_pTree;
    TextStyleTitleBand* m_pBand;
    QWidget* m_pPageArea;
    QCheckBox* m_pApplyToNew;
};
