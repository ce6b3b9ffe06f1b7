/*
 * Runs the file dialog with a remembered folder and keeps the typed name and the folder in step
 * with the chosen file type. The folder is read from the settings on construction and written back
 * after an accepted choice. A type change replaces the name's extension and, when saving, moves in
 * or out of the templates folder through m_templates.
 */
#include "document/DocSaveDlg.h"

#include <QFileInfo>

#include "platform/mfc/DialogResults.h"
#include "settings/AppAttributesMgr.h"

namespace {

const CString kSaveLocation(u"File Save Location");

} // namespace

DocSaveDlg::DocSaveDlg(bool open, const CString& defaultExtension, const CString& fileName, DWORD flags)
    : VCFileDialog(open, defaultExtension, fileName, flags)
{
    if (AppAttributesMgr* settings = GetAppAttributes()) {
        CString folder;
        if (settings->Get(kSaveLocation, folder) && !folder.IsEmpty())
            SetInitialDir(folder);
    }
}

CString DocSaveDlg::GetTypeExtension(int filter) const
{
    if (filter < 0 || filter >= int(GetFilters().size()))
        return CString();
    QString pattern = GetFilters()[size_t(filter)].patterns.ToQString();
    const qsizetype dot = pattern.lastIndexOf(QLatin1Char('.'));
    // Only the last pattern of a list counts: "*.htm;*.html" gives ".html".
    if (dot >= 0)
        pattern = pattern.mid(dot);
    pattern = pattern.trimmed();
    qsizetype kept = 0;
    while (kept < pattern.size() && (pattern[kept] == QLatin1Char('.') || pattern[kept].isLetterOrNumber()))
        ++kept;
    return CString(pattern.left(kept));
}

int DocSaveDlg::DoModal()
{
    const int result = VCFileDialog::DoModal();
    // A cancelled dialog leaves the stored folder as it was.
    if (result == IDOK && !GetPathName().IsEmpty())
        if (AppAttributesMgr* settings = GetAppAttributes())
            settings->Set(kSaveLocation, CString(QFileInfo(GetPathName().ToQString()).absolutePath()));
    return result;
}

void DocSaveDlg::OnTypeChange(int filter, CString& fileName, CString& folder)
{
    QString name = fileName.ToQString();
    // Only the name's own dot counts, not one in a folder typed before it.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // "docs/page.tsy" becomes "docs/page", but "a.b/page" is kept whole. With neither a dot nor a
    // slash both searches give -1 and nothing is cut.
    if (dot > name.lastIndexOf(QLatin1Char('/')))
        name.truncate(dot);
    const CString extension = GetTypeExtension(filter);
    // Nothing typed stays nothing, not a bare extension.
    if (!name.isEmpty() && extension != CString(u"."))
        name += extension.ToQString();
    fileName = CString(name);
    if (IsOpenDialog())
        return;
    // The name's suffix comes without its dot, the type's extension with it.
    const CString chosen = name.isEmpty() ? extension : CString(QFileInfo(name).suffix());
    if (TemplatesFolderMove::IsTemplateExtension(chosen))
        m_templates.EnterTemplates(folder);
    else
        m_templates.LeaveTemplates(folder);
}
