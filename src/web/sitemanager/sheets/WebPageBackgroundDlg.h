/*
 * Declares the property sheet page for a web page's masters and background. The sheet edits a
 * record of its own, and nothing reaches the document until the owner calls Apply with a
 * transaction. The master list reports changes through the TessaryLayerListOwner overrides, which
 * feed the same enabling logic as the sheet's own widgets.
 */
#pragma once

#include <memory>

#include "platform/ui/CPropertyPage.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/VUITooltipHelper.h"
#include "ui/panels/TessaryLayerListOwner.h"

class CmdTransaction;
class DornelDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Spread;
class TessaryLayerList;
class VUIColourButton;
class VUIHintCtrl;
class WebBackgroundControls;
class VUIUnitSpinningEdit;
class WebBackgroundInfo;

// "Background": which master pages the page stands on, in which order, and
// the page's own background colours and picture, which count only while no
// master page lies below the page's content.
class WebPageBackgroundDlg : public CPropertyPage,
                             public VUIDlgUtils,
                             public VUITooltipHelper,
                             public TessaryLayerListOwner
{
    Q_OBJECT

public:
    // The IDC values are also set, as decimal text, as the object names of the widgets, so a
    // widget can be found by its number.
    enum : UINT
    {
        IDD = 20648,
        IDC_MASTER_LIST = 28440,
        IDC_ADD = 28441,
        IDC_REMOVE = 28442,
        IDC_UP = 28443,
        IDC_DOWN = 28444,
        IDC_USE_SCHEME = 28445,
        IDC_ON_PAGE = 28446,
        IDC_BACKGROUND = 28447,
        IDC_USE_IMAGE = 28448,
        IDC_IMAGE_FILE = 28449,
        IDC_BROWSE = 28450,
        IDC_SCROLLS = 28451,
        IDC_EXPORT_OPTIONS = 28452,
        IDC_REPEAT = 28453,
        IDC_POSITION = 28454,
        IDC_X = 28455,
        IDC_Y = 28456,
        IDS_IMAGE_MISSING = 53003,
    };
    static constexpr int kCustomPosition = 9;

    WebPageBackgroundDlg(DornelDoc* document, Spread* spread, bool newPage, bool useTemplatePage);
    ~WebPageBackgroundDlg() override;

    // Takes the controls into the record; a linked picture that is gone
    // keeps the sheet open.
    BOOL OnApply() override;
    // Call after OnApply has returned TRUE: it writes the record as OnApply left it and does not
    // read the background controls itself.
    void Apply(CmdTransaction& transaction, Spread* spread);


    // TessaryLayerListOwner
    void OnLayersChanged() override
    {
        // Marks the stack as edited, without which Apply leaves an existing page's layers alone.
        m_bMastersChanged = true;
        UpdateEnabling();
    }
    void OnListSelectionChanged() override { UpdateEnabling(); }

    TessaryLayerList* GetMasterList() const { return m_pList; }
    QPushButton* GetAddButton() const { return m_pAdd; }
    QPushButton* GetRemoveButton() const { return m_pRemove; }
    QCheckBox* GetUseSchemeBox() const { return m_pUseScheme; }
    VUIColourButton* GetOnPageButton() const;
    VUIColourButton* GetBackgroundButton() const;
    QCheckBox* GetUseImageBox() const;
    QLineEdit* GetImageEdit() const;
    QCheckBox* GetScrollsBox() const;
    QComboBox* GetRepeatCombo() const;
    QComboBox* GetPositionCombo() const;
    VUIUnitSpinningEdit* GetXEdit() const;
    VUIUnitSpinningEdit* GetYEdit() const;
    QPushButton* GetExportOptionsButton() const;
    const WebBackgroundInfo& GetRecord() const { return *m_pRecord; }
    // The embed choice for the next picture.
    void SetEmbed(bool embed);

protected:
    BOOL OnInitDialog() override;

private:
    void UpdateEnabling();
    bool OwnBackgroundInUse() const;

    DornelDoc* m_pDocument;
    // Null for a new page, even if the caller passed a spread.
    Spread* m_pSpread;
    bool m_bNewPage;
    bool m_bUseTemplatePage;
    // Never null after construction, so GetRecord can dereference it before the sheet is shown.
    std::unique_ptr<WebBackgroundInfo> m_pRecord;
    // Follows the tick box; it holds the starting value until OnInitDialog creates the box.
    bool m_bUseScheme = true;
    bool m_bMastersChanged = false;

    // The widget pointers stay null until OnInitDialog; a null list is the test for a sheet that
    // was never opened.
    TessaryLayerList* m_pList = nullptr;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pRemove = nullptr;
    QPushButton* m_pUp = nullptr;
    QPushButton* m_pDown = nullptr;
    QCheckBox* m_pUseScheme = nullptr;
    WebBackgroundControls* m_pControls = nullptr;
    VUIHintCtrl* m_pHint = nullptr;
};
