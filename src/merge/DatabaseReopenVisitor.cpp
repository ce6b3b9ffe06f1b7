/*
 * Walks a document and opens the provider of each merge area it meets, first putting a replacement
 * in place of a file that is gone. The replacements and the wish not to be asked again live as
 * long as the visitor, so one visitor serves one load.
 */
#include "merge/DatabaseReopenVisitor.h"

#include <QFileInfo>

#include "merge/CADOFileDialog.h"
#include "model/merge/MergeArea.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/glyphs/CMailMergeProvider.h"

DatabaseReopenVisitor::DatabaseReopenVisitor(IDornelDoc* document) : m_pDocument(document) {}

void DatabaseReopenVisitor::Run()
{
    if (m_pDocument)
        VisitDocument(m_pDocument);
}

int DatabaseReopenVisitor::VisitMergeArea(MergeArea* area)
{
    Reopen(*area);
    return Visitor::VisitMergeArea(area);
}

void DatabaseReopenVisitor::Reopen(MergeObject& object)
{
    Story::CMailMergeProvider* provider = object.GetProvider();
    if (!provider)
        return;
    const CString name = provider->GetFilename();
    if (!name.IsEmpty() && !QFileInfo::exists(name.ToQString())) {
        // Looked up before the stop flag, so replacements already chosen still apply after Cancel.
        if (const auto found = m_replacements.constFind(name); found != m_replacements.constEnd()) {
            provider->SetFilename(found.value());
        } else if (!m_bStopAsking) {
            const CString chosen = AskForReplacement(name);
            if (!chosen.IsEmpty()) {
                // Just a chosen file is remembered; after No, the next object with the same
                // missing file asks again.
                m_replacements.insert(name, chosen);
                provider->SetFilename(chosen);
            }
        }
    }
    // Reached also when the file is still missing. SetProvider hands back the provider it takes
    // out, which is deleted here and must not be used afterwards.
    if (!provider->Open())
        delete object.SetProvider(nullptr);
}

CString DatabaseReopenVisitor::AskForReplacement(const CString& missing)
{
    CWinApp* app = CWinApp::Get();
    if (!app)
        return CString();
    CString text;
    text.Format(LoadResString(IDS_FILE_NOT_FOUND), missing);
    // Yes chooses a file, No keeps this one, Cancel stops asking for the
    // rest of the load.
    switch (app->DoMessageBox(text, MB_YESNOCANCEL | MB_ICONQUESTION, IDS_FILE_NOT_FOUND)) {
    case IDCANCEL:
        m_bStopAsking = true;
        return CString();
    case IDYES: {
        // Leaving the file dialog without OK counts as No, so later missing files are still asked
        // about.
        CADOFileDialog dialog;
        if (dialog.DoModal() == IDOK)
            return dialog.GetPathName();
        return CString();
    }
    default:
        return CString();
    }
}
