// An object style on the clipboard, for pasting its look onto other
// objects.
#include <QByteArray>

#include <exception>
#include <memory>

#include "model/styles/ObStyle.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"

namespace {

// The writer and the reader both use this name for the root, so it has to stay the same on both
// sides.
const CString kRootFork(u"document");

} // namespace

// Saves the style through a property store into a compressed archive held in memory. Any failure,
// thrown or returned, ends as an empty array.
QByteArray ObStyle::GetClipboardData()
{
    CMemFile file(4096);
    VCCompressionArchive archive;
    if (archive.NewArchive(&file) < 0)
        return {};
    int written = -1;
    {
        // This block destroys the store and then the session before the archive is closed.
        VCClassPropertySession session;
        VCPropertyForkStore store(&session);
        try {
            store.GetFork(kRootFork)->PutObject(GetRuntimeClassName(), this);
            written = XMLSaveAllUsedForksToArchive(store, archive);
        } catch (const CException&) {
            written = -1;
        } catch (const std::exception&) {
            written = -1;
        }
    }
    // CloseArchive stands first in the condition so that it runs after a failed save too, and its
    // argument tells it that fewer than one item was written.
    if (!archive.CloseArchive(written < 1) || written < 1)
        return {};
    return file.Detach();
}

bool ObStyle::CopyToClipboard(CLIPFORMAT format)
{
    if (format == 0)
        return false;
    const QByteArray data = GetClipboardData();
    if (data.isEmpty())
        return false;
    // Adding to a source already on the clipboard keeps the formats it holds; a new source would
    // replace them.
    if (COleDataSource* ours = COleDataSource::GetClipboardOwner()) {
        ours->CacheGlobalData(format, data);
        return true;
    }
    auto* source = new COleDataSource;
    source->CacheGlobalData(format, data);
    // SetClipboard hands the source over, so it is not deleted here.
    source->SetClipboard();
    return true;
}

// Accepts two forms, told apart by their content: the compressed archive that GetClipboardData
// writes, and a plain object archive.
Kernel::CPtr<ObStyle> ObStyle::ReadClipboardData(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    try {
        CMemFile file(data);
        if (VCCompressionArchive::IsArchiveFile(file)) {
            // The check may have moved the file position, so both branches rewind before they
            // read.
            file.Seek(0, CFile::begin);
            VCCompressionArchive archive;
            if (archive.OpenArchive(&file) < 0)
                return {};
            Kernel::CPtr<ObStyle> style(new ObStyle);
            if (!XMLLoadRootObjectFromArchive(archive, *style, kRootFork))
                return {};
            return style;
        }
        file.Seek(0, CFile::begin);
        CArchive ar(&file, CArchive::load);
        std::unique_ptr<CObject> read(ar.ReadObject(RUNTIME_CLASS(ObStyle)));
        auto* style = dynamic_cast<ObStyle*>(read.get());
        if (!style)
            return {};
        // Released only after the cast has succeeded, so an object of another class is still
        // deleted by the unique_ptr.
        read.release();
        return Kernel::CPtr<ObStyle>(style);
    } catch (const CException&) {
    } catch (const std::exception&) {
    }
    // Both handlers end up here, so data that throws while being read gives null.
    return {};
}
