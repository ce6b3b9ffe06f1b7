#pragma once

#include "platform/mfc/CDocManager.h"

class VCFileDialog;

// The program's document manager: its open dialog opens the chosen files
// itself (several at once, optionally untitled), and a file that is open
// already is offered a revert when it has unsaved changes.
class DNDocManager : public CDocManager
{
public:
    // Shows the open dialog and opens what was chosen; always false, so
    // the caller does nothing further.
    bool DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, bool open, CDocTemplate* docTemplate) override;
    // Null for a file that cannot be opened.
    CDocument* OpenDocumentFile(const CString* path) override;
    // The save prompt: the templates' filters, the proposed name; false on
    // Cancel.
    bool PromptSaveFileName(CString& fileName, UINT titleId, DWORD flags, bool open,
                            CDocTemplate* docTemplate) override;
    // The same, offering the design-template filter as well when asked.
    bool PromptSaveFileName(CString& fileName, UINT titleId, DWORD flags, bool open, CDocTemplate* docTemplate,
                            bool addTemplateFilter);
    // The template's filter (name and extension from its document string),
    // when it has both; the extension without its dot goes out when asked.
    static void AddTemplateFilter(VCFileDialog& dialog, CDocTemplate& docTemplate, CString* extension);

    // The path as the shell may pass it: a quoted path loses its leading
    // quotation mark and is cut at its last one.
    static CString CleanCommandLinePath(const CString& path);
};
