#pragma once

#include "model/Selection.h"
#include "model/visitors/Visitor.h"

class IDornelDoc;
class LayerInfo;
class Page;

// Gathers drawables into a selection and counts what it passes: spreads
// entered, objects added, pasteboard visits.
class InfoVisitor : public Visitor
{
public:
    // addUnchecked appends without asking whether an object is already
    // there; skipInline leaves out objects anchored inline in text.
    InfoVisitor(IDornelDoc* document, bool addUnchecked, bool skipInline);

    int VisitDrawObject(DrawObject* object) override;
    int VisitPasteboardSpread(Spread* spread) override;
    int VisitSpread(Spread* spread) override;

    int SpreadCount = 0;
    int ObjectCount = 0;
    int PasteboardCount = 0;
    Selection Objects;
    bool AddUnchecked = false;
    bool SkipInline = false;

protected:
    // Counts the object and adds it to Objects.
    void Collect(DrawObject* object);
};

// The layer-level objects on one page of a spread, on one layer when given.
// Run with VisitSpread on that spread.
class OnPageVisitor : public InfoVisitor
{
public:
    OnPageVisitor(Spread* spread, Page* page, Layer* layer);

    int VisitDrawObject(DrawObject* object) override;
    int VisitLayer(Layer* layer) override;
    int VisitInnerSpread(InnerSpread* object) override;

    Page* WantedPage = nullptr;
    Spread* WalkedSpread = nullptr;
    Layer* WantedLayer = nullptr;
};

// Select All: the layer-level objects of the layers that can be edited
// (only the active view's current layer while "Edit All Layers" is off and
// allLayers is not set). With AnySpread clear only the pasteboard's count.
class SelectAllVisitor : public InfoVisitor
{
public:
    SelectAllVisitor(IDornelDoc* document, bool allLayers, bool layerTestLockedOnly);

    int VisitDrawObject(DrawObject* object) override;
    int VisitLayer(Layer* layer) override;
    void SetAnySpread(bool anySpread) { AnySpread = anySpread; }

    bool AllLayers = false;
    bool LayerTestLockedOnly = false;
    bool AnySpread = true;

protected:
    // The layer settings of the active view's current layer, or null while
    // no view has told the model one (then every layer counts).
    virtual const LayerInfo* GetCurrentLayerInfo() const;
};

// Also collects the members of 3-D objects.
class InfoVisitor3D : public InfoVisitor
{
public:
    explicit InfoVisitor3D(IDornelDoc* document) : InfoVisitor(document, true, false) {}

    int VisitThreeDObject(ThreeDObject* object) override;
};

// Collects the layers of spreads, not their objects.
class SelectAllLayersVisitor : public InfoVisitor
{
public:
    explicit SelectAllLayersVisitor(IDornelDoc* document) : InfoVisitor(document, true, false) {}

    int VisitLayer(Layer* layer) override;
};

// Collects an object and everything inside it, at any depth, once.
class SubSelectAllVisitor : public InfoVisitor
{
public:
    explicit SubSelectAllVisitor(IDornelDoc* document) : InfoVisitor(document, true, false) {}

    int VisitDrawObject(DrawObject* object) override;
};

// Tells whether a walk reaches one node.
class FindObject : public Visitor
{
public:
    explicit FindObject(const Tree* target) : Target(target) {}

    int VisitObject(Tree* node) override;

    const Tree* Target = nullptr;
    bool Found = false;
};
