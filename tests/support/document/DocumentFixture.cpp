/*
 * Builds a small document tree in memory and finds objects in it again by label. The constructor
 * fills two shared layer settings, makes the master spreads, then the page spreads that refer to
 * them, and hangs labelled boxes and containers on the layers. Effects come last, because Find can
 * reach an object only once its spread is in the document. Select and UseGroupObjects go through
 * the same label search, so labels act as the keys of the whole fixture and have to stay unique.
 */
#include "support/document/DocumentFixture.h"

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/GroupObject.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/raster/CFeatherEffect.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CReflectionEffect.h"
#include "platform/raster/CShadowEffect.h"
#include "support/document/FixtureBox.h"

namespace {

// Document units run at 72000 to the inch: 8.5 * 72000 = 612000 and 11 * 72000 = 792000.
constexpr int kPageWidth = 612000;  // 8.5 inches
constexpr int kPageHeight = 792000; // 11 inches

// Returns a bare pointer from new; the caller has to hang the box on a layer or container, as the
// calls below do.
FixtureBox* Box(const char16_t* label, int width, int height, const V2DLtGeneral& transform)
{
    auto* box = new FixtureBox(width, height);
    box->SetLabel(label);
    box->SetTransform(transform);
    const VorelGDI::CFillSolid fill(0x3080C0u);
    box->SetBrushFill(&fill);
    return box;
}

// A plain DrawObject with no size or fill of its own, there to hold children under one transform.
// UseGroupObjects later swaps such containers for GroupObjects.
DrawObject* Container(const char16_t* label, const V2DLtGeneral& transform)
{
    auto* group = new DrawObject;
    group->SetLabel(label);
    group->SetTransform(transform);
    return group;
}

// The spread's own first layer takes the printing settings; a second layer
// with the notes settings goes on top. Both share the fixture's settings.
void SetUpLayers(Spread* spread, LayerInfo* printing, LayerInfo* notes)
{
    // A new Spread already has a layer, so only its settings are replaced here; the notes layer is
    // the one that has to be made.
    spread->GetNextLayer()->SetInfo(printing);
    auto* layer = new Layer(spread->GetPageCount());
    layer->SetInfo(notes);
    spread->AppendChild(layer);
}

// Relies on SetUpLayers having appended the notes layer last; a layer appended after it would be
// returned instead.
Layer* NotesLayer(Spread* spread)
{
    return spread->GetLastLayer();
}

Layer* PrintingLayer(Spread* spread)
{
    return spread->GetNextLayer();
}

// Depth first, the node itself before its children, so a container is found ahead of anything
// inside it that has the same label. Nodes that are not DrawObjects are only walked through. The
// node must not be null, since its children are read without a check.
DrawObject* FindIn(Tree* node, const CString& label)
{
    if (auto* object = dynamic_cast<DrawObject*>(node); object && object->GetLabel() == label)
        return object;
    for (Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (DrawObject* found = FindIn(child, label))
            return found;
    }
    return nullptr;
}

} // namespace

