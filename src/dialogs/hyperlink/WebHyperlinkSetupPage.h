#pragma once

#include <QWidget>

#include <memory>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class DornelDoc;
class Hyperlink;
class HyperlinkTree;
class HyperLinkAttProxy;
class IWebExportOptionsDlg;
class QGroupBox;
class WebHyperlinkSetup;

namespace Story {
class CHyperLinkAtt;
}

// One link kind of the hyperlink dialog: a child window shown in the
// dialog's page area while its tree item is selected. Its values live in
// members; OnInitPage builds the controls from them and Validate reads them
// back, so a page can be loaded before it has controls and stored after the
// dialog closed.
class WebHyperlinkSetupPage : public QWidget
{
    Q_OBJECT

public:
    WebHyperlinkSetupPage(DornelDoc* document, UINT templateId, WebHyperlinkSetup* dialog);
    ~WebHyperlinkSetupPage() override;

    UINT GetTemplateId() const { return m_nTemplateId; }
    const CString& GetTitle() const { return m_strTitle; }
    const CString& GetDescription() const { return m_strDescription; }

    virtual void LoadTextLink(const Story::CHyperLinkAtt* attribute) { (void)attribute; }
    virtual void LoadLink(const Hyperlink* link) { (void)link; }
    virtual void LoadLinkWithSeparators(const HyperlinkTree* link);
    virtual void StoreTextLink(HyperLinkAttProxy* attribute) { (void)attribute; }
    virtual void StoreLink(Hyperlink* link) { (void)link; }
    virtual void GetLinkDescription(CString& text) { text.Empty(); }
    virtual void UpdateLink(Hyperlink* link) { (void)link; }
    virtual void UpdateLinkWithSeparators(HyperlinkTree* link);
    virtual int GetLinkType() { return 0; }
    virtual bool ShowsControlPanel() { return true; }
    virtual bool AllowsTarget() { return true; }
    virtual bool AllowsFrameTarget() { return AllowsTarget(); }
    virtual bool Validate() { return true; }
    void SetAvailable(bool available) { m_bAvailable = available; }
    bool IsAvailable() const { return m_bAvailable; }
    void SetImage(int image) { m_nImage = image; }
    int GetImage() const { return m_nImage; }
    // In mode 2 the group box reads "Frame Contents Information".
    void RelabelGroupBox(QGroupBox* box);
    virtual void GetFrameDescription(CString& text) { text.Empty(); }
    void SetDocument(DornelDoc* document) { m_pDocument = document; }
    DornelDoc* GetDocument() const { return m_pDocument; }
    WebHyperlinkSetup* GetDialog() const { return m_pDialog; }

    // Builds the controls (once) and shows the values in them.
    void InitPage();
    bool IsPageInitialised() const { return m_bPageInitialised; }
    // Page switching and the dialog's end: false refuses.
    virtual bool OnSetActive() { return true; }
    virtual bool OnKillActive() { return true; }
    virtual void OnPageOK() {}
    virtual void OnPageCancel() {}

protected:
    virtual void OnInitPage() = 0;
    // The group box every page has, relabelled in mode 2.
    QGroupBox* MakeGroupBox();
    // The site folder chooser of the export options, which lives above the
    // dialogs and is asked for by name; null (and the pages' "E&xport
    // Options..." off) when the program has none.
    static std::unique_ptr<IWebExportOptionsDlg> MakeOutputChooser();
    static bool CanChooseOutput();
    // Controls are found by their ids.
    template <typename W> static W* Named(W* widget, UINT id)
    {
        widget->setObjectName(QString::number(id));
        return widget;
    }

private:
    DornelDoc* m_pDocument;
    UINT m_nTemplateId;
    WebHyperlinkSetup* m_pDialog;
    bool m_bAvailable = true;
    int m_nImage = 0;
    CString m_strTitle;
    CString m_strDescription;
    bool m_bPageInitialised = false;
};
