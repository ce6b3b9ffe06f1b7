#pragma once

#include <QImage>

#include "model/DrawObject.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/EPSObject.h"
#include "model/pictures/MetaFileObject.h"
#include "model/pictures/SMetaFileObject.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "support/document/DocumentFixture.h"

namespace PictureFixtures {

constexpr DWORD Red = 0x0000FFu;
constexpr DWORD Blue = 0xFF0000u;

// A bitmap resource of that many pixels, of one colour.
inline Kernel::CPtr<VorelGDI::BitmapResource> Pixels(int width, int height, const CString& name = u"photo.png")
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Attach(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image)), false);
    resource->SetFileName(name);
    return resource;
}

inline V2DPolyCurve Rect(int left, int top, int right, int bottom)
{
    V2DCurve curve;
    curve.AddRect(RECT{left, top, right, bottom});
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    return curves;
}

// Beside A: "Q", a 40 by 20 pixel bitmap frame shown 30000 by 15000 units
// at (20000, 30000), cropped to (3000, 3000, 27000, 12000); "W" a metafile
// picture, "V" a drawing-file picture, "X" an EPS picture.
inline void WithPictures(DocumentFixture& fixture)
{
    DrawObject* a = fixture.Find(u"A");
    auto* q = new BitmapObject(Pixels(40, 20).get());
    q->SetLabel(u"Q");
    q->SetScale(V2DLtScale(750, 750));
    q->SetTransform(V2DLtGeneral(V2DLtTranslate(20000, 30000)));
    // A frame without a fit, so that moving it does not fit it again.
    q->SetIsFrameObject(true);
    q->SetScaleToFitMax(false);
    q->SetFrameAlignment(-1);
    q->SetClipArea(Rect(3000, 3000, 27000, 12000), false);
    a->InsertAfter(q);
    q->RecalcWrapOutline();

    Kernel::CPtr<VorelGDI::MetafileResource> wmf(new VorelGDI::MetafileResource);
    wmf->SetFileName(u"chart.wmf");
    auto* w = new MetaFileObject(wmf.get());
    w->SetLabel(u"W");
    q->InsertAfter(w);

    Kernel::CPtr<VorelGDI::SMetaFileResource> own(new VorelGDI::SMetaFileResource);
    own->SetFileName(u"drawing.smf");
    auto* v = new SMetaFileObject(own.get());
    v->SetLabel(u"V");
    w->InsertAfter(v);

    Kernel::CPtr<VorelGDI::EPSResource> eps(new VorelGDI::EPSResource);
    eps->SetFileName(u"logo.eps");
    auto* x = new EPSObject(eps.get());
    x->SetLabel(u"X");
    v->InsertAfter(x);
}

// A is filled red, B with a gradient from a 50 % tint of red to green, and
// C with blue already.
inline void WithRedFills(DocumentFixture& fixture)
{
    const VorelGDI::CFillSolid red(Red);
    fixture.Find(u"A")->SetBrushFill(&red);
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CRGBColour(Red, CString(), 50));
    pairs.Add(10000, VorelGDI::CRGBColour(0x00FF00u));
    const VorelGDI::CFillLinear gradient(pairs);
    fixture.Find(u"B")->SetBrushFill(&gradient);
    const VorelGDI::CFillSolid blue(Blue);
    fixture.Find(u"C")->SetBrushFill(&blue);
}

} // namespace PictureFixtures
