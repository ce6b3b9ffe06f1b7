#pragma once

#include <memory>
#include <vector>

#include "dialogs/hyperlink/HyperlinkDlgBase.h"
#include "platform/mfc/CString.h"

class DornelDoc;
class DrawObject;
class HyperlinkTree;
class MergeArea;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class Spread;
class WebHyperlinkHeaderStrip;
class WebHyperlinkSetupBaseControls;
class WebHyperlinkSetupControl;
class WebHyperlinkSetupIFrameControls;
class WebHyperlinkSetupOffsiteControls;
class WebHyperlinkSetupPage;

// The one dialog with which every feature chooses where a link goes: a tree
// of link kinds, the page of the chosen kind and a shared panel for what
// does not depend on the kind. It edits a copy and hands back a new record;
// the caller turns it into its own command. The mode decides which kinds
// and which panel are offered.
class WebHyperlinkSetup : public HyperlinkDlgBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20564,
        IDC_TREE = 27542,
        IDC_HEADER = 27541,
        IDC_PAGE_AREA = 27540,
        IDC_PANEL_AREA = 27539,
        HelpTopicFrames = 333,
        HelpTopicLinks = 85,
    };

    WebHyperlinkSetup(DornelDoc* document, Spread* sourceSpread, int mode, QWidget* parent = nullptr);
    ~WebHyperlinkSetup() override;

    HyperLinkAttProxy* CreateTextHyperlink() override;
    Hyperlink* CreateHyperlink() override;
    void SetHyperlink(const Hyperlink* link) override;
    void SetTextHyperlink(const Story::CHyperLinkAtt* attribute) override;
    CString GetLinkDescription() override;
    virtual void SetHyperlinkWithSeparators(const HyperlinkTree* link);

    void UpdateHyperlink(Hyperlink* link);
    void UpdateHyperlinkWithSeparators(HyperlinkTree* link);
    void SetSourcePage(DrawObject* object, int linkType);
    void AddTitleOnlyPage();
    void AddImagePage(const CString& fileName);
    // For a data-merge picture field.
    void AddImagePage();

    WebHyperlinkSetupBaseControls* GetBaseControls() const;
    // For a link whose owner keeps no access key, target or title (a
    // marquee line, a page's redirect, a form's action): the access key is
    // hidden and the target and title are disabled.
    void OmitLinkProperties();
    WebHyperlinkSetupIFrameControls* GetIFrameControls() const;
    WebHyperlinkSetupOffsiteControls* GetOffsiteControls() const;
    WebHyperlinkSetupControl* GetControlPanel() const { return m_pControlPanel.get(); }
    void UpdateControlPanel(bool enable);

    int GetLinkType() const { return m_nLinkType; }
    void SetLinkType(int type) { m_nLinkType = type; }
    int GetOpeningLinkType() const { return m_nOpeningLinkType; }
    int GetMode() const { return m_nMode; }
    MergeArea* GetMergeArea() const { return m_pMergeArea; }
    DornelDoc* GetDocument() const { return m_pDocument; }
    Spread* GetSourceSpread() const { return m_pSourceSpread; }
    bool IsDialogInitialised() const { return m_bInitialised; }

    // The values the pages share: the link string, the hosted item's name,
    // hash and kind.
    CString m_strLinkString;
    CString m_strVWRName;
    CString m_strVWRHash;
    int m_iVwrType = 0;

    const std::vector<std::unique_ptr<WebHyperlinkSetupPage>>& GetPages() const { return m_pages; }
    // The first page of the type's template, else the first page.
    WebHyperlinkSetupPage* FindPageForType(int type) const;
    WebHyperlinkSetupPage* GetSelectedPage() const;
    QTreeWidget* GetTree() const { return m_pTree; }
    QPushButton* GetOkButton() const { return m_pOk; }
    int GetHelpTopic() const { return m_nMode == 2 ? HelpTopicFrames : HelpTopicLinks; }
    // The template of a link type; 0 for none.
    static UINT TemplateForType(int type);
    static int ImageForType(int type);
    // Whether e-commerce is switched on for this installation.
    static bool IsEcommEnabled();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void CreatePagesOfMode();
    bool IsLinkValidForDocument(int type, int page) const;
    // Takes the link's kind as the current and opening one; the page that
    // loads it, or null when the link is not valid for the document.
    WebHyperlinkSetupPage* OpenOnLink(const Hyperlink* link);
    void OnSelectionChanging(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void OnSelectionChanged();
    void ShowPanelFor(WebHyperlinkSetupPage* page);
    WebHyperlinkSetupPage* PageOfItem(QTreeWidgetItem* item) const;
    bool TargetAllowedNow();

    DornelDoc* m_pDocument;
    Spread* m_pSourceSpread;
    int m_nLinkType = 0;
    int m_nOpeningLinkType = 0;
    int m_nMode;
    MergeArea* m_pMergeArea = nullptr;
    bool m_bInitialised = false;
    std::vector<std::unique_ptr<WebHyperlinkSetupPage>> m_pages;
    std::unique_ptr<WebHyperlinkSetupControl> m_pControlPanel;
    QTreeWidget* m_pTree = nullptr;
    QTreeWidgetItem* m_pRoot = nullptr;
    WebHyperlinkHeaderStrip* m_pHeader = nullptr;
    QWidget* m_pPageArea = nullptr;
    QWidget* m_pPanelArea = nullptr;
    QPushButton* m_pOk = nullptr;
    WebHyperlinkSetupPage* m_pShownPage = nullptr;
    bool m_bReverting = false;
};
