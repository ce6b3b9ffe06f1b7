// PDF forms: publishing a page of 1,000 fields against PoDoFo writing the
// same fields directly (aim: at most twice as long), and making a name
// unique among 100 and 1,000 fields of that name (aim: linear, at most 15
// times as long for ten times the fields).

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

#include <podofo/podofo.h>

#include "BenchApplication.h"
#include "model/docmodel/DocModelMultiple.h"
#include "document/DornelDoc.h"
#include "model/settings/PageSize.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "pdf/PublishPDF.h"
#include "pdf/PublishPDFSettings.h"
#include "pdf/forms/kinds/FormTextFieldObject.h"

namespace {

// Lengths in the model are thousandths of a point, so this is a page of 612 x 792 points. The
// PoDoFo benchmark below uses whole points and shares only kColumns.
constexpr int kPageW = 612000, kPageH = 792000;
constexpr int kColumns = 25;

// One page holding the fields, named Text1, Text2, ... or all alike.
struct FieldsDocument
{
    // The order matters: the model has to be in the document, with its page size set, before the
    // default spreads are made, and the loop then takes its layer from spread 0.
    FieldsDocument(int fields, bool sameName)
    {
        doc.SetDocModel(std::make_unique<DocModelMultiple>());
        DocModel& m = *doc.GetDocModel();
        m.SetPageSize(PageSize(CString(u"Letter"), kPageW, kPageH), true, true);
        m.CreateDefaultSpreads();
        for (int i = 0; i < fields; ++i) {
            auto* field = new FormTextFieldObject(sameName ? CString(u"Text") : CString(QStringLiteral("Text%1").arg(i + 1)));
            // The grid steps 23 points across and 18 down. With 1,000 fields the last one is in
            // column 24 of row 39, at x = 572000 and y = 722000, so its far corner (594000,
            // 738000) still lies on the page.
            const int x = 20000 + (i % kColumns) * 23000, y = 20000 + (i / kColumns) * 18000;
            field->FitToRect(CRect(x, y, x + 22000, y + 16000), false);
            field->SetDefaultString(CString(QStringLiteral("value %1").arg(i)));
            doc.GetSpread(0)->GetNextLayer()->AddObject(field, true);
        }
    }
    DornelDoc doc;
};

// The document is built before the loop, so creating the fields is not timed. Each iteration uses
// a new PublishPDF and writes over the same file.
void BM_PublishPdf1000Fields(benchmark::State& state)
{
    FieldsDocument fields(1000, false);
    QTemporaryDir dir;
    const CString path(dir.filePath(QStringLiteral("fields.pdf")));
    for (auto _ : state) {
        PublishPDFSettings settings;
        settings.m_nCompatibility = PublishPDFSettings::Pdf15;
        PublishPDF publish(&fields.doc, settings);
        publish.BeginDocument(path);
        publish.WritePages();
        // Ending the document is part of the measured work, as Write is in the PoDoFo benchmark.
        benchmark::DoNotOptimize(publish.EndDocument());
    }
}
BENCHMARK(BM_PublishPdf1000Fields)->Unit(benchmark::kMillisecond);

// The same 1,000 text fields and widgets written by PoDoFo itself.
void BM_PodofoWrite1000Fields(benchmark::State& state)
{
    using namespace PoDoFo;
    // Keeps PoDoFo's log output out of the measured time.
    PdfError::EnableLogging(false);
    QTemporaryDir dir;
    const QByteArray path = dir.filePath(QStringLiteral("direct.pdf")).toLocal8Bit();
    for (auto _ : state) {
        PdfMemDocument document;
        PdfPage* page = document.CreatePage(PdfRect(0, 0, 612, 792));
        PdfArray fields;
        PdfArray annots;
        for (int i = 0; i < 1000; ++i) {
            // The same grid in PDF coordinates, where y grows upwards. Field 0 has x = 20 and y =
            // 772, giving the rectangle 20, 756, 42, 772, which is the model's top 20 and bottom
            // 36 measured from the foot of a 792-point page.
            const double x = 20 + (i % kColumns) * 23, y = 772 - (i / kColumns) * 18;
            PdfDictionary widget;
            widget.AddKey(PdfName("Type"), PdfName("Annot"));
            widget.AddKey(PdfName("Subtype"), PdfName("Widget"));
            PdfArray rect;
            for (double v : {x, y - 16, x + 22, y})
                rect.push_back(PdfVariant(v));
            widget.AddKey(PdfName("Rect"), rect);
            widget.AddKey(PdfName("FT"), PdfName("Tx"));
            widget.AddKey(PdfName("T"), PdfString(QStringLiteral("Text%1").arg(i + 1).toStdString()));
            widget.AddKey(PdfName("V"), PdfString(QStringLiteral("value %1").arg(i).toStdString()));
            widget.AddKey(PdfName("DA"), PdfString("/Helv 0 Tf 0 g"));
            // One dictionary serves as both field and widget, so the same reference goes into the
            // form's Fields and the page's Annots and only one object is made per field.
            PdfObject* object = document.GetObjects().CreateObject(widget);
            fields.push_back(object->Reference());
            annots.push_back(object->Reference());
        }
        // Added after the loop because AddKey stores a copy; references pushed later would not
        // reach the page.
        page->GetObject()->GetDictionary().AddKey(PdfName("Annots"), annots);
        PdfDictionary form;
        form.AddKey(PdfName("Fields"), fields);
        document.GetCatalog()->GetDictionary().AddKey(PdfName("AcroForm"),
                                                      document.GetObjects().CreateObject(form)->Reference());
        document.Write(path.constData());
    }
}
BENCHMARK(BM_PodofoWrite1000Fields)->Unit(benchmark::kMillisecond);

// The inserted field comes on top of the argument, so with 100 there are 101 fields called Text
// when an iteration starts.
void BM_MakeNameUnique(benchmark::State& state)
{
    FieldsDocument fields(int(state.range(0)), true);
    auto* inserted = new FormTextFieldObject(CString(u"Text"));
    fields.doc.GetSpread(0)->GetNextLayer()->AddObject(inserted, true);
    for (auto _ : state) {
        // The name is set back each time, as otherwise later iterations would start from the name
        // the previous one had made unique. This reset is inside the measured time.
        inserted->SetName(CString(u"Text"));
        inserted->MakeNameUnique();
    }
}
BENCHMARK(BM_MakeNameUnique)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
