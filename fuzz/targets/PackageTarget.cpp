// A zip package with its property forks, read as a document's package is.

#include "FuzzSupport.h"

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/mfc/CMemFile.h"

// Takes the input as a package in memory and reads it in three rounds: each member extracted, all
// forks loaded and written out as XML, then one fork loaded by name. The archive must open first,
// since all three draw on it. A refused member or a failed load of all forks doesn't stop the
// later rounds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    CMemFile file(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    VCCompressionArchive archive;
    if (!Fuzz::OpenPackage(file, archive))
        return 0;
    // Every member once, as a picture or resource reader would ask for it.
    for (const QString& name : archive.GetMemberNames()) {
        QByteArray bytes;
        if (!archive.Extract(CString(name), bytes))
            Fuzz::NoteRefusal("a member cannot be extracted");
    }
    VCClassPropertySession session;
    session.SetMaxItems(Fuzz::kMaxItems);
    VCPropertyForkStore store(&session);
    if (Fuzz::Accepted([&] { XMLLoadAllForksFromArchive(store, archive); })) {
        for (int i = 0; i < store.GetForkCount(); ++i) {
            const VCClassProperty* fork = store.FindFork(store.GetForkName(i));
            if (fork)
                (void)VCPropertyXml::Write(*fork);
        }
    }
    // A fresh store, so the forks loaded above can't answer for this one; it still shares their
    // session and its item limit.
    VCPropertyForkStore one(&session);
    Fuzz::Accepted([&] { GetFromXMLInArchive(one, CString(u"document"), archive, true); });
    archive.CloseArchive(true);
    return 0;
}
