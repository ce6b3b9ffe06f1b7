#include "document/FileOpenDlg.h"

#include <QFileInfo>

#include "document/DocSummary.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/mfc/DialogResults.h"
#include "settings/AppAttributesMgr.h"

namespace {

constexpr UINT kOpenAsUntitled = 4293;

} // namespace

FileOpenDlg::FileOpenDlg(QWidget* parent, bool multipleSelection, const CString& defaultExtension)
    : VCFileDialog(true, defaultExtension, CString(),
                   OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_EXPLORER |
                       (multipleSelection ? DWORD(OFN_ALLOWMULTISELECT) : DWORD(0))),
      m_pParent(parent)
{
    SetPreviewMaker(&FileOpenDlg::MakePreview);
}

void FileOpenDlg::ShowOpenAsUntitled(bool show)
{
    SetCheckBox(show ? LoadResString(kOpenAsUntitled) : CString(), GetOpenAsUntitled());
}

int FileOpenDlg::DoModal()
{
    AppAttributesMgr* settings = m_strLocationKey.IsEmpty() ? nullptr : GetAppAttributes();
    if (settings) {
        CString folder;
        if (settings->Get(m_strLocationKey, folder) && !folder.IsEmpty())
            SetInitialDir(folder);
    }
    const int result = VCFileDialog::DoModal();
    if (result == IDOK && settings && !GetPathName().IsEmpty())
        settings->Set(m_strLocationKey, CString(QFileInfo(GetPathName().ToQString()).absolutePath()));
    return result;
}

QImage FileOpenDlg::MakePreview(const CString& path)
{
    const QString text = path.ToQString();
    if (text.isEmpty() || text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('?')))
        return QImage();
    if (!QFileInfo(text).isFile() || !VCCompressionArchive::IsArchiveFile(path))
        return QImage();
    VCCompressionArchive archive;
    if (archive.OpenArchive(path) != 0)
        return QImage();
    QImage preview = DocSummary::ReadPackagePreview(archive);
    archive.CloseArchive(true);
    return preview;
}
