#pragma once

#include <QUuid>

#include <vector>

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

class DrawObject;
class V2DPolyPolygon;
class WebExportInfo;

namespace VorelGDI {
class DocResource;
}

// The tests that settle how an object published as a picture is made:
// copied from its source file or drawn, alone or over what lies behind it,
// on which kind of surface, in which format. None of them changes anything.

// The picture format mode of the settings (1 GIF, 2 JPEG, 3 PNG), else the
// site's format; also the site's format without settings.
QUuid GetOutputFormat(const WebExportInfo* settings, const QUuid& siteFormat);

// Whether the resource's own pixels may be shown at the target size (in
// pixels) without resampling: by the settings' resample option (2 never
// resamples, 1 only when the target is larger both ways), else when the
// target's area is at least nine tenths of the picture's.
bool IsSimilarSize(VorelGDI::DocResource* resource, const WebExportInfo* settings, const CSize& target);

// IsSimilarSize for the object's picture resource at the rectangle's size;
// false without a resource.
bool CanUseResourceAtRect(const DrawObject* object, const WebExportInfo* settings, const CRect& pixels);

// Whether the resource's own file may be written unchanged as that format:
// it must be the format the file already has, and the site must allow
// keeping pictures of a similar size (dontResampleIfSimilarSize). JPEG
// files the browser cannot show as they are (CMYK) are encoded again.
bool CanUseOriginalForFormat(const QUuid& format, VorelGDI::DocResource* resource,
                             bool dontResampleIfSimilarSize);

// The rotation of the object's world transform in hundredths of a degree,
// 0 to 35999.
int GetRotationHundredths(const DrawObject* object);

// A clip area or any rotation.
bool IsRotatedOrClipped(const DrawObject* object);

// Whether a bitmap object cannot be published as its plain bitmap.
bool NeedsDrawing(const DrawObject* object);

// Whether the object's picture must show what lies behind it.
bool NeedsBackdrop(const DrawObject* object);

// Whether the object, or with climb an enclosing group, is a group
// published as one graphic: its group output type, resolved against the
// site's optimisation setting, is 2; with effects also a group with layer
// effects or a clip area.
bool IsInSingleGraphicGroup(const DrawObject* object, bool climb, bool effects, int siteOptimisation);

// The group output type of the settings with 3 ("as the site") and missing
// settings taken from the site's optimisation setting.
int GetGroupOutputType(const DrawObject* group, int siteOptimisation);

// Whether the drawing surface needs an alpha channel.
bool UseAlphaSurface(const QUuid& format, bool opaque, bool transparentPng);

// Whether a closed polygon (in picture pixels) is the picture's rectangle
// itself, within a pixel or two.
bool IsOutlineItsRectangle(const std::vector<CPoint>& polygon, const CRect& pixels);

// The object's outline as closed polygons in spread coordinates: a shape's
// first polygon, a curve's flattened outline, a shaped or curve frame's
// frame outline, a hot spot's polygon, the union of a group's members, and
// the base box of anything else.
void GetOutlinePolygon(DrawObject* object, V2DPolyPolygon& out);

// Whether a closed polygon is an axis-aligned rectangle.
bool IsRectanglePolygon(const std::vector<CPoint>& polygon);
