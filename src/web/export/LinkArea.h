#pragma once

#include <memory>

#include "model/webinfo/WebEditCommand.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/kernel/CPtr.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/mfc/CString.h"

class DrawObject;
class Hyperlink;

// One clickable part of a flattened picture, or an anchor on it; points
// are picture pixels.
struct LinkArea
{
    enum Kind
    {
        Polygon = 1,
        Anchor = 2
    };

    int kind = Polygon;
    CPoint position;
    V2DPolyPolygon polygon;
    const Hyperlink* link = nullptr;
    Kernel::CPtr<const Story::CHyperLinkAtt> textLink;
    CString text;
    CString name;
    std::unique_ptr<WebEditCommand> action;
    // The object whose link the area is; its in-link code item goes on
    // the area. Null for links and titles inside text.
    const DrawObject* source = nullptr;

    bool IsLinked() const { return kind == Polygon && (link || textLink); }
};
