// A whole package read into a fresh site document, as opening a file does;
// what was accepted is saved again into a package in memory.

#include "FuzzSupport.h"

#include "document/DornelDoc.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/mfc/CMemFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    CMemFile file(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    VCCompressionArchive archive;
    if (!Fuzz::OpenPackage(file, archive))
        return 0;
    DornelDoc::SetMaxLoadItems(Fuzz::kMaxItems);
    {
        DornelDoc doc;
        doc.SetQuiet(true);
        if (Fuzz::Accepted([&] { doc.LoadPackage(archive, true); })) {
            CMemFile out;
            VCCompressionArchive again;
            again.NewArchive(&out);
            doc.SavePackage(again, nullptr, false);
            again.CloseArchive();
        }
    }
    archive.CloseArchive(true);
    return 0;
}
