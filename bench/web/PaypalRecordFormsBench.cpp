// The PayPal record writer run over a repeating form's 500 product
// records, against ten runs over a database of 50. Aim: at most 1.2x.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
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
#include "web/ecommerce/PaypalKinds.h"
#include "web/ecommerce/PaypalRecordWriter.h"

namespace {

void StartGui()
{
    static int argc = 1;
    static char name[] = "bench_web_ecommerce";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

// A repeating add-to-cart form over a database of the records, every
// second one with a quantity box and an option.
struct Products
{
    explicit Products(int records)
    {
        const QString path = dir.filePath(QStringLiteral("products.vdb"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write("\"ItemName\",\"ItemID\",\"Price\",\"Tax\",\"Quantity\",\"QuantityStyle\",\"Shipping\","
                   "\"Option1Style\",\"Option1Name\",\"Option1Prompt\",\"Option1Value\"\r\n");
        for (int r = 0; r < records; ++r)
            file.write(
                QStringLiteral("\"Mug %1\",\"M%1\",\"%1.99\",\"0.50\",\"1\",\"%2\",\"2.00\",\"%3\",\"Size\","
                               "\"Size:\",\"S|S||L|L|\"\r\n")
                    .arg(r)
                    .arg(r % 2)
                    .arg(r % 2 ? 2 : 0)
                    .toUtf8());
        file.close();
        document.OnNewDocument();
        area = new ECommMergeForm(&document, ECommActionInfo::PayPal, new ECommFormLayoutMgrSimple);
        area->FitToRect(CRect(0, 0, 400000, 300000), false);
        document.GetSpread(0)->GetNextLayer()->AddObject(area, true);
        source = new CVDB_MM_Provider(CString(path));
        source->Open();
        source->EnableMerge();
        delete area->SetProvider(source);
        area->m_strCurrency = u"GBP";
        area->GetECommActionInfo().m_nButtonType = PaypalKinds::RepeatingCartForm;
        area->GetNameValueList().SetValue(u"business", u"shop@example.com");
        count = records;
    }

    // One form per record, as the merge makes them.
    void WriteAll()
    {
        for (int r = 0; r < count; ++r) {
            source->MoveToRecord(r);
            ECommFormObject form(new ECommFormLayoutMgrSimple);
            auto* layer = new Layer;
            form.AppendChild(layer);
            PaypalRecordWriter::WriteMergeRecordForm(&document, *area, form);
            benchmark::DoNotOptimize(form.GetNameValueList().GetCount());
        }
    }

    QTemporaryDir dir;
    DornelDoc document;
    ECommMergeForm* area = nullptr;
    CVDB_MM_Provider* source = nullptr;
    int count = 0;
};

void BM_PaypalRecordForms500(benchmark::State& state)
{
    StartGui();
    Products products(500);
    for (auto _ : state)
        products.WriteAll();
    state.SetItemsProcessed(state.iterations() * 500);
}

void BM_PaypalRecordForms50TenTimes(benchmark::State& state)
{
    StartGui();
    Products products(50);
    for (auto _ : state)
        for (int run = 0; run < 10; ++run)
            products.WriteAll();
    state.SetItemsProcessed(state.iterations() * 500);
}

} // namespace

BENCHMARK(BM_PaypalRecordForms500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaypalRecordForms50TenTimes)->Unit(benchmark::kMillisecond);
