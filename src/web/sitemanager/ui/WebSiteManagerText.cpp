/*
 * Keeps the story list, the separate story editor and the page combo in step. The base page hands
 * the chosen page to ShowRowsOf, and the list does the editing and reports back through two
 * signals: one enables or disables the combo, the other asks for Find and Replace. A successful
 * opening of the story editor leaves the list disabled; the closing hint, a click on the list or
 * the next OnPageShow can enable it again. The combo's memory is one static object lent to the
 * base by reference.
 */
#include "web/sitemanager/ui/WebSiteManagerText.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>

#include <memory>

#include "dialogs/WebTreeComboEx.h"
#include "document/DornelDoc.h"
#include "document/HintManager.h"
#include "document/HintObjectNotify.h"
#include "model/webinfo/IWebEditHost.h"
#include "web/sitemanager/ui/WebSiteManagerTextListCtrl.h"
#include "web/sitemanager/ui/WebTextManagerSearchReplaceDlg.h"

namespace {

// Kept for the life of the process, never stored.
WebSiteManagerSpreadFilterPage::Remembered s_Remembered;

} // namespace

// Holds a bare pointer to the page and passes on just the hint number, so the page must outlive
// it.
class WebSiteManagerText::HintListener : public HintObjectNotify
{
public:
    explicit HintListener(WebSiteManagerText* page)
        : HintObjectNotify(nullptr, HintManager::GetMainFrameManager()), m_pPage(page)
    {
    }
    void OnHint(int hint, CObject*) override { m_pPage->OnHint(hint); }

private:
    WebSiteManagerText* m_pPage;
};

WebSiteManagerText::WebSiteManagerText(DornelDoc* document, CView* view, int currentSpreadIndex,
                                       WebSiteManager* manager)
    : WebSiteManagerSpreadFilterPage(document, view, currentSpreadIndex, kTemplateId, manager, s_Remembered),
      m_pList(new WebSiteManagerTextListCtrl(this)),
      m_pNote(new QLabel(QStringLiteral("Note: Switching the HTML compatibility of the text will cause you to lose "
                                        "certain HTML symbols and will change the formatting of the text frames."),
                         this))
{
    PlaceList(m_pList);
    // The page has no master box; the note stands between the combo and
    // the list.
    GetIncludeMasterBox()->hide();
    m_pNote->setWordWrap(true);
    // PlaceList has already put the list in the grid. It is taken out and added again at row 2 so
    // that the note can have row 1; both span three columns.
    if (auto* grid = dynamic_cast<QGridLayout*>(layout())) {
        grid->removeWidget(m_pList);
        grid->addWidget(m_pNote, 1, 0, 1, 3);
        grid->addWidget(m_pList, 2, 0, 1, 3);
    }
    connect(m_pList, &WebSiteManagerTextListCtrl::ListEnabled, this,
            [this](bool enable) { GetPageCombo()->setEnabled(enable); });
    connect(m_pList, &WebSiteManagerTextListCtrl::FindAndReplaceAsked, this, [this] { FindAndReplace(); });
    m_pList->viewport()->installEventFilter(this);
    // Made last, so that a hint can reach the page only once the list and its connections exist.
    m_pHints = std::make_unique<HintListener>(this);
}

WebSiteManagerText::~WebSiteManagerText()
{
    // The listener goes first, since a hint arriving later in the teardown would call into a page
    // that is being destroyed.
    m_pHints.reset();
    if (WasActivated())
        m_pList->RememberWidths();
    m_pList->ReleaseRows();
}

void WebSiteManagerText::ResetRemembered()
{
    s_Remembered = Remembered();
}

WebSiteManagerListCtrl* WebSiteManagerText::GetSiteList() const
{
    return m_pList;
}

void WebSiteManagerText::ShowRowsOf(Spread* filter)
{
    m_pList->ShowTextRows(filter);
}

bool WebSiteManagerText::IsStoryEditorOpen() const
{
    IWebEditHost* host = IWebEditHost::Get();
    return host && host->IsStoryEditorOpen(GetDocument());
}

void WebSiteManagerText::CloseStoryEditor()
{
    if (IWebEditHost* host = IWebEditHost::Get(); host && host->IsStoryEditorOpen(GetDocument()))
        host->CloseStoryEditor(GetDocument());
}

void WebSiteManagerText::OnIdleUpdate()
{
    // The Site Manager's modal loop starves the story editor's own idle.
    IWebEditHost* host = IWebEditHost::Get();
    DornelDoc* document = GetDocument();
    if (!host || !document || !host->IsStoryEditorOpen(document))
        return;
    host->UpdateStoryEditorCmdUI(document);
    document->TextIdleStep();
}

BOOL WebSiteManagerText::OnPageShow()
{
    const BOOL shown = WebSiteManagerSpreadFilterPage::OnPageShow();
    // The story editor may still be open on the document when the page comes back, and the list
    // then has to stay disabled.
    m_pList->EnableList(!IsStoryEditorOpen());
    return shown;
}

BOOL WebSiteManagerText::OnPageHide()
{
    CloseStoryEditor();
    m_pList->RememberWidths();
    return WebSiteManagerSpreadFilterPage::OnPageHide();
}

void WebSiteManagerText::ShowPageButtons(bool show)
{
    CaptionPageButtons(show, {"Display", "Modify"});
}

void WebSiteManagerText::OnHint(int hint)
{
    // The story editor went, or the text find and replace finished.
    if (hint != kStoryEditorGone || m_nHintDepth > 0 || !WasActivated())
        return;
    // The depth count turns away a hint raised by the rebuild itself, which would otherwise start
    // a second rebuild inside the first. Rebuild may also just re-arm its flag and keep the rows,
    // when the last change was made in the list.
    ++m_nHintDepth;
    m_pList->Rebuild();
    m_pList->EnableList(true);
    --m_nHintDepth;
}

bool WebSiteManagerText::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the list while the story editor is open ends the editing.
    if (watched == m_pList->viewport() && event->type() == QEvent::MouseButtonPress && IsStoryEditorOpen()) {
        // The click is not swallowed: the base filter still gets it after the list is enabled.
        CloseStoryEditor();
        m_pList->EnableList(true);
    }
    return WebSiteManagerSpreadFilterPage::eventFilter(watched, event);
}

void WebSiteManagerText::FindAndReplace()
{
    if (m_pList->GetRowCount(false) == 0 || !GetDocument())
        return;
    WebTextManagerSearchReplaceDlg dialog(GetDocument(), this);
    // Rows are read by their tick cell, so rows the page filter leaves out do not take part.
    for (int row = 0; row < m_pList->GetRowCount(false); ++row)
        if (WebSiteManagerTextListCtrl::TextData* data = m_pList->GetTextData(row);
            data && data->GetCells()[WebSiteManagerListCtrl::TickColumn].value)
            dialog.AddStory(data->story.get());
    dialog.DoModal();
}
