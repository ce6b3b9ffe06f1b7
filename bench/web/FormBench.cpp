// Web forms on large pages. Publishing one form of 1,000 controls (half of
// them validated) against the same controls as 100 forms of 10, in the same
// run: aim at most 1.3 x. Naming a radio button placed into a form of
// 2,000 controls in 1,000 groups, as the form tool does, and listing its
// groups, as the button's dialog does, each against a plain walk of that
// form that counts every control it reaches: aim at most 3 x, and under 5 ms.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <vector>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/visitors/Visitor.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/forms/WebFormRadioVisitor.h"
#include "web/forms/WebFormValidationInfo.h"

namespace {

constexpr int kControls = 1000;
constexpr int kSmallForms = 100;
constexpr int kRow = 22500;

// Keeps the published text, so that the writers do all their work.
class BufferTarget : public HTMLExportTarget
{
public:
    BufferTarget() : HTMLExportTarget(true) {}
    void WriteRaw(const char16_t* chars, int count) override
    {
        text.append(reinterpret_cast<const QChar*>(chars), count);
    }
    QString text;
};

void NewDocument(DornelDoc& doc)
{
    doc.SetQuiet(true);
    doc.SetDocModel(std::make_unique<DocModelMultiple>());
    doc.GetDocModel()->CreateDefaultSpreads();
}

// Every form covers the page; its controls stand where the same controls
// of the other page stand, so that both publish alike.
WebFormObject* AddForm(DornelDoc& doc)
{
    auto* form = new WebFormObject;
    form->FitToRect(CRect(36000, 36000, 36000 + 570000, 36000 + 740000), false);
    doc.GetSpread(0)->GetNextLayer()->AddObject(form, true);
    if (!form->GetNextLayer(nullptr))
        form->AppendChild(new Layer);
    form->SetSubmitType(WebFormSubmitType::RemoteScript);
    form->SetAction(CString(u"http://example.org/submit"));
    return form;
}

// Text fields named f0, f1 ... in a grid of 25 across (they overlap); every
// other one required.
void AddFields(WebFormObject& form, int first, int count)
{
    Layer* layer = form.GetNextLayer(nullptr);
    for (int k = first; k < first + count; ++k) {
        auto* field = new WebFormEditObject;
        field->SetName(CString::FromUtf8(QByteArray("f") + QByteArray::number(k)));
        if (k % 2 == 0) {
            WebFormValidationInfo rules;
            rules.SetNonEmpty(true, CString(u"Please fill this in"));
            field->SetValidationInfo(rules);
        }
        field->FitToNaturalSize();
        field->ApplyTransform(V2DLtGeneral(V2DLtTranslate(7500 + (k % 25) * 22500, 7500 + (k / 25) * 18000)), 0);
        layer->AppendChild(field);
    }
}

// One page of forms published into buffers, as many times as asked.
struct PublishedPage
{
    explicit PublishedPage(int forms)
    {
        NewDocument(doc);
        const int each = kControls / forms;
        for (int i = 0; i < forms; ++i) {
            WebFormObject* form = AddForm(doc);
            AddFields(*form, i * each, each);
            this->forms.push_back(form);
        }
    }

    void Publish()
    {
        BufferTarget head;
        BufferTarget body;
        HTMLExport exporter(&doc, false);
        exporter.SetOutputFolder(CString(out.path()));
        exporter.SetCurrentPage(0);
        exporter.MakePageCurrent(0);
        exporter.SetTargets(&head, &body);
        for (WebFormObject* form : forms) {
            HTMLExportVisitor visitor(&exporter, 1);
            form->Accept(&visitor);
        }
        // Every control was written, on either page.
        if (body.text.count(QLatin1String("<input type=\"text\"")) != kControls)
            std::abort();
        benchmark::DoNotOptimize(body.text.size() + head.text.size());
    }

    QTemporaryDir out;
    DornelDoc doc;
    std::vector<WebFormObject*> forms;
};

void BM_PublishForm1000Controls(benchmark::State& state)
{
    static PublishedPage page(1);
    for (auto _ : state)
        page.Publish();
}

void BM_PublishForms100Of10Controls(benchmark::State& state)
{
    static PublishedPage page(kSmallForms);
    for (auto _ : state)
        page.Publish();
}

// A form of 2,000 radio buttons, two to each of 1,000 groups.
struct RadioForm
{
    RadioForm()
    {
        NewDocument(doc);
        form = AddForm(doc);
        Layer* layer = form->GetNextLayer(nullptr);
        for (int i = 0; i < 2 * kControls; ++i) {
            auto* radio = new WebFormRadioObject;
            radio->SetName(CString::FromUtf8(QByteArray("group") + QByteArray::number(i / 2)));
            radio->SetValue(CString::FromUtf8(QByteArray::number(i % 2)));
            radio->FitToNaturalSize();
            radio->ApplyTransform(V2DLtGeneral(V2DLtTranslate(7500, 7500 + i * kRow)), 0);
            layer->AppendChild(radio);
        }
    }

    DornelDoc doc;
    WebFormObject* form = nullptr;
};

RadioForm& Radios()
{
    static RadioForm form;
    return form;
}

// Visits every object and only counts it, so that the reference is seen to
// reach every control.
class PlainWalk : public Visitor
{
public:
    int VisitDrawObject(DrawObject*) override
    {
        ++reached;
        return Continue;
    }
    int reached = 0;
};

void BM_PlaceRadioInForm2000Controls(benchmark::State& state)
{
    RadioForm& radios = Radios();
    Layer* layer = radios.form->GetNextLayer(nullptr);
    for (auto _ : state) {
        // Placed, then named after the form's first group, as the tool does.
        auto* radio = new WebFormRadioObject;
        layer->AddObject(radio, false);
        const CString found = WebFormRadioVisitor::FirstGroupOtherThan(radio->GetWebFormObject(), radio->GetName());
        radio->SetName(found.IsEmpty() ? CString(u"RadioGroup1") : found);
        benchmark::DoNotOptimize(radio->GetName().GetLength());
        radio->Unlink();
        delete radio;
    }
}

// Every group of the form listed once, as the radio button's dialog lists
// them: against the same plain walk, aim at most 3 x.
void BM_ListRadioGroupsOfForm2000Controls(benchmark::State& state)
{
    RadioForm& radios = Radios();
    for (auto _ : state) {
        WebFormRadioVisitor groups(radios.form);
        groups.Run();
        if (groups.GetNames().size() != size_t(kControls))
            std::abort();
        benchmark::DoNotOptimize(groups.GetNames().data());
    }
}

void BM_PlainWalkOfForm2000Controls(benchmark::State& state)
{
    RadioForm& radios = Radios();
    for (auto _ : state) {
        PlainWalk walk;
        benchmark::DoNotOptimize(walk.Walk(radios.form));
        if (walk.reached < 2 * kControls)
            std::abort();
        benchmark::DoNotOptimize(walk.reached);
    }
}

} // namespace

BENCHMARK(BM_PublishForm1000Controls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PublishForms100Of10Controls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaceRadioInForm2000Controls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListRadioGroupsOfForm2000Controls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWalkOfForm2000Controls)->Unit(benchmark::kMillisecond);
