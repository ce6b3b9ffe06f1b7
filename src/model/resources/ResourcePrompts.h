#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// The questions the resource store asks the user about a missing linked
// file. The user-interface layer above the model answers them with its
// message box and file dialog; tests install a script. With none installed
// nothing is asked: the file is skipped.
class IResourcePrompts
{
public:
    // What the open-file dialog is told.
    struct FileRequest
    {
        CString defaultExtension;
        CString fileTitle;
        CString filter;
        CString title;
        CString initialFolder;
        DWORD flags = 0;
    };

    virtual ~IResourcePrompts() = default;

    // Shows the text in the user-interface library's message box of that
    // style; style 2 answers 0 locate, 1 skip, 2 locate all, 3 skip all.
    virtual int ShowMessage(const CString& text, int style) = 0;
    // Runs the open-file dialog; false when the user cancels.
    virtual bool ChooseFile(const FileRequest& request, CString& chosen) = 0;

    static IResourcePrompts* Get();
    // Not owned; null removes it.
    static void Set(IResourcePrompts* prompts);
};
