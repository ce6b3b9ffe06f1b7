#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class DrawObject;

namespace VorelGDI {
class BitmapResource;
class CRenderContextStack;
} // namespace VorelGDI

// How web page objects without a picture of their own show on the page.
namespace WebPlaceholderDrawing {

// A dashed outline and a fill inset by one device pixel over the object's
// bounding box, with the caption's lines centred in Arial.
void DrawPlaceholderBox(VorelGDI::CRenderContextStack& context, DrawObject& object, DWORD outline, DWORD fill,
                        const CString& caption);
// The bitmap stretched over the object's bounding box.
void DrawPreviewBitmap(VorelGDI::CRenderContextStack& context, DrawObject& object,
                       VorelGDI::BitmapResource& bitmap);

} // namespace WebPlaceholderDrawing
