/*
 * Carries text styles between documents and an archive file. Saving copies a document's sheet into
 * a member sheet and writes that; applying loads a file into the same member, hands its styles to
 * the document and then drops it. Because both directions share that member, each operation
 * replaces what the one before left there.
 */
#include "settings/TextStyleDefaults.h"

#include <QDir>
#include <QFileInfo>

#include "platform/common/InstallRegistryPath.h"
#include "platform/common/files/VCAppUserFile.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "settings/SettingsArchive.h"

TextStyleDefaults::TextStyleDefaults() = default;

TextStyleDefaults::~TextStyleDefaults() = default;

CString TextStyleDefaults::GetConfigFile()
{
    return VCAppUserFile::GetUserRegFile(CString(u"Directories"), CString(u"TextStyles"),
                                         CString(u"Program\\TextStyles.zip"));
}

CString TextStyleDefaults::GetInstalledFile()
{
    const CString path = ResolveInstallRegistryPath(CString(u"Program\\TextStyles.zip"));
    // Without an installation's registry there is no folder to look in.
    return QDir::isAbsolutePath(path.ToQString()) ? path : CString();
}

bool TextStyleDefaults::SaveFromDocument(const Story::CRoot& root)
{
    return SaveFromDocument(root, GetConfigFile());
}

bool TextStyleDefaults::SaveFromDocument(const Story::CRoot& root, const CString& path)
{
    // A root without a style sheet still saves, writing an empty sheet, which a later apply
    // reports as not read.
    m_pStyles = std::make_unique<Story::CStyleSheet>();
    if (const Story::CStyleSheet* sheet = root.GetStyleSheet())
        m_pStyles->CopyFrom(*sheet);
    QDir().mkpath(QFileInfo(path.ToQString()).absolutePath());
    return SettingsArchive::Save(path, *m_pStyles);
}

bool TextStyleDefaults::ApplyToDocument(Story::CStyleSheet& sheet, bool merge)
{
    // Until the user saves styles of their own, the program's are theirs.
    const CString user = GetConfigFile();
    // Existence alone decides. A user file that cannot be read makes the call return false and
    // does not fall back to the installed styles.
    if (QFileInfo::exists(user.ToQString()))
        return ApplyToDocument(sheet, merge, user);
    const CString installed = GetInstalledFile();
    return !installed.IsEmpty() && ApplyToDocument(sheet, merge, installed);
}

bool TextStyleDefaults::ApplyToDocument(Story::CStyleSheet& sheet, bool merge, const CString& path)
{
    m_pStyles = std::make_unique<Story::CStyleSheet>();
    // A file that loads but holds no styles counts as unread.
    const bool read = SettingsArchive::Load(path, *m_pStyles) && !m_pStyles->IsEmpty();
    // Without the file's styles the sheet keeps its own: emptying it would
    // leave the document's text without styles.
    if (read) {
        if (merge) {
            // Names are looked up as the sheet grows, so of two styles with one name in the file
            // the first is added.
            for (const Story::CStyle* style : m_pStyles->GetStyles())
                if (style && !sheet.Get(style->GetName()))
                    sheet.Add(*style);
        } else {
            sheet.CopyFrom(*m_pStyles);
        }
    }
    m_pStyles.reset();
    return read;
}

TextStyleDefaults& GetTextStyleDefaults()
{
    static TextStyleDefaults defaults;
    return defaults;
}
