/*
 * Chooses the template that opens a file and keeps the recent-file list. Each manager makes itself
 * current when built and remembers the one before it, so that its end restores that one. Opening
 * asks the templates in turn and hands the path to the best match. The recent-file calls are
 * static: adding and reading use the application's list when there is one, else the list in
 * memory.
 */
#include "platform/mfc/CDocManager.h"

#include <QString>

#include <algorithm>

#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CRecentFileList.h"
#include "platform/mfc/CWinApp.h"

namespace {

CDocManager* g_manager = nullptr;
std::vector<CString> g_recentFiles;

} // namespace

CDocManager::CDocManager() : m_pPrevious(g_manager)
{
    g_manager = this;
}

CDocManager::~CDocManager()
{
    // If another manager has been made current meanwhile, it stays so.
    if (g_manager == this)
        g_manager = m_pPrevious;
}

CDocManager* CDocManager::Get()
{
    return g_manager;
}

void CDocManager::Set(CDocManager* manager)
{
    g_manager = manager;
}

void CDocManager::AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate)
{
    m_templates.push_back(std::move(docTemplate));
}

CDocument* CDocManager::OpenDocumentFile(const CString* path)
{
    if (!path)
        return nullptr;
    CDocTemplate* best = nullptr;
    CDocTemplate::Confidence bestConfidence = CDocTemplate::noAttempt;
    for (const auto& docTemplate : m_templates) {
        CDocument* open = nullptr;
        const CDocTemplate::Confidence confidence = docTemplate->MatchDocType(*path, open);
        if (confidence == CDocTemplate::yesAlreadyOpen)
            return open;
        // Strictly greater, so the earlier template wins a tie, and one that answers noAttempt is
        // never chosen.
        if (confidence > bestConfidence) {
            bestConfidence = confidence;
            best = docTemplate.get();
        }
    }
    return best ? best->OpenDocumentFile(path) : nullptr;
}

bool CDocManager::DoPromptFileName(CString&, UINT, DWORD, bool, CDocTemplate*)
{
    return false;
}

bool CDocManager::PromptSaveFileName(CString&, UINT, DWORD, bool, CDocTemplate*)
{
    return false;
}

void CDocManager::AddToRecentFileList(const CString& path)
{
    if (path.IsEmpty())
        return;
    if (CWinApp* app = CWinApp::Get(); app && app->GetRecentFileList()) {
        app->AddToRecentFileList(path);
        return;
    }
    const auto same = [&path](const CString& entry) {
        return entry.ToQString().compare(path.ToQString(), Qt::CaseInsensitive) == 0;
    };
    // Erasing before inserting moves a known path to the top: with a, b, c in the list, adding B
    // gives B, a, c. The newer spelling is kept.
    g_recentFiles.erase(std::remove_if(g_recentFiles.begin(), g_recentFiles.end(), same), g_recentFiles.end());
    g_recentFiles.insert(g_recentFiles.begin(), path);
    // One path is added at a time, so at most the oldest entry drops off.
    if (g_recentFiles.size() > static_cast<size_t>(kMaxRecentFiles))
        g_recentFiles.resize(kMaxRecentFiles);
}

std::vector<CString> CDocManager::GetRecentFiles()
{
    if (CWinApp* app = CWinApp::Get(); app && app->GetRecentFileList()) {
        const CRecentFileList& list = *app->GetRecentFileList();
        std::vector<CString> names;
        for (int i = 0; i < list.GetCount(); ++i)
            names.push_back(list.GetName(i));
        return names;
    }
    return g_recentFiles;
}

void CDocManager::ClearRecentFiles()
{
    g_recentFiles.clear();
}
