#include "document/FileOpenDlg.h"

FileOpenDlg::FileOpenDlg(QWidget* parent, bool multipleSelection, const CString& defaultExtension)
    : VCFileDialog(true, defaultExtension, CString(),
                   OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_EXPLORER |
                       (multipleSelection ? DWORD(OFN_ALLOWMULTISELECT) : DWORD(0))),
      m_pParent(parent)
{
}
