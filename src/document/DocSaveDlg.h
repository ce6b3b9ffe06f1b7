#pragma once

#include "document/TemplatesFolderMove.h"
#include "platform/common/VCFileDialog.h"

// The dialog of the document file-name prompt. It starts in the folder of
// the last document saved ("File Save Location") and stores the chosen
// folder there again; choosing a file type gives the typed name that
// type's extension, and a save dialog shows "My Templates" while the
// template type is chosen.
class DocSaveDlg : public VCFileDialog
{
public:
    DocSaveDlg(bool open, const CString& defaultExtension, const CString& fileName, DWORD flags);

    // Where the dialog returns from the templates folder before the user
    // went anywhere.
    void SetDefaultDocDir(const CString& folder) { m_templates.SetRememberedFolder(folder); }

    // The extension a type gives a name: the pattern from its last ".",
    // letters, digits and dots only ("*.tsy" gives ".tsy", "*.*" gives ".").
    CString GetTypeExtension(int filter) const;

    int DoModal() override;
    void OnTypeChange(int filter, CString& fileName, CString& folder) override;

private:
    TemplatesFolderMove m_templates;
};
