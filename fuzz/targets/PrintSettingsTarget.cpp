// The document's print settings, by the first byte: even, the print record
// of the document archive (older records too); odd, the settings from
// property XML. What was read lays a small site out on printer sheets with
// every paginator, and is stored again.

#include "FuzzSupport.h"

#include <memory>

#include "document/DornelDoc.h"
#include "document/print/DNDocPrintInfo.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/settings/PageSize.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/printing/VCPrinter.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CArchive.h"
#include "print/PaginateFull.h"
#include "print/PaginateMultiple.h"
#include "print/PaginateSingle.h"
#include "print/PaginateTiled.h"

namespace {

constexpr int kPages = 3;

// Three facing pages, made once.
DornelDoc& Site()
{
    static DornelDoc* doc = [] {
        auto* site = new DornelDoc;
        auto model = std::make_unique<DocModelMultiple>();
        model->SetFacing(true);
        site->SetDocModel(std::move(model));
        site->GetDocModel()->SetPageSize(PageSize(CString(u"Half"), 306000, 396000), true, true);
        site->GetDocModel()->CreateDefaultSpreads();
        while (site->GetDocModel()->GetDocumentLastPageIndex(false) + 1 < kPages)
            site->GetDocModel()->InsertPage(-1, nullptr, nullptr);
        return site;
    }();
    return *doc;
}

template <class Paginator> void LayOut(DNDocPrintInfo& info)
{
    VCPrinter printer(CString(u"Fuzz"), 612, 792, 18, 18, 18, 18, false);
    Paginator paginator(&Site(), &info, &printer);
    paginator.PaginateAll(true);
    for (int i = 0; i < paginator.GetSheetCount(); ++i) {
        (void)paginator.GetSheetExtents(i);
        int first = 0, last = 0;
        paginator.GetSheetPageRange(i, first, last);
    }
    paginator.PaginatePages({2, 0, 2, 1}, true, true);
    paginator.PaginatePages({1, 1, 0}, false, false);
}

void Use(DNDocPrintInfo& info)
{
    // The questions a layout may ask are taken as answered.
    info.SetAskedBestFit(true);
    info.SetDbaseEntries({0, 1});
    LayOut<PaginateFull>(info);
    LayOut<PaginateMultiple>(info);
    LayOut<PaginateTiled>(info);
    LayOut<PaginateSingle>(info);
    Fuzz::StoreArchive([&](CArchive& ar) { info.SerializeRecord(ar, kPages); });
    Fuzz::StoreProperties(info);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    if (input.selector % 2 == 0) {
        DNDocPrintInfo info;
        if (Fuzz::Accepted([&] { Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) { info.SerializeRecord(ar, kPages); }); }))
            Use(info);
        return 0;
    }
    if (const std::unique_ptr<DNDocPrintInfo> read = Fuzz::TakeFromProperties<DNDocPrintInfo>(input.bytes))
        Use(*read);
    return 0;
}
