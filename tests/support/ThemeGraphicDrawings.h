#pragma once

// Theme-graphic definitions for the tests of a real site document: one
// labelled rectangle ("Face"), registered with the document's store.

#include "model/IDornelDoc.h"
#include "model/Selection.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"

inline PolyCurveObject* MakeThemeGraphicPart(const CString& label, const RECT& box)
{
    auto* part = new PolyCurveObject;
    V2DCurve outline;
    outline.AddRect(box);
    V2DPolyCurve curves;
    curves.AddCurve(outline);
    part->SetCurve(curves);
    part->SetLabel(label);
    return part;
}

inline ThemeGraphic* RegisterNewThemeGraphic(IDornelDoc& document, const CString& setName, const CString& name)
{
    PolyCurveObject* part = MakeThemeGraphicPart(u"Face", RECT{0, 0, 7500, 3000});
    Selection parts(&document);
    parts.AddObject(part);
    auto* definition = new ThemeGraphic(parts, name, ThemeGraphicInsertNormal);
    delete part;
    document.GetThemeGraphicMgr()->RegisterRenaming(&definition, setName);
    return definition;
}
