#pragma once

#include "model/visitors/Visitor.h"

// Tells text frames, artistic text and tables the document's new compose
// target, also inside theme graphics and navigation bars.
class OnDocModeChangedVisitor : public Visitor
{
public:
    explicit OnDocModeChangedVisitor(int mode) : Mode(mode) {}

    int VisitFrame(Frame* frame) override;
    int VisitTableObject(TableObject* table) override;
    int VisitArtTextObject(ArtTextObject* object) override;
    int VisitThemeGraphicObject(ThemeGraphicObject* object) override;
    int VisitNavBarObject(NavBarObject* object) override;

    int Mode;
};
