#pragma once

#include "print/BasePaginate.h"
#include "platform/geom/V2DLtGeneral.h"

// One page per sheet for PDF output: each sheet is one PDF page with the
// document page centred on it; merge records are not used.
class PaginateSingle : public BasePaginate
{
public:
    PaginateSingle(DornelDoc* document, DNDocPrintInfo* printInfo, VCBasePrinter* printer);
    ~PaginateSingle() override;

    int PaginatePages(const std::vector<int>& indices, bool bySpread, bool withMerge) override;
    int PaginateAll(bool withMerge) override;
    int Layout(DNDocPrintInfo& printInfo, bool strict) override;

    const V2DLtGeneral& GetSheetTransform() const { return m_SheetTransform; }

private:
    // The sheet of document page i; nothing for a page that is not there.
    void AddPageSheet(int pageIndex);

    V2DLtGeneral m_SheetTransform;
};
