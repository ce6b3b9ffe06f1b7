/*
 * Archives a picture path twice, as held and relative to the document's folder, and on loading
 * picks the one that names an existing file.
 */
#include "pdf/forms/options/FormIconPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "model/PropertyFunctions.h"
#include "platform/common/files/VCFileName.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CDocument.h"

namespace FormIconPath {

namespace {
// The folder of the document file the archive belongs to; empty without one.
QString BaseFolder(const CArchive& ar)
{
    if (!ar.m_pDocument || ar.m_pDocument->GetPathName().IsEmpty())
        return QString();
    return QFileInfo(ar.m_pDocument->GetPathName().ToQString()).absolutePath();
}
} // namespace

void Serialize(CArchive& ar, CString& path)
{
    const QString base = BaseFolder(ar);
    if (ar.IsStoring()) {
        // For a document in /docs and a picture /docs/icons/a.png this is icons/a.png; with the
        // document now in /new, loading tries /new/icons/a.png.
        const QString relative =
            base.isEmpty() || path.IsEmpty() ? path.ToQString() : QDir(base).relativeFilePath(path.ToQString());
        ar << path << CString(relative);
        return;
    }
    CString absolute, relative;
    // Both texts are read before either is tested, in the order they were written, or the archive
    // would fall out of step.
    ar >> absolute >> relative;
    if (!absolute.IsEmpty() && VCFileName::Exists(absolute)) {
        path = absolute;
        return;
    }
    if (relative.IsEmpty())
        return;
    const QString resolved = base.isEmpty() ? relative.ToQString()
                                            : QDir::cleanPath(QDir(base).absoluteFilePath(relative.ToQString()));
    if (VCFileName::Exists(CString(resolved)))
        path = CString(resolved);
}

// The default value is ignored, so a path equal to it is written as well.
bool Row::Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString&) const
{
    if (ex.IsStoring())
        WriteStringProperty(ex.GetNode(), key, value);
    else
        ReadStringProperty(ex.GetNode(), key, value);
    return true;
}

CString Row::Other(const CString&, int) const
{
    // The running program's own file surely exists.
    return CString(QCoreApplication::applicationFilePath());
}

} // namespace FormIconPath
