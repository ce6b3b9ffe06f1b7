/*
 * Switches a dialog's folder to the user's templates folder and back again. EnterTemplates stores
 * the folder being left in m_strRemembered, and LeaveTemplates later puts it back through the same
 * in-out argument. The remembered folder is not cleared on leaving, so it serves the next round
 * too.
 */
#include "document/TemplatesFolderMove.h"

#include <QDir>

#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCAppUserFile.h"

namespace {

constexpr UINT kTemplateExtension = 2374;
constexpr UINT kTemplatesFolder = 3845;

// Compares cleaned paths as text, ignoring case, so "C:/A/" and "c:/a" count as the same folder.
bool SameFolder(const CString& a, const CString& b)
{
    return QDir::cleanPath(a.ToQString()).compare(QDir::cleanPath(b.ToQString()), Qt::CaseInsensitive) == 0;
}

} // namespace

CString TemplatesFolderMove::GetTemplatesFolder()
{
    return CString(QDir(VCAppUserFile::GetUserFolderName().ToQString())
                       .filePath(LoadResString(kTemplatesFolder).ToQString()));
}

bool TemplatesFolderMove::IsTemplateExtension(const CString& extension)
{
    QString bare = extension.ToQString().trimmed();
    while (bare.startsWith(QLatin1Char('*')) || bare.startsWith(QLatin1Char('.')))
        bare.remove(0, 1);
    return !bare.isEmpty() &&
           bare.compare(LoadResStringWithPlaceholders(kTemplateExtension).ToQString(), Qt::CaseInsensitive) == 0;
}

void TemplatesFolderMove::EnterTemplates(CString& folder)
{
    const CString templates = GetTemplatesFolder();
    // Entering twice must not remember the templates folder itself, or LeaveTemplates would have
    // nowhere else to return to.
    if (!SameFolder(folder, templates))
        m_strRemembered = folder;
    // A new user has no templates folder yet; the dialog needs one to show.
    QDir().mkpath(templates.ToQString());
    folder = templates;
}

void TemplatesFolderMove::LeaveTemplates(CString& folder)
{
    if (m_strRemembered.IsEmpty())
        return;
    // A folder the user browsed to from the templates stays.
    if (!SameFolder(folder, GetTemplatesFolder()))
        m_strRemembered = folder;
    folder = m_strRemembered;
}
