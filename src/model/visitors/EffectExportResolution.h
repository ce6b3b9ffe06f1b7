#pragma once

#include "model/visitors/Visitor.h"

// Sets the effect resolution of the walked objects for an export. Only the
// 3-D objects' part is here.
class EffectExportResolution : public Visitor
{
public:
    explicit EffectExportResolution(int exportResolution);

    int VisitThreeDObject(ThreeDObject* object) override;

private:
    int m_nExportResolution;
};
