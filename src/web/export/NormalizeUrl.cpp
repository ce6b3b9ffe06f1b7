/*
 * Tests the trimmed text for one form after another, and the first match decides; only text that
 * no test claims gets the web scheme in front. Empty or blank input gives an empty address.
 */
#include "web/export/NormalizeUrl.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT kWebScheme = 3110;

bool ColonAt(const QString& text, qsizetype position)
{
    return text.size() > position && text.at(position) == u':';
}
} // namespace

CString NormalizeUrl(const CString& typed)
{
    const QString text = typed.ToQString().trimmed();
    if (text.isEmpty())
        return CString();
    if (text.startsWith(QStringLiteral("\\\\")) || text.startsWith(QStringLiteral("//")))
        return CString(text);
    if (text.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
        const QUrl url(text);
        if (url.isLocalFile())
            return CString(QDir::toNativeSeparators(url.toLocalFile()));
    }
    // This must come before the slash test below: an existing folder "/srv/site" also starts with
    // a slash and would be returned without its "index.html".
    if (QFileInfo(text).isDir())
        return CString(QDir(text).filePath(QStringLiteral("index.html")));
    // A drive ("c:"), or a scheme of four or five letters ("http:", "https:").
    if (ColonAt(text, 1) || ColonAt(text, 4) || ColonAt(text, 5) || text.startsWith(u'/'))
        return CString(text);
    return LoadResString(kWebScheme) + CString(text);
}
