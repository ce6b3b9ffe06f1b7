// The Simple layout of one e-commerce form of 100 items (name, price and
// quantity box each), against laying out 100 forms of one item each. Aim:
// at most 1.3x. Before each round every object is moved off its place, so
// that each round places them all again.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <memory>
#include <vector>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/text/frames/Frame.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CStory.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormEditObject.h"

namespace {

constexpr int kItems = 100;

// Frames compose their text with the fonts of a GUI application.
void StartGui()
{
    // QGuiApplication takes argc by reference and keeps using argv for as long as it lives, so
    // these are static like the application itself.
    static int argc = 1;
    static char name[] = "bench_web_ecommerce";
    static char* argv[] = {name, nullptr};
    // An application that already exists is kept as it is. Otherwise the first call builds one,
    // and the platform variable has to be set before that, because Qt picks its platform plugin
    // while the application is constructed.
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

// The three objects of one item share its index, which is how they belong together. In the shop of
// one-item forms the index is 0 throughout.
void Tag(DrawObject& object, int type, int item)
{
    WebFormObjectInfo* tag = object.GetWebFormObjectInfo(true);
    tag->SetECommType(type);
    tag->SetItemIndex(item);
}

// Both shapes hold 100 items of three objects each, but every form adds its own submit button. So
// one form makes 301 objects to place, and 100 forms make 400.
struct Shop
{
    // One form of the given number of items, or that many forms of one.
    explicit Shop(bool oneForm)
    {
        document.OnNewDocument();
        Layer* page = document.GetSpread(0)->GetNextLayer();
        for (int f = 0; f < (oneForm ? 1 : kItems); ++f) {
            auto* form = new ECommFormObject(new ECommFormLayoutMgrSimple);
            form->FitToRect(CRect(0, 0, 400000, 300000), false);
            page->AddObject(form, true);
            Layer* layer = form->GetLastLayer();
            // The item objects hang on the form's layer, so a form that has none gets one first.
            if (!layer) {
                layer = new Layer;
                form->AppendChild(layer);
            }
            for (int i = 0; i < (oneForm ? kItems : 1); ++i) {
                for (const int type :
                     {WebFormObjectInfo::ECommItemNameFrame, WebFormObjectInfo::ECommPriceFrame}) {
                    auto* frame = new Frame;
                    frame->AttachStoryLayout(document.GetStoryRoot(), nullptr);
                    frame->SetColumnCount(1);
                    frame->FitToRect(CRect(0, 0, 50000, 12000), false);
                    layer->AppendChild(frame);
                    frame->GetStory(0)->SetText(CString(u"Mug"), Story::CGlyphAtts::GetDefault());
                    Tag(*frame, type, i);
                    objects.push_back(frame);
                }
                auto* quantity = new WebFormEditObject;
                quantity->FitToRect(CRect(0, 0, 40000, 16500), false);
                layer->AppendChild(quantity);
                Tag(*quantity, WebFormObjectInfo::ECommQuantityEdit, i);
                objects.push_back(quantity);
            }
            auto* button = new WebFormButtonObject;
            button->FitToNaturalSize();
            layer->AppendChild(button);
            Tag(*button, WebFormObjectInfo::ECommSubmit, 0);
            objects.push_back(button);
            forms.push_back(form);
        }
    }

    void Shake()
    {
        // The matrix leaves size and angle alone and shifts by one unit along x, enough to put an
        // object off its place.
        for (DrawObject* object : objects)
            object->ApplyTransform(V2DLtGeneral(1, 0, 0, 1, 1, 0), 0);
    }

    void LayOut()
    {
        // Each form goes through its own manager in the same three calls: begin with the document
        // and the form, lay out, end.
        for (ECommFormObject* form : forms) {
            ECommFormLayoutMgr& manager = *form->GetLayoutMgr();
            manager.BeginForm(&document, nullptr, false, false, form);
            manager.Layout();
            manager.End();
        }
    }

    // The vectors only point at objects that were added to the page tree; nothing here deletes
    // through them.
    DornelDoc document;
    std::vector<ECommFormObject*> forms;
    std::vector<DrawObject*> objects;
};

void Run(benchmark::State& state, bool oneForm)
{
    StartGui();
    Shop shop(oneForm);
    for (auto _ : state) {
        // The shaking is kept out of the measured time, which covers LayOut alone.
        state.PauseTiming();
        shop.Shake();
        state.ResumeTiming();
        shop.LayOut();
    }
    // Both shapes count 100 items a round, so their items per second compare directly.
    state.SetItemsProcessed(state.iterations() * kItems);
}

void BM_ECommLayoutSimple100Items(benchmark::State& state)
{
    Run(state, true);
}

void BM_ECommLayoutSimple100OneItemForms(benchmark::State& state)
{
    Run(state, false);
}

} // namespace

BENCHMARK(BM_ECommLayoutSimple100Items)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ECommLayoutSimple100OneItemForms)->Unit(benchmark::kMillisecond);
