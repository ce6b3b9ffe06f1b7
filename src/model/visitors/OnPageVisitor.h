#pragma once

#include "model/visitors/InfoVisitor.h"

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
