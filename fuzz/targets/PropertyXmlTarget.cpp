// Property XML applied to what the document keeps in it: a drawable tree
// made by class name (selector even), or the story root, read into the
// document's own root (odd). Whatever the plain reader of the written
// layout takes, the full XML reader must read into the same tree.

#include "FuzzSupport.h"

#include <cstdlib>

#include "model/DrawObject.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/story/text/CRoot.h"

namespace {

void CheckReadersAgree(const QByteArray& xml)
{
    VCClassProperty plain;
    qint64 plainItems = Fuzz::kMaxItems;
    if (!VCPropertyXml::ReadWrittenForm(xml, plain, plainItems))
        return;
    VCClassProperty full;
    qint64 fullItems = Fuzz::kMaxItems;
    try {
        VCPropertyXml::ReadAnyLayout(xml, full, fullItems);
    } catch (const VCPropertyXmlException&) {
        std::abort(); // taken by the plain reader, refused by the full one
    }
    if (!(plain == full) || plainItems != fullItems)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    CheckReadersAgree(input.bytes);
    if (input.selector % 2 == 0) {
        IPropHandler* handler = nullptr;
        bool taken = false;
        if (Fuzz::Accepted([&] {
                Fuzz::ReadProperties(input.bytes,
                                     [&](VCClassProperty& root) { taken = root.TakeObject(handler, RUNTIME_CLASS(DrawObject)); });
            }) && taken && handler) {
            auto* object = dynamic_cast<DrawObject*>(handler);
            if (object) {
                Fuzz::StoreArchive(object);
                Fuzz::StoreProperties(*object);
            }
        } else if (!taken) {
            Fuzz::NoteRefusal("no drawable taken");
        }
        Fuzz::Release(handler);
    } else {
        Story::CRoot root;
        bool read = false;
        if (Fuzz::Accepted([&] {
                Fuzz::ReadProperties(input.bytes, [&](VCClassProperty& node) { read = root.SetProperties(&node); });
            }) && read) {
            Fuzz::StoreArchive([&](CArchive& ar) { root.Serialize(ar); });
            Fuzz::StoreProperties([&](VCClassProperty& node) { root.GetProperties(&node); });
        } else if (!read) {
            Fuzz::NoteRefusal("the story root was not read");
        }
    }
    return 0;
}
