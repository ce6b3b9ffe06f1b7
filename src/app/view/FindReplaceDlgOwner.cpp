#include "app/view/FindReplaceDlgOwner.h"

#include <QApplication>

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "document/text/StoryRoot.h"
#include "model/Selection.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "text/find/FindReplaceTool.h"
#include "text/ui/FindReplaceToolDlg.h"

namespace {

FindReplaceDlgOwner::NavigatorMaker& Maker()
{
    static FindReplaceDlgOwner::NavigatorMaker maker;
    return maker;
}

} // namespace

void FindReplaceDlgOwner::SetNavigatorMaker(NavigatorMaker maker)
{
    Maker() = std::move(maker);
}

FindReplaceDlgOwner::FindReplaceDlgOwner(DornelView& view) : m_view(view) {}

FindReplaceDlgOwner::~FindReplaceDlgOwner()
{
    if (m_pDialog) {
        m_pDialog->Attach(false);
        delete m_pDialog.data();
    }
    if (FindReplaceTool* engine = FindReplaceTool::Get())
        engine->ForgetView(this);
}

FindReplaceToolDlg* FindReplaceDlgOwner::Dialog()
{
    FindReplaceTool* engine = FindReplaceTool::Get();
    if (!m_pDialog && engine) {
        m_pDialog = new FindReplaceToolDlg(this, engine, m_view.window());
        if (m_bAttached)
            m_pDialog->Attach(true);
    }
    return m_pDialog.data();
}

bool FindReplaceDlgOwner::CanShowFindDialog() const
{
    const DornelDoc* document = m_view.GetDornelDoc();
    const Story::CRoot* root = document ? document->GetStoryRoot() : nullptr;
    return FindReplaceTool::Get() && root && root->GetStoryCount() > 0;
}

void FindReplaceDlgOwner::ShowFindDialog()
{
    if (FindReplaceToolDlg* dialog = Dialog()) {
        // The command comes to the active view, whose dialog is the one the
        // engine listens to.
        m_bAttached = true;
        dialog->Attach(true);
        dialog->Show(true);
    }
}

void FindReplaceDlgOwner::AttachFindDialog(bool attach)
{
    m_bAttached = attach;
    if (m_pDialog)
        m_pDialog->Attach(attach);
    else if (attach && FindReplaceTool::Get())
        Dialog();
}

void FindReplaceDlgOwner::ShowFindDialogWithView(bool show)
{
    if (m_pDialog)
        m_pDialog->ShowWithView(show);
}

void FindReplaceDlgOwner::OnDocumentUpdate(long hint)
{
    if (m_pDialog && m_pDialog->isVisible() && (hint == 0 || hint == 3 || hint == 16))
        m_pDialog->OnDocumentChanged();
}

DornelDoc* FindReplaceDlgOwner::GetFindDocument()
{
    return m_view.GetDornelDoc();
}

Story::CSelection* FindReplaceDlgOwner::GetFindTextSelection()
{
    // The view has a text selection whether or not a text tool edits it,
    // so a search can start with the pointer tool in hand.
    if (Selection* selection = m_view.GetSelection(); selection && !m_view.GetTextSelection())
        selection->EnsureTextSelection();
    Story::CSelection* text = m_view.GetTextSelection();
    DornelDoc* document = m_view.GetDornelDoc();
    if (text && !text->GetRoot() && document)
        text->SetRoot(&document->GetTextRoot());
    return text;
}

std::unique_ptr<StoryNavigator> FindReplaceDlgOwner::MakePageNavigator(DornelDoc* document, DornelView* view)
{
    return document && view && Maker() ? Maker()(document, view) : nullptr;
}

std::unique_ptr<StoryNavigator> FindReplaceDlgOwner::MakeFindNavigator()
{
    return MakePageNavigator(m_view.GetDornelDoc(), &m_view);
}

Spread* FindReplaceDlgOwner::GetFindCurrentSpread()
{
    return m_view.GetCurrentSpread();
}

bool FindReplaceDlgOwner::IsEditingText()
{
    // A text tool edits the text selection in a layout of its own.
    const Story::CSelection* selection = m_view.GetTextSelection();
    return selection && selection->HasPosition() && selection->GetLayout();
}

void FindReplaceDlgOwner::FocusFindView()
{
    m_view.setFocus();
}

void FindReplaceDlgOwner::Beep()
{
    QApplication::beep();
}
