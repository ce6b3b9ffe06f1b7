// The object style sheet in its archive form within a document (selector
// even) and in its property form (odd).

#include "FuzzSupport.h"

#include "model/styles/ObStyleSheet.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CDocument.h"

namespace {

// A document that offers no services, as a bare property pass sees it.
class NoServices : public IDocument
{
public:
    void* QueryService(int) override { return nullptr; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    ObStyleSheet sheet;
    if (input.selector % 2 == 0) {
        CDocument document;
        if (Fuzz::Accepted([&] {
                Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) { sheet.Serialize(ar); }, &document);
            })) {
            Fuzz::StoreArchive([&](CArchive& ar) { sheet.Serialize(ar); }, &document);
        }
    } else {
        NoServices services;
        bool read = false;
        if (Fuzz::Accepted([&] {
                Fuzz::ReadProperties(input.bytes, [&](VCClassProperty& root) { read = sheet.SetProperties(&root); },
                                     &services);
            }) && read) {
            Fuzz::StoreProperties([&](VCClassProperty& root) { sheet.GetProperties(&root); }, &services);
        } else if (!read) {
            Fuzz::NoteRefusal("the style sheet was not read");
        }
    }
    return 0;
}
