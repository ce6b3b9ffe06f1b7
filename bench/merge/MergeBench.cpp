// Merging one repeating area of 1,000 records into its extended page,
// against ten merges of 100 records in the same run; a repeating HTML
// fragment of 5,000 records against 50 fragments of 100. Aim: at most 1.2x
// each (the merge grows with the records, not faster).
#include <benchmark/benchmark.h>

#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "document/DornelDoc.h"
#include "merge/CVDBEdit.h"
#include "merge/CVDB_MM_Provider.h"
#include "merge/MergeInSituCmd.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/merge/MergeArea.h"
#include "model/shapes/QuickShape.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "web/ecommerce/MergeHTMLFragment.h"

namespace {

// Puts the column name where the glyph format has %s, so the link and the fragment follow whatever
// format CGlyphMerge defines. The name has to be one that Products sets, here product or price.
CString Field(const char16_t* name)
{
    QString format = Story::CGlyphMerge::GetGlyphMergeFormatString().ToQString();
    return CString(format.replace(QStringLiteral("%s"), QString::fromUtf16(name)));
}

// A product file of the given number of records.
QString Products(QTemporaryDir& dir, int records)
{
    // This sets the default locale of the whole process and stays in force after the return, so
    // code that asks for the default QLocale does not depend on the machine's settings.
    QLocale::setDefault(QLocale::c());
    // The record count is part of the name, so the two files that Compare writes, such as
    // products1000.vdb and products100.vdb, can lie in the same directory.
    const QString path = dir.filePath(QStringLiteral("products%1.vdb").arg(records));
    CVDBEdit database;
    database.SetFieldNames({CString(u"product"), CString(u"price")});
    for (int r = 0; r < records; ++r) {
        // The record has to be added first, because the values are then written to the current
        // record in the order of the field names. Record 7 gets "Product 7" and "7".
        database.AddRecord();
        database.SetCurrentRecord(
            {CString(QStringLiteral("Product %1").arg(r)), CString(QString::number(r))});
    }
    database.Save(CString(path));
    return path;
}

// A one-page document whose page holds a repeating area that extends the
// page: a box with an id, an anchor and a link that takes the product.
struct AreaDocument
{
    explicit AreaDocument(const QString& source)
    {
        auto* spread = new Spread(&doc, 0);
        spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
        doc.GetSpreads().Add(spread);
        auto* area = new MergeArea(&doc);
        spread->GetNextLayer()->AddObject(area, true);
        area->FitToRect(CRect(36000, 36000, 336000, 86000), true);
        area->SetProvider(new CVDB_MM_Provider(CString(source)));
        area->GetLayoutManager().SetExtendPage(true);
        auto* box = new QuickShape;
        box->SetSize(CSize(40000, 30000));
        box->SetTransform(V2DLtGeneral(V2DLtTranslate(10000, 10000)));
        box->SetObjectID(CString(u"product"));
        box->SetAnchorName(CString(u"Item"));
        auto* link = new Hyperlink;
        link->SetURL(CString(u"https://shop.example/?p=") + Field(u"product"));
        box->SetHyperlink(link);
        area->AddObject(box, true);
        // Clears the flag once the page is built, so that the command does not start on a document
        // marked as modified by its own set-up.
        doc.SetModifiedFlag(false);
    }
    // Its address is handed to the spread, the area and the command, so an AreaDocument has to
    // stay where it was built.
    DornelDoc doc;
};

// Needs a fresh document for each call, since the merge changes the one it is given. Building it
// falls inside the measured time: once for the whole file, ten times for the parts.
void MergeWholeArea(const QString& source)
{
    AreaDocument area(source);
    // The temporary pointer holds the command until the statement ends, which is before the
    // document it works on is destroyed.
    Kernel::CPtr<MergeInSituCmd>(new MergeInSituCmd(&area.doc, nullptr))->Do();
}

// The three parts and the provider have to be in place before MergeCode runs. Merging record 3 is
// meant to give "<li>Product 3 at 3</li>" between the two list tags.
void MergeFragment(const QString& source)
{
    MergeHTMLFragment fragment;
    fragment.SetPart(MergeHTMLFragment::kBodyPreamble, CString(u"<ul>"));
    fragment.SetPart(MergeHTMLFragment::kRepeatingBody, CString(u"<li>") + Field(u"product") +
                                                            CString(u" at ") + Field(u"price") +
                                                            CString(u"</li>"));
    fragment.SetPart(MergeHTMLFragment::kBodyPostamble, CString(u"</ul>"));
    fragment.SetProvider(new CVDB_MM_Provider(CString(source)));
    fragment.MergeCode();
    benchmark::DoNotOptimize(fragment.GetCode().GetLength());
}

template <typename F> double Milliseconds(F&& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One run over all the records against `parts` runs over a share each.
template <typename Merge> void Compare(benchmark::State& state, int records, int parts, Merge merge)
{
    QTemporaryDir dir;
    const QString whole = Products(dir, records);
    // Integer division, so parts must divide records for both sides to merge the same total: 1000
    // / 10 and 5000 / 50 both give 100. The loop below merges this one file again for each part.
    const QString part = Products(dir, records / parts);
    std::vector<double> ratios;
    double one = 0;
    double many = 0;
    for (auto _ : state) {
        one = Milliseconds([&] { merge(whole); });
        // Keeps the parts out of the time the library reports, which therefore covers the whole
        // run alone; the parts show up only in the counters.
        state.PauseTiming();
        many = Milliseconds([&] {
            for (int i = 0; i < parts; ++i)
                merge(part);
        });
        state.ResumeTiming();
        if (many > 0)
            ratios.push_back(one / many);
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["whole_ms"] = one;
    state.counters["parts_ms"] = many;
    // The median ratio, or the upper of the two middle ones for an even count: three ratios give
    // index 1, four give index 2. The two millisecond counters hold the last iteration only.
    state.counters["vs_parts"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
}

void BM_MergeInSitu1000Records(benchmark::State& state)
{
    Compare(state, 1000, 10, MergeWholeArea);
}

void BM_MergeFragment5000Records(benchmark::State& state)
{
    Compare(state, 5000, 50, MergeFragment);
}

} // namespace

// With a single iteration there is one ratio, and vs_parts is that ratio.
BENCHMARK(BM_MergeInSitu1000Records)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MergeFragment5000Records)->Unit(benchmark::kMillisecond)->Iterations(3);
