/*
 * Adds three things to the common file dialog: remembered settings, the untitled box and a preview
 * of the chosen file. The constructor restores the filter, and DoModal restores the folder and box
 * before the dialog runs and stores the choices after OK. While it runs, OnTypeChange and
 * OnCheckBoxClicked keep the box, the templates folder and the stored template choice in step with
 * the selected type. The settings object may be absent, in which case nothing is remembered.
 */
#include "document/FileOpenDlg.h"

#include <QFileInfo>

#include <algorithm>
#include <memory>

#include "document/DocSummary.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFFBitmapPreview.h"
#include "platform/common/files/VCFFDocBase.h"
#include "platform/common/files/VCFFStorage.h"
#include "platform/mfc/DialogResults.h"
#include "settings/AppAttributesMgr.h"

namespace {

constexpr UINT kOpenAsUntitled = 4293;

const CString kLoadLocation(u"File Load Location");
// Stored counted from 1, as the start wizard's open page reads it.
const CString kOpenFilter(u"File Open Filter");
const CString kTemplateUntitled(u"File Open Template Untitled");

QImage StoragePreview(const CString& path)
{
    if (!VCFFStorage::IsStorageFile(path))
        return QImage();
    std::unique_ptr<VCFFStorage> storage = VCFFStorage::OpenFile(path);
    // Asked again after the open, so that the picture is not read for a file the user has already
    // left.
    if (!storage || VCFileDialog::IsNewerPreviewRequested())
        return QImage();
    VCFFBitmapPreview preview;
    VCFFDocBase::StoragePreview(*storage, VCFFStorage::kModeRead, preview);
    return preview.GetBitmap();
}

QImage PackagePreview(const CString& path)
{
    if (!VCCompressionArchive::IsArchiveFile(path))
        return QImage();
    VCCompressionArchive archive;
    if (archive.OpenArchive(path) != 0)
        return QImage();
    QImage preview = DocSummary::ReadPackagePreview(archive);
    archive.CloseArchive(true);
    return preview;
}

} // namespace

FileOpenDlg::FileOpenDlg(QWidget* parent, bool multipleSelection, const CString& defaultExtension)
    : VCFileDialog(true, defaultExtension, CString(),
                   OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_EXPLORER |
                       (multipleSelection ? DWORD(OFN_ALLOWMULTISELECT) : DWORD(0))),
      m_pParent(parent)
{
    SetPreviewMaker(&FileOpenDlg::MakePreview);
    if (AppAttributesMgr* settings = GetAppAttributes()) {
        int filter = 0;
        settings->Get(kOpenFilter, filter);
        // The stored number counts from 1: a stored 3 selects index 2, while a missing setting
        // leaves 0 and selects index 0.
        SetSelectedFilter(std::max(0, filter - 1));
    }
}

void FileOpenDlg::ShowOpenAsUntitled(bool show)
{
    // An empty text is what hides the box, as IsOpenAsUntitledShown tests for it. The current tick
    // is passed back in so that showing or hiding does not change it.
    SetCheckBox(show ? LoadResString(kOpenAsUntitled) : CString(), GetOpenAsUntitled());
}

CString FileOpenDlg::LocationKey() const
{
    return m_strLocationKey.IsEmpty() ? kLoadLocation : m_strLocationKey;
}

CString FileOpenDlg::GetFilterExtension(int filter) const
{
    if (filter < 0 || filter >= int(GetFilters().size()))
        return CString();
    // Only the first of several patterns counts: "*.abc;*.def" gives "abc". A pattern of "*.*" is
    // stripped down to nothing and gives an empty extension.
    QString pattern = GetFilters()[size_t(filter)].patterns.ToQString();
    pattern = pattern.section(QLatin1Char(';'), 0, 0).trimmed();
    while (pattern.startsWith(QLatin1Char('*')) || pattern.startsWith(QLatin1Char('.')))
        pattern.remove(0, 1);
    return CString(pattern);
}

bool FileOpenDlg::IsTemplateType(int filter) const
{
    return TemplatesFolderMove::IsTemplateExtension(GetFilterExtension(filter));
}

// Without the box shown, a type change leaves the folder alone as well. A template type brings
// back the stored tick; any other type clears it.
void FileOpenDlg::OnTypeChange(int filter, CString& /*fileName*/, CString& folder)
{
    if (!IsOpenAsUntitledShown())
        return;
    bool untitled = false;
    if (IsTemplateType(filter)) {
        m_templates.EnterTemplates(folder);
        if (AppAttributesMgr* settings = GetAppAttributes())
            settings->Get(kTemplateUntitled, untitled);
    } else {
        m_templates.LeaveTemplates(folder);
    }
    SetOpenAsUntitled(untitled);
}

// For a template type the choice is stored at once, so it is kept even if the dialog is then
// cancelled. For other types it lasts only for this dialog.
void FileOpenDlg::OnCheckBoxClicked(bool checked)
{
    SetOpenAsUntitled(checked);
    if (IsTemplateType(GetSelectedFilterIndex()))
        if (AppAttributesMgr* settings = GetAppAttributes())
            settings->Set(kTemplateUntitled, checked);
}

int FileOpenDlg::DoModal()
{
    AppAttributesMgr* settings = GetAppAttributes();
    const bool offered = IsOpenAsUntitledShown();
    if (settings) {
        CString folder;
        // An empty stored folder is ignored, leaving the initial directory as it was.
        if (settings->Get(LocationKey(), folder) && !folder.IsEmpty())
            SetInitialDir(folder);
        bool untitled = false;
        if (offered && IsTemplateType(GetSelectedFilterIndex()) && settings->Get(kTemplateUntitled, untitled))
            SetOpenAsUntitled(untitled);
    }
    const int result = VCFileDialog::DoModal();
    // Cancelling, or an OK without a path, leaves the stored folder and filter as they were.
    if (result == IDOK && settings && !GetPathName().IsEmpty()) {
        settings->Set(LocationKey(), CString(QFileInfo(GetPathName().ToQString()).absolutePath()));
        settings->Set(kOpenFilter, GetSelectedFilterIndex() + 1);
        if (offered && IsTemplateType(GetSelectedFilterIndex()))
            settings->Set(kTemplateUntitled, GetOpenAsUntitled());
    }
    return result;
}

QImage FileOpenDlg::MakePreview(const CString& path)
{
    const QString text = path.ToQString();
    if (text.isEmpty() || text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('?')) ||
        text.contains(QLatin1Char('"')))
        return QImage();
    // The compound document is tried first; a file that is none, or holds no picture, falls
    // through to the package reader.
    if (QImage preview = StoragePreview(path); !preview.isNull())
        return preview;
    if (!QFileInfo(text).isFile() || VCFileDialog::IsNewerPreviewRequested())
        return QImage();
    QImage preview = PackagePreview(path);
    // Older documents have no reader yet, so they show no preview.
    if (VCFileDialog::IsNewerPreviewRequested())
        return QImage();
    return preview;
}
