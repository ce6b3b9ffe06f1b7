/*
 * Small stateless helpers that turn gallery values into text fit for HTML and script, and copy
 * support files beside a page.
 */
#include "gallery/objects/GalleryMarkup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "model/links/ScriptText.h"
#include "web/export/HTMLExport.h"

namespace GalleryMarkup {

CString CaptionEntities(const CString& caption)
{
    QString out;
    // Each source character is replaced once in a single pass, so the ampersand of an entity just
    // written is not escaped again.
    for (const QChar ch : caption.ToQString()) {
        switch (ch.unicode()) {
        case u'"':
            out += u"&quot;";
            break;
        case u'&':
            out += u"&amp;";
            break;
        case u'\'':
            out += u"&#39;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        default:
            out += ch;
        }
    }
    return CString(out);
}

CString ScriptText(const CString& text)
{
    return EscapeScriptText(text);
}

CString WebColour(const CString& stored, const char16_t* fallback)
{
    static const QRegularExpression form(QStringLiteral("^0x[0-9A-Fa-f]{6}$"));
    const QString value = form.match(stored.ToQString()).hasMatch() ? stored.ToQString() : QString::fromUtf16(fallback);
    // Dropping the two-character prefix turns "0x1A2B3C" into "#1A2B3C"; the digits keep their
    // case.
    return CString(u'#' + value.mid(2));
}

CString ImagesPrefix(const HTMLExport& exporter)
{
    // The exporter resolves the address of a file, so a made-up name is resolved and then cut off:
    // "images/a.html" leaves "images/".
    static const QString probe = QStringLiteral("a.html");
    const QString url =
        exporter.GetRelativeUrl(exporter.GetCurrentPath(HTMLExport::PathImagesWeb) + CString(probe)).ToQString();
    return CString(url.left(url.size() - probe.size()));
}

CString ScriptId(const CString& id)
{
    QString out = id.ToQString();
    // Letters outside ASCII are replaced too, so "my-set 1" becomes "my_set_1".
    for (QChar& ch : out)
        if (!(ch.isLetterOrNumber() && ch.unicode() < 0x80) && ch != u'_')
            ch = u'_';
    return CString(out);
}

bool CopyFile(const CString& source, const CString& target, bool onlyMissing)
{
    const QString to = target.ToQString();
    if (QFileInfo::exists(to)) {
        if (onlyMissing)
            return true;
        // QFile::copy refuses to overwrite, so the old target has to go first.
        QFile::remove(to);
    }
    QDir().mkpath(QFileInfo(to).absolutePath());
    return !source.IsEmpty() && QFile::copy(source.ToQString(), to);
}

CString Tenths(int tenths)
{
    return CString(QString::number(tenths / 10.0, 'f', 1));
}

} // namespace GalleryMarkup
