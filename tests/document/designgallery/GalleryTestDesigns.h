#pragma once

#include "document/designgallery/GalleryCategory.h"
#include "document/designgallery/GalleryItem.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"

namespace GalleryTest {

// A filled rectangle of the size in document units, at the origin.
inline PolyCurveObject* Box(LONG width, LONG height, DWORD colour = 0x0000FF)
{
    auto* box = new PolyCurveObject;
    box->SetCurve(ShapeTest::Curves({ShapeTest::Polyline({{0, 0}, {width, 0}, {width, height}, {0, height}}, true)}));
    ShapeTest::SetSolidBrush(*box, colour);
    return box;
}

// A design of one box, with its preview drawn.
inline GalleryItem* Design(const char16_t* name, LONG width = 60000, LONG height = 60000)
{
    auto* item = new GalleryItem(CString(name));
    item->AddObject(Box(width, height));
    item->RenderPreview(nullptr);
    return item;
}

} // namespace GalleryTest
