#pragma once

#include "platform/ui/CPropertyPage.h"
#include "platform/ui/VUIResizeDlgUtils.h"

class CmdTransaction;
class CWebBrowser;
class DornelDoc;
class ScriptNavBarObject;
class ScriptNavBarPropSheet;
class QLabel;

// A page of the navigation-bar sheet: it reaches the sheet's document and
// bars, may show a live preview of the working bar, and hears when the
// working bar is about to change, has changed, and when OK commits.
class ScriptNavBarPropPage : public CPropertyPage, public VUIResizeDlgUtils
{
    Q_OBJECT

public:
    ScriptNavBarPropPage(ScriptNavBarPropSheet* sheet, UINT templateId, const CString& title);
    ~ScriptNavBarPropPage() override;

    virtual void OnBarChanging() {}
    virtual void OnBarChanged() {}
    // Within the caller's transaction, for the bar the caller inserts.
    virtual void OnCommit(CmdTransaction& /*transaction*/, ScriptNavBarObject* /*newBar*/) {}

    ScriptNavBarPropSheet* GetPropSheet() const { return m_pSheet; }
    DornelDoc* GetDocument() const;
    ScriptNavBarObject* GetEditedBar() const;
    ScriptNavBarObject* GetWorkingBar() const;

    // The page's preview window, or none.
    CWebBrowser* GetPreviewWindow() const { return m_pPreview; }
    // The preview of the working bar again; unless forced, only while this
    // page is the active one.
    void RefreshPreview(bool force);

protected:
    // Before the page opens: the page shows a preview, made as it opens.
    void UsePreviewWindow() { m_bUsesPreview = true; }
    // Made in OnInitDialog for a page that uses one (the page lays it out).
    CWebBrowser* CreatePreviewWindow();
    // Where no browser can be made, the note that stands in the preview's
    // place (the page lays it out); none where a browser was made or the
    // page shows no preview.
    QLabel* CreateNoPreviewNote();

private:
    ScriptNavBarPropSheet* m_pSheet;
    CWebBrowser* m_pPreview = nullptr;
    bool m_bUsesPreview = false;
};
