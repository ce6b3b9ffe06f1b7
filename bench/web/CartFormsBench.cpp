// A RomanCart form of 100 items built and laid out, against 100 one-item
// forms in the same run (aim: at most 1.5x); the Mal's record writer over
// a repeating form's 500 product records, against ten runs over a
// database of 50 (aim: at most 1.2x).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "RecordFormsBench.h"
#include "document/DornelDoc.h"
#include "merge/CVDB_MM_Provider.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/links/ECommActionInfo.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/mals/MalsKinds.h"
#include "web/ecommerce/mals/MalsRecordWriter.h"
#include "web/ecommerce/romancart/RomanButtonFields.h"
#include "web/ecommerce/romancart/RomanFormBuilder.h"

namespace {

// Items with a quantity box, every second one added only if ticked.
RomanButtonFields RomanItems(int count)
{
    RomanButtonFields fields;
    fields.m_nKind = 0;
    for (int i = 0; i < count; ++i) {
        RomanItem& item = fields.m_Items.Grow(i);
        item.m_bInUse = true;
        item.m_strName = CString(QStringLiteral("Mug %1").arg(i));
        item.m_strPrice = u"9.99";
        item.m_bQuantityEditBox = true;
        item.m_bAddedIfSelected = i % 2 == 1;
    }
    return fields;
}

void BuildRomanForms(DornelDoc& document, int forms, int items)
{
    const RomanButtonFields fields = RomanItems(items);
    for (int f = 0; f < forms; ++f) {
        ECommFormObject form(new ECommFormLayoutMgrSimple);
        form.AppendChild(new Layer);
        RomanFormBuilder::UpdateForm(&document, nullptr, form, fields, true);
        benchmark::DoNotOptimize(form.GetNameValueList().GetCount());
    }
}

void BM_RomanForm100Items(benchmark::State& state)
{
    StartBenchGui();
    DornelDoc document;
    document.OnNewDocument();
    for (auto _ : state)
        BuildRomanForms(document, 1, 100);
    state.SetItemsProcessed(state.iterations() * 100);
}

void BM_RomanForm1ItemHundredTimes(benchmark::State& state)
{
    StartBenchGui();
    DornelDoc document;
    document.OnNewDocument();
    for (auto _ : state)
        BuildRomanForms(document, 100, 1);
    state.SetItemsProcessed(state.iterations() * 100);
}

// A Mal's repeating form over a database of the records, every second one
// with a quantity box and a fixed option.
struct MalsProducts : RecordFormsBench
{
    explicit MalsProducts(int records)
        : RecordFormsBench(ECommActionInfo::Mals,
                           "\"product\",\"scode\",\"price\",\"tax\",\"qty\",\"QuantityStyle\",\"units\",\"discountpr\","
                           "\"Option1Style\",\"Option1Prompt\",\"Option1Value\"\r\n",
                           [](int r) {
                               return QStringLiteral("\"Tea %1\",\"T%1\",\"%1.50\",\"17.5\",\"1\",\"%2\",\"2\","
                                                     "\"10,5.00\",\"%3\",\"\",\"Green\"\r\n")
                                   .arg(r)
                                   .arg(r % 2)
                                   .arg(r % 2 ? 4 : 0)
                                   .toUtf8();
                           },
                           records)
    {
        area->m_strCurrency = u"1";
        area->GetECommActionInfo().m_nButtonType = MalsKinds::RepeatingForm;
    }

    void WriteAll() { RecordFormsBench::WriteAll(&MalsRecordWriter::WriteMergeRecordForm); }
};

void BM_MalsRecordForms500(benchmark::State& state)
{
    StartBenchGui();
    MalsProducts products(500);
    for (auto _ : state)
        products.WriteAll();
    state.SetItemsProcessed(state.iterations() * 500);
}

void BM_MalsRecordForms50TenTimes(benchmark::State& state)
{
    StartBenchGui();
    MalsProducts products(50);
    for (auto _ : state)
        for (int run = 0; run < 10; ++run)
            products.WriteAll();
    state.SetItemsProcessed(state.iterations() * 500);
}

} // namespace

BENCHMARK(BM_RomanForm100Items)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RomanForm1ItemHundredTimes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MalsRecordForms500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MalsRecordForms50TenTimes)->Unit(benchmark::kMillisecond);
