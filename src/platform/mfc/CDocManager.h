#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CDocTemplate;
class CDocument;

// The framework's titles of the save prompts and their flags (hide
// read-only, path must exist, ask before overwriting).
constexpr UINT kTitleSave = 61441;
constexpr UINT kTitleSaveCopy = 61444;
constexpr DWORD kSavePromptFlags = 2054;

// The document templates of the program and the recent-file list. One
// manager is current (the application's); documents reach it through Get.
class CDocManager
{
public:
    CDocManager();
    virtual ~CDocManager();
    CDocManager(const CDocManager&) = delete;
    CDocManager& operator=(const CDocManager&) = delete;

    // The current manager, or null; not owned.
    static CDocManager* Get();
    static void Set(CDocManager* manager);

    // Takes ownership; the templates are asked in the order added.
    void AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate);
    const std::vector<std::unique_ptr<CDocTemplate>>& GetTemplates() const { return m_templates; }

    // The template with the highest confidence opens the file, unless one
    // of them has it open already: that document is answered.
    virtual CDocument* OpenDocumentFile(const CString* path);
    // The file-open prompt; false on Cancel.
    virtual bool DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, bool open, CDocTemplate* docTemplate);
    // The prompt of the save commands; without a dialog layer it answers
    // Cancel.
    virtual bool PromptSaveFileName(CString& fileName, UINT titleId, DWORD flags, bool open,
                                    CDocTemplate* docTemplate);

    // The application's recent-file list when it keeps one; otherwise a
    // list in memory: most recent first, each path once (ignoring case), at
    // most the last kMaxRecentFiles.
    static void AddToRecentFileList(const CString& path);
    static std::vector<CString> GetRecentFiles();
    static void ClearRecentFiles();
    static constexpr int kMaxRecentFiles = 16;

private:
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    CDocManager* m_pPrevious;
};
