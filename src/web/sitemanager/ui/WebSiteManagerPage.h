#pragma once

#include <initializer_list>

#include "platform/ui/VUIPageDlg.h"
#include "platform/ui/VUIResizeDlgUtils.h"

class CView;
class DornelDoc;
class WebSiteManager;

// A page of the Site Manager dialog: made from its template, shown beside
// the dialog's tree. The dialog calls the hooks below; each page kind
// overrides what it needs.
class WebSiteManagerPage : public VUIPageDlg, public VUIResizeDlgUtils
{
    Q_OBJECT

public:
    WebSiteManagerPage(DornelDoc* document, CView* view, int currentSpreadIndex, UINT templateId,
                       WebSiteManager* manager);
    ~WebSiteManagerPage() override;

    // Shown: sets the shown flag and shows the page buttons; false refuses.
    virtual BOOL OnPageShow();
    // Left (and at close for every page): hides the page buttons; false
    // keeps the selection on the page.
    virtual BOOL OnPageHide();
    virtual void OnIdleUpdate() {}
    // The dialog's buttons 26695 to 26697.
    virtual void EnablePageButtons(bool enable);
    // Shift+Tab from Close goes here; none by default (the tree).
    virtual QWidget* GetLastFocusControl() { return nullptr; }
    // "Display" and "Delete" on the first two page buttons.
    virtual void ShowPageButtons(bool show);
    virtual void OnManagerClose() {}
    virtual void EndPageEditing() {}
    virtual void OnPageButton1();
    virtual void OnPageButton2();
    virtual void OnPageButton3();
    virtual void OnPageButton4();
    virtual void ShowHelp() = 0;
    virtual bool IsFirstControlFocused() const { return true; }
    virtual bool IsLastControlFocused() const { return true; }
    virtual QWidget* GetFocusControl() { return nullptr; }

    bool WasActivated() const { return m_bActivated; }
    DornelDoc* GetDocument() const { return m_pDocument; }
    CView* GetView() const { return m_pView; }
    int GetCurrentSpreadIndex() const { return m_nCurrentSpreadIndex; }
    WebSiteManager* GetManager() const { return m_pManager; }

protected:
    // Shows (or hides) the first page buttons with the captions, in order.
    void CaptionPageButtons(bool show, std::initializer_list<const char*> captions);
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void FocusPageButtonsTarget();

private:
    DornelDoc* m_pDocument;
    CView* m_pView;
    int m_nCurrentSpreadIndex;
    WebSiteManager* m_pManager;
    bool m_bActivated = false;
};
