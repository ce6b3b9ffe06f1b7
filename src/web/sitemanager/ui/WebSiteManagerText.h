#pragma once

#include <memory>

#include "web/sitemanager/ui/WebSiteManagerSpreadFilterPage.h"

class QLabel;
class WebSiteManagerTextListCtrl;

// The Text page: every story of the site, or of one page, each edit made
// at once as its own undo step. While the story editor is open on a row's
// story the list waits for it.
class WebSiteManagerText : public WebSiteManagerSpreadFilterPage
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20714;
    static constexpr int kStoryEditorGone = 73;

    WebSiteManagerText(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager);
    ~WebSiteManagerText() override;

    WebSiteManagerListCtrl* GetSiteList() const override;
    WebSiteManagerTextListCtrl* GetTextList() const { return m_pList; }
    QLabel* GetNote() const { return m_pNote; }

    BOOL OnPageShow() override;
    // While the story editor is open: its bars' states, and a step of the
    // document's text work.
    void OnIdleUpdate() override;
    BOOL OnPageHide() override;
    void ShowPageButtons(bool show) override;
    void ShowHelp() override {}
    // A document hint, heard through the main frame's listeners.
    void OnHint(int hint);

    // Find and Replace over the ticked rows' stories.
    void FindAndReplace();

    // The process-wide memory of the page.
    static void ResetRemembered();

protected:
    // The text page filters by the site's pages only.
    bool FiltersByMasterPage() const override { return false; }
    void ShowRowsOf(Spread* filter) override;
    void SetIncludeMaster(bool) override {}
    bool FilterHasMaster() const override { return false; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Closes the story editor when it is open on the document.
    void CloseStoryEditor();
    bool IsStoryEditorOpen() const;

    WebSiteManagerTextListCtrl* m_pList;
    QLabel* m_pNote;
    int m_nHintDepth = 0;
    class HintListener;
    std::unique_ptr<HintListener> m_pHints;
};
