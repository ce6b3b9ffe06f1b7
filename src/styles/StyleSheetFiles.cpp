/*
 * Stores one object as the root of a style file and reads it back. Read looks at the file to
 * choose between the compressed archive and the older plain form, while Write makes only the
 * compressed one. Failures inside come out as false, exceptions of the two caught kinds included.
 */
#include "styles/StyleSheetFiles.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/VCObject.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/mfc/CException.h"

namespace StyleSheetFiles {

namespace {
const CString kRootFork(u"document");
}

bool Read(const CString& path, VCObject& object)
{
    if (path.IsEmpty() || !QFileInfo(path.ToQString()).isFile())
        return false;
    try {
        if (VCFileName::IsCompressionArchiveFile(path)) {
            VCCompressionArchive archive;
            if (archive.OpenArchive(path) != VCCompressionArchive::kOk)
                return false;
            return XMLLoadRootObjectFromArchive(archive, object, kRootFork);
        }
        return VCFileName::LoadLegacy(path, &object);
    } catch (const CException&) {
        // The object may already hold part of the content by now; whether it is left unchanged
        // depends on its own reading methods.
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

bool Write(const CString& path, VCObject& object)
{
    const QFileInfo target(path.ToQString());
    if (path.IsEmpty() || !QDir().mkpath(target.absolutePath()))
        return false;
    VCCompressionArchive archive;
    if (archive.CreateArchive(path) != VCCompressionArchive::kOk)
        return false;
    VCClassPropertySession session;
    VCPropertyForkStore store(&session);
    store.GetFork(kRootFork)->PutObject(object.GetRuntimeClassName(), &object);
    // Negative means failed, and it stays so when the saving throws.
    int written = -1;
    try {
        written = XMLSaveAllUsedForksToArchive(store, archive);
    } catch (const std::exception&) {
        written = -1;
    }
    // The archive is closed after a failure too, and is told of it. Success needs both a count
    // that is not negative and a clean close.
    const bool closed = archive.CloseArchive(written < 0);
    return written >= 0 && closed;
}

} // namespace StyleSheetFiles
