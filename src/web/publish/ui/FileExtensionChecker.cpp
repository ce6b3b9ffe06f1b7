/*
 * Checks a file name's extension against a fixed extension or a list and, where it does not fit,
 * rewrites the name, asking first unless quiet. The constructors lower-case what they are given,
 * and Check lower-cases the typed extension, so comparisons ignore case. Check leaves the caller's
 * name untouched when the user cancels.
 */
#include "web/publish/ui/FileExtensionChecker.h"

#include <QRegularExpression>

#include "platform/common/files/VCFileName.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"

FileExtensionChecker::FileExtensionChecker(const CString& currentName, bool canChangeExtension,
                                           const CString& allowed, const CString& defaultExtension)
    : m_strCurrent(VCFileName::GetExtension(currentName).ToQString().toLower()),
      m_bCanChange(canChangeExtension),
      m_Allowed(ParseList(allowed)),
      m_strDefault(defaultExtension.ToQString().toLower())
{
}

// The current extension stays empty here, which switches off the fixed-extension rule in Check.
FileExtensionChecker::FileExtensionChecker(const CString& allowed, const CString& defaultExtension)
    : m_Allowed(ParseList(allowed)), m_strDefault(defaultExtension.ToQString().toLower())
{
}

QStringList FileExtensionChecker::ParseList(const CString& allowed)
{
    QStringList list;
    for (const QString& entry : allowed.ToQString().split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts))
        list.push_back(entry.trimmed().toLower());
    // SkipEmptyParts drops only entries with no characters; one made of blanks becomes empty after
    // trimming and goes here. "HTM; ;html" ends as "htm" and "html".
    list.removeAll(QString());
    return list;
}

QString FileExtensionChecker::WithExtension(const QString& name, const QString& extension)
{
    // A dot counts only after the last slash or backslash: with "htm", "a.b/index" becomes
    // "a.b/index.htm", while "index.txt" becomes "index.htm".
    const qsizetype dot = name.lastIndexOf(u'.');
    const qsizetype slash = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    const QString stem = dot > slash ? name.left(dot) : name;
    return stem + u'.' + extension;
}

bool FileExtensionChecker::Check(QWidget* parent, bool quiet, CString& name) const
{
    const QString extension = VCFileName::GetExtension(name).ToQString().toLower();
    // Putting the extension back returns at once, so the restored name is not held against the
    // allowed list.
    if (!m_strCurrent.isEmpty() && !m_bCanChange && extension != m_strCurrent)
    {
        const QString proposal = WithExtension(name.ToQString(), m_strCurrent);
        if (!quiet && MessageBoxService::ShowText(IDS_EXTENSION_FIXED, CString(proposal), MB_OKCANCEL, parent) != IDOK)
            return false;
        name = CString(proposal);
        return true;
    }
    // An empty list allows everything, and the default extension passes even when the list lacks
    // it.
    if (!m_Allowed.isEmpty() && !m_Allowed.contains(extension) && extension != m_strDefault)
    {
        // first() needs a non-empty list, which the condition above guarantees.
        const QString fallback = m_strDefault.isEmpty() ? m_Allowed.first() : m_strDefault;
        const QString proposal = WithExtension(name.ToQString(), fallback);
        if (!quiet && MessageBoxService::ShowText(IDS_EXTENSION_INVALID, CString(proposal), MB_OKCANCEL, parent) != IDOK)
            return false;
        name = CString(proposal);
    }
    return true;
}
