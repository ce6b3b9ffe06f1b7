#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class DrawObject;

namespace VorelGDI {
class BitmapResource;
class CBitmap;
class CRenderContextStack;
} // namespace VorelGDI

// How the web objects whose look comes from outside (script bars, hosted
// pages, maps, players) show on the page: a dashed, labelled box until they
// have a preview, the preview afterwards.
namespace WebObjectPreviewDrawing {

// How far the placeholder box lies inside the object's box: one 96-dpi
// pixel, so its outline stays within the object.
constexpr int kPlaceholderInset = 750;

// The frame guide, then the object's box less the inset, faintly filled and
// outlined with dashes as long as their gaps, then the label's lines in
// Arial from the top left, within the clip when there is one and shortened
// in the middle when too long. A box under an eighth of an inch on the
// device has no label.
void DrawWebPlaceholder(DrawObject& object, VorelGDI::CRenderContextStack& context, DWORD lineColour,
                        DWORD fillColour, const CString& label);
// The picture stretched over the object's box, smoothed, blended the fast
// way in a bitmap context; the reference handed in is released.
void DrawPreviewResource(VorelGDI::CRenderContextStack& context, DrawObject& object,
                         Kernel::CPtr<VorelGDI::BitmapResource> resource);
void DrawPreviewBitmap(VorelGDI::CRenderContextStack& context, DrawObject& object,
                       const VorelGDI::CBitmap& bitmap);
// Whether the active view's tool is in the middle of something, so that
// previews wait; false off the application's thread, where neither the
// frame nor the view may be touched.
bool IsCurrentToolBusy();

} // namespace WebObjectPreviewDrawing
