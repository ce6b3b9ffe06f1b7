/*
 * Keeps one find dialog per view, created on demand by Dialog(), with m_bAttached remembering
 * whether the view is attached even while no dialog exists. Showing and attaching may create the
 * dialog; document hints and showing with the view only reach one that is already there.
 */
#include "app/view/FindReplaceDlgHost.h"

#include <QApplication>
#include <QWidget>

#include "document/DornelDoc.h"
#include "platform/story/text/CRoot.h"
#include "text/find/FindReplaceTool.h"

FindReplaceDlgHost::FindReplaceDlgHost(QWidget& view) : m_view(view) {}

FindReplaceDlgHost::~FindReplaceDlgHost()
{
    // The guarded pointer is already null if the window destroyed the dialog first, so nothing is
    // deleted twice.
    if (m_pDialog) {
        m_pDialog->Attach(false);
        delete m_pDialog.data();
    }
    if (FindReplaceTool* engine = FindReplaceTool::Get())
        engine->ForgetView(this);
}

FindReplaceToolDlg* FindReplaceDlgHost::Dialog()
{
    FindReplaceTool* engine = FindReplaceTool::Get();
    if (!m_pDialog && engine) {
        m_pDialog = new FindReplaceToolDlg(this, engine, m_view.window());
        if (m_bAttached)
            m_pDialog->Attach(true);
    }
    return m_pDialog.data();
}

bool FindReplaceDlgHost::CanShowFindDialog()
{
    const DornelDoc* document = GetFindDocument();
    const Story::CRoot* root = document ? document->GetStoryRoot() : nullptr;
    return FindReplaceTool::Get() && root && root->GetStoryCount() > 0;
}

void FindReplaceDlgHost::ShowFindDialog()
{
    if (FindReplaceToolDlg* dialog = Dialog()) {
        // The command comes to the active view, whose dialog is the one the
        // engine listens to.
        m_bAttached = true;
        dialog->Attach(true);
        dialog->Show(true);
    }
}

void FindReplaceDlgHost::AttachFindDialog(bool attach)
{
    m_bAttached = attach;
    // Detaching makes no dialog. Attaching does, and Dialog() attaches the new one because the
    // flag was set just above.
    if (m_pDialog)
        m_pDialog->Attach(attach);
    else if (attach && FindReplaceTool::Get())
        Dialog();
}

void FindReplaceDlgHost::ShowFindDialogWithView(bool show)
{
    if (m_pDialog)
        m_pDialog->ShowWithView(show);
}

void FindReplaceDlgHost::OnDocumentUpdate(long hint)
{
    // A hidden dialog is not told of the change.
    if (m_pDialog && m_pDialog->isVisible() && (hint == 0 || hint == 3 || hint == 16))
        m_pDialog->OnDocumentChanged();
}

void FindReplaceDlgHost::Beep()
{
    QApplication::beep();
}
