#pragma once

#include "wizard/CLogoParamElementDlg.h"

class QPushButton;

namespace VorelGDI {
class DocResource;
}

// Edits a picture parameter: the file of the first picture, a browse
// button, and the file typed in taken when the edit loses the focus. Each
// picture of the parameter is replaced in its place by a picture of the
// new file.
class CLogoParamImageElementDlg : public CLogoParamElementDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20240,
        IDC_FILE = 26015,
        IDC_BROWSE = 24191
    };

    CLogoParamImageElementDlg(const LogoParam& param, CLogoParamsChildInterface* owner, DornelDoc* document,
                              QWidget* parent);
    ~CLogoParamImageElementDlg() override;

    QPushButton* GetBrowseButton() const { return m_pBrowse; }
    void OnBrowse();
    // Imports the file into the document (embedded when asked) and puts it
    // into every picture of the parameter; on failure says so and changes
    // nothing.
    bool Import(const CString& path, bool embed);

private:
    void ReplacePictures(VorelGDI::DocResource* resource);

    DornelDoc* m_pDocument;
    QPushButton* m_pBrowse = nullptr;
    CString m_strImported;
    // The document's resource store keeps it.
    VorelGDI::DocResource* m_pResource = nullptr;
};
