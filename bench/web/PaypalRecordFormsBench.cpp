// The PayPal record writer run over a repeating form's 500 product
// records, against ten runs over a database of 50. Aim: at most 1.2x.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "document/DornelDoc.h"
#include "merge/CVDB_MM_Provider.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/links/ECommActionInfo.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/paypal/PaypalKinds.h"
#include "web/ecommerce/paypal/PaypalRecordWriter.h"

#include "RecordFormsBench.h"

namespace {

// A repeating add-to-cart form over a database of the records, every
// second one with a quantity box and an option.
struct Products : RecordFormsBench
{
    explicit Products(int records)
        : RecordFormsBench(ECommActionInfo::PayPal,
                           "\"ItemName\",\"ItemID\",\"Price\",\"Tax\",\"Quantity\",\"QuantityStyle\",\"Shipping\","
                           "\"Option1Style\",\"Option1Name\",\"Option1Prompt\",\"Option1Value\"\r\n",
                           [](int r) {
                               // Each %1 takes r, while %2 and %3 follow its parity: record 3
                               // becomes Mug 3, M3 at 3.99 with QuantityStyle 1 and Option1Style
                               // 2, and record 4 has 0 for both styles. The order of the values
                               // has to match the header above.
                               return QStringLiteral("\"Mug %1\",\"M%1\",\"%1.99\",\"0.50\",\"1\",\"%2\",\"2.00\","
                                                     "\"%3\",\"Size\",\"Size:\",\"S|S||L|L|\"\r\n")
                                   .arg(r)
                                   .arg(r % 2)
                                   .arg(r % 2 ? 2 : 0)
                                   .toUtf8();
                           },
                           records)
    {
        // These values have no column in the database, so they are set once on the area that the
        // records share.
        area->m_strCurrency = u"GBP";
        area->GetECommActionInfo().m_nButtonType = PaypalKinds::RepeatingCartForm;
        area->GetNameValueList().SetValue(u"business", u"shop@example.com");
    }

    // Hides the base's WriteAll, so the call needs the qualified name: unqualified, lookup would
    // stop at this one, which takes no writer.
    void WriteAll() { RecordFormsBench::WriteAll(&PaypalRecordWriter::WriteMergeRecordForm); }
};

void BM_PaypalRecordForms500(benchmark::State& state)
{
    StartBenchGui();
    // Writing and opening the database stays outside the loop, so only the passes over the records
    // are timed.
    Products products(500);
    for (auto _ : state)
        products.WriteAll();
    state.SetItemsProcessed(state.iterations() * 500);
}

void BM_PaypalRecordForms50TenTimes(benchmark::State& state)
{
    StartBenchGui();
    Products products(50);
    // Records 0 to 49 taken ten times make 500 forms, as many as one pass of the other benchmark,
    // so the two times compare directly and a higher one there points to a cost per record that
    // grows with the database.
    for (auto _ : state)
        for (int run = 0; run < 10; ++run)
            products.WriteAll();
    state.SetItemsProcessed(state.iterations() * 500);
}

} // namespace

BENCHMARK(BM_PaypalRecordForms500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaypalRecordForms50TenTimes)->Unit(benchmark::kMillisecond);
