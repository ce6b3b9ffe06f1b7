#pragma once

// A site document with spreads of chosen sizes and a view that records what
// the tile engine tells it, for the tile-engine and tile-model tests.

#include <memory>
#include <vector>

#include "app/tile/ITileView.h"
#include "app/tile/TileEngine.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelSingle.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/ui/V2DScrollView32.h"
#include "support/TestShape.h"

namespace TileTest {

constexpr LONG kLetterW = 612000;
constexpr LONG kLetterH = 792000;

// The engine's messages to the view, in order.
class RecordingView : public ITileView
{
public:
    V2DScrollView32* GetScrollView() override { return scroll; }
    void RefreshPaper() override { ++paperRefreshes; }
    void InvalidateClient() override { ++repaints; }
    void OnUpdate(CView*, LONG hint, CObject*) override { hints.push_back(hint); }
    Layer* GetPrimaryLayer(Spread* spread) override { return spread ? spread->GetNextLayer() : nullptr; }
    Story::CSelection* GetTextSelection() override { return textSelection; }
    VorelGDI::CRenderContextStack* GetRenderContext() override { return nullptr; }
    bool RunPageManager(int pageSet, bool masterMode) override
    {
        pageManagerRuns.push_back({pageSet, masterMode});
        return pageManagerAnswer;
    }

    V2DScrollView32* scroll = nullptr;
    Story::CSelection* textSelection = nullptr;
    int paperRefreshes = 0;
    int repaints = 0;
    std::vector<LONG> hints;
    struct PageManagerRun
    {
        int pageSet;
        bool master;
    };
    std::vector<PageManagerRun> pageManagerRuns;
    bool pageManagerAnswer = false;
};

// A page spread (or master) of one page of that size at the origin.
inline Spread* MakeSpread(DornelDoc& doc, CSize size, int pages = 1)
{
    auto* spread = new Spread(&doc, 0);
    for (int i = 0; i < pages; ++i)
        spread->InsertPage(new Page(CRect(i * size.cx, 0, (i + 1) * size.cx, size.cy)), nullptr, i);
    return spread;
}

// A new site with the given page spreads and master spreads; masters are
// attached to no layer.
struct TileDocument
{
    explicit TileDocument(std::vector<CSize> spreads = {CSize(kLetterW, kLetterH)}, int masters = 1)
    {
        doc.OnNewDocument();
        doc.SetDocModel(std::make_unique<DocModelSingle>());
        doc.DeleteAllSpreads();
        doc.DeleteAllMasterSpreads();
        for (int i = 0; i < masters; ++i)
            doc.InsertMasterSpread(MakeSpread(doc, CSize(kLetterW, kLetterH)), i);
        for (size_t i = 0; i < spreads.size(); ++i)
            doc.InsertSpread(MakeSpread(doc, spreads[i]), int(i));
    }
    Spread* spread(int i) { return doc.GetSpread(i); }
    Spread* master(int i) { return doc.GetMasterSpread(i); }
    Spread* pasteboard() { return doc.GetSpecialSpread(0); }

    DornelDoc doc;
};

// A shape of the rectangle's size at its corner, in the layer's coordinates.
inline TestShape* AddShape(Layer* layer, CRect rect)
{
    auto* shape = new TestShape;
    shape->SetSize(rect.Size());
    shape->SetTransform(V2DLtGeneral(V2DLtTranslate(double(rect.left), double(rect.top))));
    layer->AddObject(shape, true);
    return shape;
}

// The object's box on the engine's paper.
inline CRect PaperBox(TileEngine& engine, DrawObject* object)
{
    CRect box = object->GetBBox(true);
    engine.GetObjectTransform(object, false).ApplyTo(static_cast<RECT&>(box));
    return box;
}

// An engine attached to the document and the recording view, initialised.
struct EngineFixture
{
    explicit EngineFixture(std::vector<CSize> spreads = {CSize(kLetterW, kLetterH)}, int masters = 1)
        : site(std::move(spreads), masters)
    {
        engine.SetOwner(&site.doc, &view);
        engine.Init();
        view.hints.clear();
    }
    TileDocument site;
    RecordingView view;
    TileEngine engine;
};

} // namespace TileTest
