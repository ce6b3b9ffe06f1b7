#pragma once

#include "model/visitors/Visitor.h"

class ObStyleSheet;

// Marks the styles of a sheet that the objects a walk reaches use, before
// the sheet is written: making it clears every mark.
class ObjectStyleArchiveVisitor : public Visitor
{
public:
    explicit ObjectStyleArchiveVisitor(ObStyleSheet* sheet);
    ~ObjectStyleArchiveVisitor() override;

    int VisitDrawObject(DrawObject* object) override;

private:
    ObStyleSheet* m_pSheet;
};
