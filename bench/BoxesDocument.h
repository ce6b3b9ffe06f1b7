/*
 * Builds a document that is the same on every run: the page count is the one input, and places and
 * colours are worked out from the shape and page indexes. The constructor makes the pages first,
 * because the boxes go into layers of spreads that must exist by then. It also sets the
 * transparency resolution to 150, and the destructor sets 300.
 */
#pragma once

#include <memory>

#include "document/DornelDoc.h"
#include "document/print/DNDocPrintInfo.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/settings/PageSize.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DPolyCurve.h"

// The printing and publishing benchmarks' document: Letter pages of
// outlined boxes in many colours.
namespace BenchBoxes {

constexpr int kPageW = 612000;
constexpr int kPageH = 792000;
constexpr int kShapesPerPage = 40;
constexpr int kDpi = 150;

inline V2DCurve Box(LONG left, LONG top, LONG width, LONG height)
{
    V2DCurve curve;
    curve.StartCurve(POINT{left, top});
    curve.AddLine(POINT{left + width, top});
    curve.AddLine(POINT{left + width, top + height});
    curve.AddLine(POINT{left, top + height});
    curve.AddClose();
    return curve;
}

// Pages of outlined boxes in many colours.
struct BoxesDocument
{
    explicit BoxesDocument(int pages)
    {
        auto model = std::make_unique<DocModelMultiple>();
        doc.SetDocModel(std::move(model));
        DocModel& m = *doc.GetDocModel();
        m.SetPageSize(PageSize(CString(u"Letter"), kPageW, kPageH), true, true);
        m.CreateDefaultSpreads();
        // The last page index counts from 0, hence the + 1; pages that are there already count
        // towards the total.
        while (m.GetDocumentLastPageIndex(false) + 1 < pages)
            m.InsertPage(-1, nullptr, nullptr);
        const VorelGDI::CLineStyleSolid line(1500);
        for (int page = 0; page < pages; ++page)
            for (int i = 0; i < kShapesPerPage; ++i) {
                auto* box = new PolyCurveObject;
                V2DPolyCurve curves;
                // Eight columns by five rows: box 39 runs from 498000, 596000 to 552000, 706000,
                // inside the page.
                curves.AddCurve(Box(36000 + (i % 8) * 66000, 36000 + (i / 8) * 140000, 54000, 110000));
                box->SetCurve(curves);
                // The mask keeps 24 bits: for i = 39 on page 0, 0x2850780 becomes 0x850780.
                const VorelGDI::CFillSolid fill(DWORD(0x102030 * (i + 1) + page) & 0xFFFFFF);
                box->SetBrushFill(&fill);
                box->SetLineStyle(&line);
                doc.GetSpread(page)->GetNextLayer()->AddObject(box, true);
            }
        doc.GetPrintInfo()->SetTransparentRes(kDpi);
    }
    ~BoxesDocument() { DNDocPrintInfo().SetTransparentRes(300); }
    DornelDoc doc;
};

} // namespace BenchBoxes