// Order matters throughout: settings before layers, masters before the pages that name them, and
// objects in the tree before Find looks for them.
DocumentFixture::DocumentFixture()
    : m_pDocument(std::make_unique<DornelDoc>()), m_pPrinting(new LayerInfo), m_pNotes(new LayerInfo)
{
    m_pPrinting->SetName(u"Layer 1");
    m_pNotes->SetName(u"Notes");
    m_pNotes->SetPrintable(false);
    m_pNotes->SetPrimaryLayer(false);
    m_pNotes->SetColour(0x00C0FF);

    DornelDoc& doc = *m_pDocument;
    Spread* masters[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto* master = new Spread(&doc, i);
        SetUpLayers(master, m_pPrinting.get(), m_pNotes.get());
        master->InsertPage(new Page(0, 0, kPageWidth, kPageHeight), nullptr, -1);
        doc.GetMasterSpreads().Add(master);
        masters[i] = master;
    }
    PrintingLayer(masters[0])->AddObject(Box(u"M0", kPageWidth, 72000, V2DLtGeneral()), true);
    // Sits on the bottom edge of the page: 756000 + 36000 = 792000, the page height. M0 covers the
    // top inch instead, so the two masters are easy to tell apart.
    PrintingLayer(masters[1])->AddObject(Box(u"M1", kPageWidth, 36000, V2DLtTranslate(0, 756000)), true);

    Spread* spreads[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto* spread = new Spread(&doc, i);
        SetUpLayers(spread, m_pPrinting.get(), m_pNotes.get());
        // Spreads 0 and 1 take master 0 and spread 2 takes master 1, so both masters are in use
        // and one of them is shared.
        spread->InsertPage(new Page(0, 0, kPageWidth, kPageHeight), masters[i == 2 ? 1 : 0], -1);
        doc.GetSpreads().Add(spread);
        spreads[i] = spread;
    }

    Layer* layer = PrintingLayer(spreads[0]);
    layer->AddObject(Box(u"A", 72000, 36000, V2DLtTranslate(36000, 36000)), true);
    layer->AddObject(Box(u"B", 36000, 72000, V2DLtRotate(3000) + V2DLtTranslate(200000, 50000)), true);
    // Two levels of nesting: D is offset by (0, 10000) in H, H by (60000, 0) in G, and G by
    // (100000, 300000) on the layer, which adds up to (160000, 310000).
    DrawObject* group = Container(u"G", V2DLtTranslate(100000, 300000));
    group->AppendChild(Box(u"C", 50000, 50000, V2DLtGeneral()));
    DrawObject* inner = Container(u"H", V2DLtTranslate(60000, 0));
    inner->AppendChild(Box(u"D", 20000, 40000, V2DLtTranslate(0, 10000)));
    group->AppendChild(inner);
    layer->AddObject(group, true);
    NotesLayer(spreads[0])->AddObject(Box(u"N", 100000, 20000, V2DLtTranslate(400000, 700000)), true);

    FixtureBox* locked = Box(u"E", 144000, 72000, V2DLtTranslate(72000, 72000));
    locked->SetLocked(true);
    PrintingLayer(spreads[1])->AddObject(locked, true);
    NotesLayer(spreads[1])->AddObject(Box(u"F", 30000, 30000, V2DLtTranslate(10000, 10000)), true);

    FixtureBox* edges = Box(u"K", 90000, 45000, V2DLtTranslate(300000, 400000));
    edges->SetOutlineApply(1 | 4);
    PrintingLayer(spreads[2])->AddObject(edges, true);

    // Effects the effect commands can edit and give back exactly.
    CShadowEffect shadow;
    // The same two local effects serve A and later K. K keeps the values set here except for the
    // enabled flag and, for the shadow, the horizontal scale.
    shadow.SetAngleAndDistance(0.75, 6);
    shadow.SetIntensity(4);
    shadow.SetRadius(5);
    shadow.SetColour(0x203040);
    shadow.SetOpacity(128);
    Find(u"A")->GetEffects(true)->SetEffect(shadow);
    CFeatherEffect feather;
    feather.SetOpacity(200);
    feather.SetBlur(3);
    Find(u"A")->GetEffects(true)->SetEffect(feather);
    shadow.SetEnabled(false);
    shadow.SetScaleX(1.5);
    edges->GetEffects(true)->SetEffect(shadow);
    feather.SetEnabled(false);
    edges->GetEffects(true)->SetEffect(feather);
    DrawObject* mirrored = Find(u"C");
    // The reflection's distance comes from the box's own height, so C must have its size and place
    // in the tree by now. Top minus bottom is negative: a box 50000 high gives -50000 / 750, about
    // -66.67.
    const VCRect box = mirrored->GetBBox(true);
    CReflectionEffect reflection;
    reflection.SetAngle(4.71238898038469);
    reflection.SetDistance((static_cast<double>(box.top) - box.bottom) / 750.0);
    reflection.SetHeight(0.5);
    reflection.SetOpacity(0.25);
    reflection.SetBlur(2);
    mirrored->GetEffects(true)->SetEffect(reflection);

    // P exists only if the document supplies special spread 0. This spread is not made here, so
    // its first layer is given the shared printing settings directly, and no notes layer is added.
    if (Spread* pasteboard = doc.GetSpecialSpread(0)) {
        Layer* pasteLayer = PrintingLayer(pasteboard);
        pasteLayer->SetInfo(m_pPrinting.get());
        pasteLayer->AddObject(Box(u"P", 40000, 40000, V2DLtTranslate(-100000, 0)), true);
    }
}

// Defined here because the header only forward declares DornelDoc, and unique_ptr needs the
// complete type to delete it.
DocumentFixture::~DocumentFixture() = default;

// Replaces each container by a GroupObject with the same label, transform, children and place
// among its siblings. Nothing else is carried over, and pointers to the old G and H dangle
// afterwards.
void DocumentFixture::UseGroupObjects()
{
    // H is replaced inside G first; when G's turn comes, the new H moves over with the other
    // children.
    for (const char16_t* label : {u"H", u"G"}) {
        DrawObject* container = Find(label);
        // A container that is missing or already a group is skipped, so the label search must
        // succeed for a swap to happen.
        if (!container || container->IsGroup())
            continue;
        auto* group = new GroupObject;
        group->SetLabel(label);
        group->SetTransform(container->GetTransform());
        // Taking the first child until none is left keeps the children's order, and leaves the
        // container empty before it is deleted.
        while (Tree* child = container->GetFirstChild()) {
            child->Unlink();
            group->AppendChild(child);
        }
        // The group goes in while the container is still linked, since the container marks the
        // position among the siblings.
        container->InsertAfter(group);
        container->Unlink();
        delete container;
    }
}

DrawObject* DocumentFixture::Find(const char16_t* label)
{
    return Find(*m_pDocument, label);
}

// Searches master spreads, then page spreads, then special spreads, and returns the first match,
// so a duplicate label further on stays hidden.
DrawObject* DocumentFixture::Find(DornelDoc& doc, const char16_t* label)
{
    const CString wanted(label);
    for (int i = 0; i < doc.GetMasterSpreadCount(); ++i) {
        if (DrawObject* found = FindIn(doc.GetMasterSpread(i), wanted))
            return found;
    }
    for (int i = 0; i < doc.GetSpreadCount(); ++i) {
        if (DrawObject* found = FindIn(doc.GetSpread(i), wanted))
            return found;
    }
    // A special spread may be absent, and FindIn cannot take null, hence the check for each kind.
    for (int kind = 0; kind <= 4; ++kind) {
        if (Spread* spread = doc.GetSpecialSpread(kind)) {
            if (DrawObject* found = FindIn(spread, wanted))
                return found;
        }
    }
    return nullptr;
}

// The labels should name objects that exist: what Find returns is handed to AddObject as it is,
// null included.
Selection DocumentFixture::Select(const std::vector<const char16_t*>& labels)
{
    Selection selection(m_pDocument.get());
    for (const char16_t* label : labels)
        selection.AddObject(Find(label));
    return selection;
}
