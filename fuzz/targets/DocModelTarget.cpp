// The page-arrangement models, by the first byte: even, a model of any kind
// from the archive form; odd, one from property XML. What was read answers
// the questions the program asks of a model without a document, is cloned
// and stored again.

#include "FuzzSupport.h"

#include <memory>

#include "model/docmodel/DocModel.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CArchive.h"

namespace {

void Use(DocModel& model)
{
    (void)model.GetPageSize();
    (void)model.GetPageDimensions();
    for (int i = -1; i < 3; ++i) {
        (void)model.GetSpreadLabel(i);
        (void)model.GetPageName(i);
        (void)model.GetMasterPageName(i, true);
        (void)model.GetSheetOfPage(i);
        (void)model.GetSpreadTranslation(i);
    }
    (void)model.GetSheetCount();
    (void)model.GetPagesPerSheet();
    PlacementArray placements;
    model.GetSheetPlacements(placements, 0, 100);
    model.GetPagePlacements(placements, 0, 100);
    std::unique_ptr<DocModel> copy(model.Clone());
    Fuzz::StoreArchive(copy.get());
    Fuzz::StoreProperties(model);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    if (input.selector % 2 == 0) {
        std::unique_ptr<DocModel> read;
        if (Fuzz::Accepted([&] {
                Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) {
                    read.reset(static_cast<DocModel*>(ar.ReadObject(RUNTIME_CLASS(DocModel))));
                });
            }) && read)
            Use(*read);
        return 0;
    }
    IPropHandler* handler = nullptr;
    Fuzz::Accepted([&] {
        Fuzz::ReadProperties(input.bytes, [&](VCClassProperty& root) {
            if (!root.TakeObject(handler, RUNTIME_CLASS(DocModel))) {
                handler = nullptr;
                Fuzz::NoteRefusal("no object taken");
            }
        });
    });
    std::unique_ptr<DocModel> read(dynamic_cast<DocModel*>(handler));
    if (handler && !read) {
        Fuzz::Release(handler);
        return 0;
    }
    if (read)
        Use(*read);
    return 0;
}
