#pragma once

#include "document/designgallery/GalleryCategory.h"
#include "document/designgallery/GalleryItem.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/PropertyValues.h"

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

// A design stored as a Flash design (one movie object) without a still:
// a box read back from its stored form with the flag set.
inline GalleryItem* StoredFlashDesign(const char16_t* name)
{
    Kernel::CPtr<GalleryItem> stored(Design(name));
    stored->SetPreview({});
    VCClassProperty node;
    stored->GetProperties(&node);
    Kernel::Props::WriteBool(&node, u"IsFlash", true, false);
    VCClassProperty read;
    VCPropertyXml::Read(VCPropertyXml::Write(node), read);
    auto* item = new GalleryItem;
    item->SetProperties(&read);
    return item;
}

} // namespace GalleryTest
