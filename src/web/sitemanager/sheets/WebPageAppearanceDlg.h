/*
 * Declares a property page with two forms, chosen by the constructor's newPage flag: one edits an
 * existing page, the other also makes a new one. The controls are null until OnInitDialog has
 * built them, while the plain fields hold values from construction on. OnOK moves the controls
 * into the fields, and Create and Apply read only the fields, so OnOK comes before them.
 */
#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"
#include "platform/ui/VUIDlgUtils.h"

class CmdTransaction;
class DornelDoc;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class SiteTreeCombo;
class Spread;
class VUIUnitSpinningEdit;
class WebPagePropertiesCmd;
class WebTree;

// "Appearance": the page's alignment in the browser and its size; for a new
// page also where it goes in the site tree and what it starts with. In the
// new-page form this page makes the page.
class WebPageAppearanceDlg : public CPropertyPage, public VUIDlgUtils
{
    Q_OBJECT

public:
    // The control ids also serve as Qt object names in decimal, so the width edit is named
    // "28421".
    enum : UINT
    {
        IDD = 20773,
        IDC_ALIGNMENT = 28420,
        IDC_WIDTH = 28421,
        IDC_HEIGHT = 28422,
        IDC_COPY_OBJECTS = 28423,
        IDC_COPY_SOURCE = 28424,
        IDC_COPY_HTML = 28425,
        IDC_BEFORE = 28426,
        IDC_AFTER = 28427,
        IDC_CHILD_OF = 28428,
        IDC_PLACEMENT = 28429,
    };
    // The values index m_pPlacement and the button texts, so they must stay 0 to 2 in this order.
    enum Placement
    {
        Before = 0,
        After = 1,
        ChildOf = 2
    };
    // Limits in pixels; at 750 units each they span 7500 to 54000000 units, which fits an int.
    static constexpr int kMinPixels = 10;
    static constexpr int kMaxPixels = 72000;

    WebPageAppearanceDlg(DornelDoc* document, Spread* spread, bool newPage, WebTree* anchor, bool useTemplatePage);
    ~WebPageAppearanceDlg() override;

    void OnOK() override;
    BOOL OnKillActive() override;
    // New-page form: makes the page in the transaction; false when none
    // was made.
    bool Create(CmdTransaction& transaction);
    // Null until Create has made a page.
    WebTree* GetNewNode() const { return m_pNewNode; }
    void Apply(CmdTransaction& transaction, Spread* spread, WebPagePropertiesCmd& command);

    QComboBox* GetAlignmentCombo() const { return m_pAlignment; }
    VUIUnitSpinningEdit* GetWidthEdit() const { return m_pWidth; }
    VUIUnitSpinningEdit* GetHeightEdit() const { return m_pHeight; }
    QCheckBox* GetCopyObjectsBox() const { return m_pCopyObjects; }
    SiteTreeCombo* GetSourceCombo() const { return m_pSource; }
    QCheckBox* GetCopyHtmlBox() const { return m_pCopyHtml; }
    // The index is not checked: pass a Placement value.
    QRadioButton* GetPlacementButton(int placement) const { return m_pPlacement[placement]; }
    SiteTreeCombo* GetPlacementCombo() const { return m_pAnchorCombo; }

protected:
    BOOL OnInitDialog() override;

private:
    void UpdateEnabling();
    bool ReadSize();
    bool InsertTemplatePage(CmdTransaction& transaction);
    void InsertBlankPage(CmdTransaction& transaction);

    DornelDoc* m_pDocument;
    Spread* m_pSpread;
    bool m_bNewPage;
    bool m_bUseTemplatePage;
    // 0 follows the site setting, 1 is left and 2 is centred.
    int m_nAlignment = 0;
    // Width and height are in document units, not pixels.
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nPlacement = After;
    // The node the new page is placed by, also preselected in both tree combos; may be null.
    WebTree* m_pAnchor;
    bool m_bCopyObjects = false;
    // A page or a master spread, set by OnOK and used only when m_bCopyObjects is set.
    Spread* m_pCopySource = nullptr;
    bool m_bCopyHtml = true;
    WebTree* m_pNewNode = nullptr;

    QComboBox* m_pAlignment = nullptr;
    VUIUnitSpinningEdit* m_pWidth = nullptr;
    VUIUnitSpinningEdit* m_pHeight = nullptr;
    QGroupBox* m_pCopying = nullptr;
    QCheckBox* m_pCopyObjects = nullptr;
    SiteTreeCombo* m_pSource = nullptr;
    QCheckBox* m_pCopyHtml = nullptr;
    QGroupBox* m_pPlacementGroup = nullptr;
    QRadioButton* m_pPlacement[3] = {};
    SiteTreeCombo* m_pAnchorCombo = nullptr;
};
