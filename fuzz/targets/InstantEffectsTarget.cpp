// The instant-effects importer on a file: the package form or the older
// archive form, whichever the bytes hold.

#include "FuzzSupport.h"


#include "document/DornelDoc.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCCryptoID.h"
#include "styles/PenvaleEffectsImporter.h"

namespace {

// The importer reads a named file; one file per process, rewritten for
// each input.
const QString& InputPath()
{
    static const QString path = Fuzz::TempFilePath("presets");
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    if (!Fuzz::WriteInputFile(InputPath(), data, size))
        return 0;
    DornelDoc document;
    ObStyleCategoryPtr target(new ObStyleCategory(u"Effects", VCCryptoID::GenerateId(), true));
    document.GetObjectStyleSheet().AddCategory(target.get());
    // The importer reports what it cannot read and keeps what it could.
    Fuzz::Accepted([&] {
        PenvaleEffectsImporter(CString(InputPath()), target.get(), &document.GetObjectStyleSheet(), &document);
    });
    // The importer keeps quiet about what it could not read.
    if (target->GetCategoryCount() != 1 || target->GetCategory(0)->GetStyleCount() == 0)
        Fuzz::NoteRefusal("no preset imported");
    // Undo and redo the import: the styles it made go and come back.
    if (document.GetCmdStack()->Undo())
        document.GetCmdStack()->Redo();
    return 0;
}
