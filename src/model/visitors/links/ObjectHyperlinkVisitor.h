#pragma once

#include "model/visitors/DrawObjectArray.h"
#include "model/visitors/Visitor.h"

// Lists every object that carries a hyperlink. Containers (3-D, warp, theme
// graphics, navigation bars) count as objects; their contents are not
// entered.
class ObjectHyperlinkVisitor : public Visitor
{
public:
    ObjectHyperlinkVisitor() = default;
    ~ObjectHyperlinkVisitor() override = default;

    int VisitDrawObject(DrawObject* object) override;

    // Empties Objects, then walks the document.
    void Collect(IDornelDoc* document);

    DrawObjectArray Objects;
};
