/*
 * Loads and saves a font map by way of a temporary KeyFontMap. Loading picks the archive or the
 * older reader by the file's form, and assigns the caller's map only after the read succeeded.
 * Saving puts the holder in the root fork of a property store and writes the used forks to a new
 * archive. Standard exceptions from reading or writing the contents become a false result.
 */
#include "settings/FontMapFile.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/kernel/IClassProperty.h"
#include "settings/KeyFontMap.h"

namespace {
const char16_t* const kRootFork = u"document";
} // namespace

bool LoadFontMapFile(const CString& path, VCFontMap& map)
{
    KeyFontMap holder;
    try {
        if (VCFileName::IsCompressionArchiveFile(path)) {
            VCCompressionArchive archive;
            if (archive.OpenArchive(path) != VCCompressionArchive::kOk)
                return false;
            if (!XMLLoadRootObjectFromArchive(archive, holder, CString(kRootFork)))
                return false;
        } else if (!VCFileName::LoadLegacy(path, &holder)) {
            return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    map = *holder.GetFontMap();
    return true;
}

bool SaveFontMapFile(const CString& path, const VCFontMap& map)
{
    const QFileInfo target(path.ToQString());
    if (path.IsEmpty() || !QDir().mkpath(target.absolutePath()))
        return false;
    KeyFontMap holder;
    holder.SetFontMap(map);
    VCCompressionArchive archive;
    if (archive.CreateArchive(path) != VCCompressionArchive::kOk)
        return false;
    VCClassPropertySession session;
    VCPropertyForkStore store(&session);
    store.GetFork(kRootFork)->PutObject(holder.GetRuntimeClassName(), &holder);
    int written = -1;
    try {
        written = XMLSaveAllUsedForksToArchive(store, archive);
    } catch (const std::exception&) {
        written = -1;
    }
    // Closed after a failed write too, with the argument saying whether it failed. A close that
    // fails also makes the save fail, even if the forks were written.
    const bool closed = archive.CloseArchive(written < 0);
    return written >= 0 && closed;
}
