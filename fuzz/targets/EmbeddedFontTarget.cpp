// A package's "fonts" fork with its side store, read as a document opening
// the package does: carried fonts installed, and with bit 0 of the first
// byte also extracted into a folder.

#include <QTemporaryDir>

#include "FuzzSupport.h"

#include "document/DornelDoc.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/VCSideStore.h"
#include "platform/mfc/CMemFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    if (size < 1)
        return 0;
    const bool extract = (data[0] & 1) != 0;
    CMemFile file(QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)));
    VCCompressionArchive archive;
    if (!Fuzz::OpenPackage(file, archive))
        return 0;
    QTemporaryDir folder;
    {
        DornelDoc doc;
        VCSideStore store;
        store.SetSource(&archive);
        doc.SetSideStore(&store);
        VCClassPropertySession session(&doc);
        session.SetMaxItems(Fuzz::kMaxItems);
        VCPropertyForkStore forks(&session);
        if (Fuzz::Accepted([&] { GetFromXMLInArchive(forks, CString(u"fonts"), archive, true); })) {
            VCClassProperty* fonts = forks.FindFork(u"fonts");
            doc.ReadEmbeddedFonts(fonts, extract ? CString(folder.path()) : CString());
            if (fonts)
                (void)VCPropertyXml::Write(*fonts);
        }
        doc.SetSideStore(nullptr);
    }
    archive.CloseArchive(true);
    return 0;
}
