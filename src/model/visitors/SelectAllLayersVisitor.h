#pragma once

#include "model/visitors/InfoVisitor.h"

// Collects the layers of spreads, not their objects.
class SelectAllLayersVisitor : public InfoVisitor
{
public:
    explicit SelectAllLayersVisitor(IDornelDoc* document) : InfoVisitor(document, true, false) {}

    int VisitLayer(Layer* layer) override;
};
