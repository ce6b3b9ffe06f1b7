/*
 * Saves one object as a ZIP package and reads it back, from a file or from memory. SaveToBytes
 * builds the whole package in memory, and Save touches the target file only once that has worked.
 * The package readers each open an archive and end in LoadPackage, which asks for the same root
 * fork that SaveToBytes wrote. WriteBlob and ReadBlob stand apart: they put raw bytes inside a
 * CArchive, and a bad length is reported by an exception instead of false.
 */
#include "settings/SettingsArchive.h"

#include <QDebug>

#include "platform/common/files/AtomicReplace.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/VCObject.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"

namespace {
// Written by SaveToBytes and looked up by LoadPackage; another name would leave existing packages
// unreadable.
const char16_t kRootFork[] = u"document";
}

QByteArray SettingsArchive::SaveToBytes(IPropHandler& object)
{
    // Declared before the archive, which works on it by pointer, so that it is destroyed after it.
    CMemFile memory;
    VCCompressionArchive archive;
    if (archive.NewArchive(&memory) != VCCompressionArchive::kOk) {
        qWarning() << "Settings not saved: no archive";
        return QByteArray();
    }
    // Every value is written, so that a key keeps its type and value even
    // where a later version registers another default.
    VCClassPropertySession session(nullptr, true, false);
    VCPropertyForkStore store(&session);
    store.GetFork(kRootFork)->PutObject(object.GetOutputRuntimeClassName(), &object);
    const int written = XMLSaveAllUsedForksToArchive(store, archive);
    // The archive is closed after a failed write too, and before Detach takes the bytes. A failed
    // close also counts as not saved.
    const bool closed = archive.CloseArchive(written < 0);
    if (written < 0 || !closed) {
        qWarning() << "Settings not saved:" << VCCompressionArchive::GetErrorText(archive.GetLastError()).ToQString();
        return QByteArray();
    }
    return memory.Detach();
}

bool SettingsArchive::Save(const CString& path, IPropHandler& object)
{
    const QByteArray bytes = SaveToBytes(object);
    // Empty bytes mean failure, with the reason already logged; this warning adds the path.
    if (bytes.isEmpty()) {
        qWarning() << "Settings not saved:" << path.ToQString();
        return false;
    }
    QString error;
    if (!AtomicReplace::Write(path.ToQString(), bytes, &error)) {
        qWarning() << "Settings not saved:" << path.ToQString() << error;
        return false;
    }
    return true;
}

bool SettingsArchive::Load(const CString& path, VCObject& object)
{
    if (!VCFileName::Exists(path))
        return false;
    if (!VCFileName::IsCompressionArchiveFile(path))
        return VCFileName::LoadLegacy(path, &object);
    VCCompressionArchive archive;
    if (archive.OpenArchive(path) != VCCompressionArchive::kOk)
        return false;
    return LoadPackage(archive, object);
}

bool SettingsArchive::LoadPackageFile(const CString& path, IPropHandler& object)
{
    if (!VCFileName::Exists(path) || !VCFileName::IsCompressionArchiveFile(path))
        return false;
    VCCompressionArchive archive;
    // Opening can fail by return code or by exception, and both become false. LoadPackage runs
    // outside the try, so a CException from there reaches the caller.
    try {
        if (archive.OpenArchive(path) != VCCompressionArchive::kOk)
            return false;
    } catch (const CException&) {
        return false;
    }
    return LoadPackage(archive, object);
}

bool SettingsArchive::IsPackage(const QByteArray& bytes)
{
    // A ZIP file starts with a local file header (PK 3 4) or, when it has no entries, with the end
    // of central directory record (PK 5 6).
    return bytes.startsWith(QByteArray("PK\x03\x04", 4)) || bytes.startsWith(QByteArray("PK\x05\x06", 4));
}

bool SettingsArchive::LoadFromBytes(const QByteArray& bytes, IPropHandler& object, IDocument* document)
{
    if (!IsPackage(bytes))
        return false;
    CMemFile memory(bytes);
    VCCompressionArchive archive;
    try {
        if (archive.OpenArchive(&memory) != VCCompressionArchive::kOk)
            return false;
    } catch (const CException&) {
        return false;
    }
    return LoadPackage(archive, object, document);
}

bool SettingsArchive::LoadPackage(VCCompressionArchive& archive, IPropHandler& object, IDocument* document)
{
    return XMLLoadRootObjectFromArchive(archive, object, CString(kRootFork), document);
}

void SettingsArchive::WriteBlob(CArchive& ar, const QByteArray& blob)
{
    ar << DWORD(blob.size());
    // An empty blob is stored as its zero length alone; three bytes take seven in the archive.
    if (!blob.isEmpty())
        ar.Write(blob.constData(), UINT(blob.size()));
}

QByteArray SettingsArchive::ReadBlob(CArchive& ar)
{
    DWORD length = 0;
    ar >> length;
    // The length comes from the file: never trust it beyond what remains.
    if (length > ar.GetRemaining())
        throw CArchiveException(CArchiveException::badIndex);
    // The buffer needs no clearing, since the read below either fills it completely or throws.
    QByteArray blob(qsizetype(length), Qt::Uninitialized);
    if (length && ar.Read(blob.data(), UINT(length)) != length)
        throw CArchiveException(CArchiveException::endOfFile);
    return blob;
}
