/*
 * Turns a path typed for a page into a folder path and a file name, and runs the checks a dialog
 * needs before it takes that path. Split parses the text and looks the folder up, Joined writes
 * the parts back in either slash style, and Check uses both around the tests for extension,
 * capitals and a name already in use. IsSameFile stands apart: it compares two files by their
 * place on disk.
 */
#include "web/sitemanager/sheets/SitePathParts.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QStringList>

#include "document/DornelDoc.h"
#include "model/webinfo/WebPathHelpers.h"
#include "model/site/PageFileNameChecker.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/export/HTMLExport.h"
#include "web/publish/ui/FileExtensionChecker.h"

namespace {

constexpr UINT kInvalidCharacters = 6213;
constexpr UINT kNameMissing = 6317;
constexpr UINT kPageExtensions = 4339;
constexpr UINT kCreateFolder = 53000;

} // namespace

// Either slash style is read, and leading or doubled slashes drop out: "/news//today.html" gives
// the folder path "news/" and the name "today.html".
SitePathParts SitePathParts::Split(DornelDoc* document, const CString& typed)
{
    SitePathParts parts;
    QString path = typed.ToQString().trimmed();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Without a slash this is -1, so mid(0) takes the whole text as the name and left(0) leaves no
    // folders.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    const QStringList folders = path.left(slash + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString folderPath;
    for (const QString& folder : folders) {
        if (!IsWebNameComponent(CString(folder)))
            parts.valid = false;
        folderPath += folder + QLatin1Char('/');
    }
    if (!name.isEmpty() && !IsWebNameComponent(CString(name)))
        parts.valid = false;
    parts.folderPath = CString(folderPath);
    parts.name = CString(name);
    WebSiteDirectory* root = document ? document->GetWebRootDir() : nullptr;
    // A path with a bad part is not looked up, so its folder stays null.
    if (root && parts.valid)
        parts.folder = root->FindByPath(parts.folderPath);
    return parts;
}

CString SitePathParts::Joined(bool backslashes) const
{
    QString path = folderPath.ToQString() + name.ToQString();
    if (backslashes)
        path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return CString(path);
}

bool SitePathParts::Check(QLineEdit* edit, DornelDoc* document, const CString& currentName, int pageIndex,
                          const WebTreeHtmlPage* node, bool offerLowerCase, CString* confirmedFolder,
                          SitePathParts& parts)
{
    parts = Split(document, CString(edit->text()));
    if (!parts.valid) {
        VUIDlgUtils::InvalidInput(edit, kInvalidCharacters);
        return false;
    }
    edit->setText(parts.Joined(true).ToQString());
    if (parts.name.IsEmpty()) {
        VUIDlgUtils::InvalidInput(edit, kNameMissing);
        return false;
    }
    CString extension(u"html");
    if (document)
        document->GetPageFileExtension(extension);
    const FileExtensionChecker extensions(currentName, true, LoadResString(kPageExtensions), extension);
    if (!extensions.Check(edit->window(), false, parts.name))
        return false;
    if (offerLowerCase && document && !ConfirmLowerCaseFileName(document->GetKeyValues(), parts.name))
        return false;
    // Written a second time because the checks above were handed parts.name, and the edit must
    // show the name as it stands after them.
    edit->setText(parts.Joined(true).ToQString());
    if (parts.folder)
        return !document || PageFileNameChecker(document).IsUnique(edit->window(), pageIndex, node, parts.name,
                                                                    parts.folder);
    // A null confirmedFolder means there is no memory, and the question below comes up at every
    // call.
    if (confirmedFolder && parts.folderPath == *confirmedFolder)
        return true;
    QString shown = parts.folderPath.ToQString();
    if (shown.endsWith(QLatin1Char('/')))
        shown.chop(1);
    shown.replace(QLatin1Char('/'), QLatin1Char('\\'));
    QString text = LoadResString(kCreateFolder).ToQString();
    text.replace(QStringLiteral("%s"), shown);
    if (MessageBoxService::ShowText(kCreateFolder, CString(text), MB_OKCANCEL | MB_ICONQUESTION, edit->window()) !=
        IDOK)
        return false;
    if (confirmedFolder)
        *confirmedFolder = parts.folderPath;
    return true;
}

bool IsSameFile(const CString& a, const CString& b)
{
    const QFileInfo left(a.ToQString());
    const QFileInfo right(b.ToQString());
    // canonicalFilePath resolves links but is empty for a missing file, so two different missing
    // files would compare equal; the absolute paths decide then.
    if (left.exists() && right.exists())
        return left.canonicalFilePath() == right.canonicalFilePath();
    return left.absoluteFilePath() == right.absoluteFilePath();
}
