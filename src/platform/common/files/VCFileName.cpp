/*
 * Takes paths apart and builds them as plain text, asks the disk about the files they name, and
 * reads two kinds of file content: the zip signature and the older MFC archive. The text functions
 * rest on LastSeparator, whose -1 for a bare name makes the title start at 0 and the folder come
 * out empty. Those that consult the disk go through QFileInfo and answer false or fall back when
 * the file is missing.
 */
#include "platform/common/files/VCFileName.h"

#include <algorithm>
#include <cstring>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CFile.h"

bool VCFileName::IsCompressionArchiveFile(const CString& path)
{
    CFile file;
    if (path.IsEmpty() || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    char head[4] = {};
    try {
        // A file shorter than four bytes cannot hold a signature and is answered false, as is a
        // read that throws.
        if (file.Read(head, sizeof head) != sizeof head)
            return false;
    } catch (const CFileException&) {
        return false;
    }
    return std::memcmp(head, "PK\x03\x04", 4) == 0 || std::memcmp(head, "PK\x05\x06", 4) == 0;
}

bool VCFileName::LoadLegacy(const CString& path, CObject* object)
{
    if (!object || path.IsEmpty())
        return false;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    return LoadLegacy(file, object);
}

bool VCFileName::LoadLegacy(CFile& file, CObject* object)
{
    if (!object)
        return false;
    // The archive lives inside the try block, so an MFC exception from the class record, from
    // Serialize or from Close becomes false.
    try {
        CArchive ar(&file, CArchive::load);
        const CRuntimeClass* expected = object->GetRuntimeClass();
        UINT schema = 0;
        // Only the object's own class will do: a derived class's data would
        // not be what its Serialize reads.
        if (ar.ReadClass(expected, &schema) != expected)
            return false;
        // The schema stored with the class record has to be set before Serialize runs, which may
        // ask the archive for it to tell which layout to read.
        ar.SetObjectSchema(schema);
        object->Serialize(ar);
        ar.Close();
        return true;
    } catch (const CException&) {
        return false;
    }
}

namespace {

// The later of the two separators, or -1 when there is neither: in "a/b\c.png" they stand at 1 and
// 3, so 3 is returned.
qsizetype LastSeparator(const QString& path)
{
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

bool IsSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

} // namespace

CString VCFileName::GetFileTitle(const CString& path)
{
    const QString& text = path.ToQString();
    return CString(text.mid(LastSeparator(text) + 1));
}

CString VCFileName::GetExtension(const CString& path)
{
    // Searching the title alone keeps a dot in a folder name out: "v1.2/readme" has no extension,
    // while "a.tar.gz" gives "gz".
    const QString title = GetFileTitle(path).ToQString();
    const qsizetype dot = title.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? CString() : CString(title.mid(dot + 1));
}

void VCFileName::SetExt(const CString& extension)
{
    QString text = m_path.ToQString();
    const qsizetype start = LastSeparator(text) + 1;
    const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
    // Only a dot inside the name is cut. In "v1.2/readme" the name starts at 5 and the last dot is
    // at 2, so nothing is removed and "png" gives "v1.2/readme.png".
    if (dot >= start)
        text.truncate(dot);
    if (!extension.IsEmpty())
        text += QLatin1Char('.') + extension.ToQString();
    m_path = CString(text);
}

// Keeping the separator means that GetFolder followed by GetFileTitle gives the path back
// unchanged.
CString VCFileName::GetFolder(const CString& path)
{
    const QString& text = path.ToQString();
    return CString(text.left(LastSeparator(text) + 1));
}

CString VCFileName::BuildFileName(const CString& folder, const CString& name)
{
    QString left = folder.ToQString();
    QString right = name.ToQString();
    if (left.isEmpty())
        return CString(right);
    // A name that starts with a separator is still placed under the folder: "a/" and "/b" give
    // "a/b". With an empty folder the name was returned above as it is.
    while (!right.isEmpty() && IsSeparator(right.front()))
        right.remove(0, 1);
    if (!IsSeparator(left.back()))
        left += QLatin1Char('/');
    return CString(left + right);
}

// Folders count too; a link whose target is gone does not.
bool VCFileName::Exists(const CString& path)
{
    return !path.IsEmpty() && QFileInfo::exists(path.ToQString());
}

CString VCFileName::MakeBackupName(const CString& path)
{
    const QString title = GetFileTitle(path).ToQString();
    const qsizetype dot = title.lastIndexOf(QLatin1Char('.'));
    // A leading dot belongs to the name: "a/b.png" becomes "a/b.backup.png", but ".profile"
    // becomes ".profile.backup".
    const QString base = dot <= 0 ? title : title.left(dot);
    const QString extension = dot <= 0 ? QString() : title.mid(dot);
    return GetFolder(path) + CString(base + QStringLiteral(".backup") + extension);
}

CString VCFileName::MakeSafeComponent(const CString& name)
{
    // Folder parts go first, so "../x/a:b?.png" ends as "a_b_.png".
    QString title = GetFileTitle(name).ToQString();
    for (QChar& c : title)
        if (c.unicode() < 32 || c == QLatin1Char(':') || c == QLatin1Char('*') || c == QLatin1Char('?') ||
            c == QLatin1Char('"') || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('|'))
            c = QLatin1Char('_');
    title = title.trimmed();
    // A name of dots alone would climb out or stand for the folder itself.
    if (title.isEmpty() || title.count(QLatin1Char('.')) == title.size())
        return CString();
    return CString(title.left(200));
}

bool VCFileName::IsSameFile(const CString& first, const CString& second)
{
    // Needed before the comparison: the canonical path of a missing file is empty, so two missing
    // files would otherwise compare equal.
    if (!Exists(first) || !Exists(second))
        return false;
    const QFileInfo a(first.ToQString());
    const QFileInfo b(second.ToQString());
    return a.canonicalFilePath() == b.canonicalFilePath();
}

// Writes time only when it answers true.
bool VCFileName::GetModificationTime(const CString& path, qint64& time)
{
    if (path.IsEmpty())
        return false;
    const QFileInfo info(path.ToQString());
    if (!info.exists())
        return false;
    const QDateTime modified = info.lastModified();
    if (!modified.isValid())
        return false;
    time = modified.toMSecsSinceEpoch();
    return true;
}

CString VCFileName::ToUNC(const CString& path)
{
    if (path.IsEmpty())
        return path;
    const QFileInfo info(path.ToQString());
    const QString canonical = info.canonicalFilePath();
    return CString(canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical);
}

CString VCFileName::MakeTempFileName(const CString& extension)
{
    // The name is unique by its random UUID; the disk is not consulted.
    QString name = QDir::tempPath() + QLatin1String("/tessary-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!extension.IsEmpty())
        name += QLatin1Char('.') + extension.ToQString();
    return CString(name);
}
