#pragma once

#include "import/DNFilterManager.h"
#include "model/DrawObject.h"
#include "model/shapes/ArcObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ThreeDObject.h"
#include "model/shapes/WarpObject.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/mesh/CWarpMesh.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/threed/Parameters.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"

// Shapes for the shape commands, placed after A on spread 0.
namespace ShapeFixtures {

inline V3dApplet::Parameters Deep(int depth)
{
    V3dApplet::Parameters parameters;
    parameters.SetLength(0, depth);
    parameters.SetRotation(0.25, 0.5, 0);
    return parameters;
}

inline FixtureBox* NewBox(const char16_t* label, int x, int y)
{
    auto* box = new FixtureBox(20000, 10000);
    box->SetLabel(label);
    box->SetTransform(V2DLtTranslate(x, y));
    const VorelGDI::CFillSolid green(0x00C000u);
    box->SetBrushFill(&green);
    return box;
}

// "S", a 3-D object of depth 3000 around the box "SC".
inline void WithThreeD(DocumentFixture& fixture)
{
    auto* solid = new ThreeDObject;
    solid->SetLabel(u"S");
    solid->SetTransform(V2DLtTranslate(40000, 50000));
    solid->AppendChild(NewBox(u"SC", 0, 0));
    solid->SetParameters(Deep(3000));
    fixture.Find(u"A")->InsertAfter(solid);
}

// B with a 3-D effect of depth 7000 parked on it, as a removal leaves it.
inline void WithParkedThreeD(DocumentFixture& fixture)
{
    auto* parked = new ThreeDObject;
    parked->SetLabel(u"S2");
    parked->SetParameters(Deep(7000));
    fixture.Find(u"B")->AppendHiddenObject(parked);
}

inline WarpObject* NewWarp(const char16_t* label, DrawObject* content)
{
    auto* warp = new WarpObject;
    warp->SetLabel(label);
    warp->AppendChild(content);
    warp->CreateMesh(2, 2);
    warp->ApplyEnvelopeStyle(WarpObject::IdMeshWarpRectangle + 3);
    warp->TakeContentAttributes();
    return warp;
}

// "W", a mesh warp around the box "WC".
inline void WithWarp(DocumentFixture& fixture)
{
    WarpObject* warp = NewWarp(u"W", NewBox(u"WC", 0, 0));
    warp->SetTransform(V2DLtTranslate(60000, 20000));
    fixture.Find(u"A")->InsertAfter(warp);
}

// "W" inside another warp, "WW".
inline void WithNestedWarp(DocumentFixture& fixture)
{
    WithWarp(fixture);
    DrawObject* inner = fixture.Find(u"W");
    DrawObject* place = inner->GetParentDrawObject();
    Tree* before = inner->GetPreviousSibling();
    inner->Unlink();
    // As a warp made around an object: the outer one takes the transform.
    const V2DLtGeneral transform = inner->GetTransform();
    inner->SetTransform(V2DLtGeneral());
    WarpObject* outer = NewWarp(u"WW", inner);
    outer->SetTransform(transform);
    if (before)
        before->InsertAfter(outer);
    else
        place->InsertFirstChild(outer);
}

// B with a warp parked on it, made around B as a removal leaves it.
inline void WithParkedWarp(DocumentFixture& fixture)
{
    DrawObject* b = fixture.Find(u"B");
    WarpObject* warp = NewWarp(u"W2", DrawObject::Duplicate(b));
    DrawObject* copy = warp->GetContentObject();
    copy->Unlink();
    delete copy;
    b->AppendHiddenObject(warp);
}

// The warp's mesh shaped by an envelope style, as an edit would leave it;
// answers the mesh from before.
inline VorelGDI::CWarpMesh EditMesh(DocumentFixture& fixture, int style)
{
    auto* warp = dynamic_cast<WarpObject*>(fixture.Find(u"W"));
    VorelGDI::CWarpMesh before(*warp->GetMesh());
    VorelGDI::CWarpMesh edited(before);
    edited.SetFromV2DEnvelopeStyle(style);
    warp->SetMesh(&edited);
    return before;
}

// "R", a half ellipse arc.
inline void WithArc(DocumentFixture& fixture)
{
    auto* arc = new ArcObject;
    arc->SetLabel(u"R");
    arc->SetArc(CPoint(20000, 20000), 10000, 8000, 0, ArcObject::FullTurn / 2, 0, false);
    fixture.Find(u"A")->InsertAfter(arc);
}

inline PolyCurveObject* NewSquare(const char16_t* label, int left, int top, int side)
{
    auto* curve = new PolyCurveObject;
    curve->SetLabel(label);
    V2DCurve square;
    square.AddRect(RECT{0, 0, side, side});
    curve->SetSingleCurve(square);
    curve->SetTransform(V2DLtTranslate(left, top));
    const VorelGDI::CFillSolid red(0x0000FFu);
    curve->SetBrushFill(&red);
    return curve;
}

// Squares "Q1" and "Q2" of 72000 units overlapping by half on spread 0,
// "Q3" on spread 1.
inline void WithSquares(DocumentFixture& fixture)
{
    DrawObject* a = fixture.Find(u"A");
    PolyCurveObject* q1 = NewSquare(u"Q1", 100000, 100000, 72000);
    a->InsertAfter(q1);
    q1->InsertAfter(NewSquare(u"Q2", 136000, 136000, 72000));
    fixture.Find(u"E")->InsertAfter(NewSquare(u"Q3", 10000, 10000, 30000));
}

// The 3-D object and the squares together.
inline void WithThreeDAndSquares(DocumentFixture& fixture)
{
    WithThreeD(fixture);
    WithSquares(fixture);
}

// A filter manager exporting PNG, for the rows that convert to pictures.
inline DNFilterManager& PngFilters()
{
    static DNFilterManager filters;
    filters.SetCurrentFilter(CString(u"png"));
    return filters;
}

} // namespace ShapeFixtures
