#pragma once

#include "platform/story/visitors/CVisitorLogical.h"

class ArtTextObject;

// Scales the text of an artistic text object by one factor: the attribute
// sets of every run and paragraph (sizes, spacings, indents, as the sets
// scale themselves) and the column's origin.
class PointSizeScaler : public Story::CVisitorLogical
{
public:
    explicit PointSizeScaler(double factor) : factor(factor) {}

    virtual void Scale(ArtTextObject& object);

    bool IsConst() const override { return false; }
    void VisitParagraph(Story::CParagraph& paragraph) override;
    using Story::CVisitorLogical::VisitParagraph;

    // v × factor to the nearest integer, halves going upwards.
    static int ScaleCoordinate(int value, double factor);

protected:
    double factor;
};
