#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QFileDialog;

// The folder chooser: a titled folder browser that starts at a given folder
// and answers the folder chosen. It opens through the dialog service, so a
// test picks the folder with SetFolder and presses OK.
class VUIBrowseForFolder : public VCResourceDialog
{
    Q_OBJECT

public:
    // The new-style browser (the only one here: it can make new folders).
    static constexpr UINT BIF_NEWDIALOGSTYLE = 64;

    VUIBrowseForFolder(const CString& title, UINT flags, const CString& initialFolder, QWidget* parent = nullptr);

    // The folder picked; empty until OK.
    const CString& GetFolder() const { return m_strFolder; }
    UINT GetFlags() const { return m_nFlags; }
    const CString& GetInitialFolder() const { return m_strInitialFolder; }
    // Selects the folder in the browser, as the user would.
    void SetFolder(const CString& folder);

    // Runs the browser; true with the folder when the user picked a
    // non-empty one.
    static bool Browse(const CString& title, UINT flags, const CString& initialFolder, CString& folder,
                       QWidget* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    QFileDialog* m_pBrowser;
    UINT m_nFlags;
    CString m_strInitialFolder;
    CString m_strFolder;
};
