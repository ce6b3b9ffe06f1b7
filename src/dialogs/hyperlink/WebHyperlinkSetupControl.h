/*
 * Defines a panel whose load, store, validate and title hooks do nothing or report success by
 * default, so a derived panel overrides just the ones it needs; OnInitPanel is the one it must
 * supply. Values can be loaded before a control exists, and InitPanel later has the controls built
 * from them. The document and the dialog are plain pointers that this class does not delete, so
 * they must stay valid while the panel uses them.
 */
#pragma once

#include <QWidget>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class DornelDoc;
class Hyperlink;
class HyperlinkTree;
class HyperLinkAttProxy;
class WebHyperlinkSetup;

namespace Story {
class CHyperLinkAtt;
}

// The panel under the hyperlink dialog's page: what does not depend on the
// link kind. As with the pages, the values live in members and the controls
// are built when the dialog opens.
class WebHyperlinkSetupControl : public QWidget
{
    Q_OBJECT

public:
    WebHyperlinkSetupControl(UINT templateId, DornelDoc* document, WebHyperlinkSetup* dialog);
    ~WebHyperlinkSetupControl() override;

    UINT GetTemplateId() const { return m_nTemplateId; }
    virtual CString GetTitle() const { return m_strTitle; }
    virtual void UpdateEnabling(bool enable) { (void)enable; }
    // The default accepts, so a panel without input to check needs no override.
    virtual bool Validate() { return true; }
    virtual void LoadTextLink(const Story::CHyperLinkAtt* attribute) { (void)attribute; }
    virtual void LoadLink(const Hyperlink* link) { (void)link; }
    virtual void LoadLinkWithSeparators(const HyperlinkTree* link);
    virtual void StoreTextLink(HyperLinkAttProxy* attribute, bool targetAllowed) { (void)attribute, (void)targetAllowed; }
    virtual void StoreLink(Hyperlink* link, bool targetAllowed) { (void)link, (void)targetAllowed; }
    virtual void UpdateLink(Hyperlink* link, bool targetAllowed) { (void)link, (void)targetAllowed; }
    virtual void UpdateLinkWithSeparators(HyperlinkTree* link, bool targetAllowed);
    virtual void RequireTitle(bool flag) { (void)flag; }
    virtual bool IsTitleRequired() const { return false; }
    virtual void EnableTitle(bool flag) { (void)flag; }
    virtual bool IsTitleEnabled() const { return false; }
    // Replaces the pointer alone; controls that are already built are not refreshed.
    void SetDocument(DornelDoc* document) { m_pDocument = document; }
    DornelDoc* GetDocument() const { return m_pDocument; }
    WebHyperlinkSetup* GetDialog() const { return m_pDialog; }

    void InitPanel();
    // Turns true before OnInitPanel runs, so it already reads true while the controls are still
    // being made.
    bool IsPanelInitialised() const { return m_bPanelInitialised; }
    virtual bool OnSetActive() { return true; }
    virtual bool OnKillActive() { return true; }
    virtual void OnPanelOK() {}
    virtual void OnPanelCancel() {}

protected:
    virtual void OnInitPanel() = 0;

private:
    UINT m_nTemplateId;
    DornelDoc* m_pDocument;
    WebHyperlinkSetup* m_pDialog;
    CString m_strTitle;
    bool m_bPanelInitialised = false;
};
