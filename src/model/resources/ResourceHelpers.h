#pragma once

#include <span>

#include "platform/kernel/CPtr.h"
#include "platform/kernel/EnumName.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

class DrawObject;

namespace VorelGDI {
class BitmapResource;
class CBitmap;
class CRenderContextStack;
class DocResource;
} // namespace VorelGDI

// Questions that drawing code, dialogs, exporters and backgrounds ask of a
// picture or media resource without knowing its kind. Each dispatches on
// the resource's kind in one order: bitmap (or derived), metafile (or
// derived), the program's own metafile (or derived), then exactly an
// animated GIF, then exactly an EPS.

// ---------------------------------------------------------------- objects

// How an object kind gives the resource it shows (null for none).
using ObjectResourceAccessor = VorelGDI::DocResource* (*)(const DrawObject* object);

// The object kinds that show a resource have rows in a fixed order, by
// class name: the picture kinds (bitmap, metafile and own-metafile objects
// and what derives from them), then exactly the animated-GIF, EPS, picture
// field, remote picture, sound, video, rollover and popup rollover kinds.
// A kind fills its row when it is registered; false for a name without a
// row.
bool SetObjectResourceAccessor(const char* className, ObjectResourceAccessor accessor);
// The resource the object shows: the first row its class matches answers
// (null while that kind has not filled its row); null for other objects
// and for no object.
VorelGDI::DocResource* GetObjectResource(const DrawObject* object);

// ---------------------------------------------------------------- sizes

// The natural size in document units; with the resolution flag a bitmap or
// GIF is measured at its own resolution, otherwise at 96 pixels per inch.
// (0, 0) and false for no resource, another kind, or a picture without a
// size.
bool GetResourceSize(VorelGDI::DocResource* resource, bool useResolution, CSize& size);
// The size in the kind's own units (pixels, metafile units, points); false,
// with the size untouched, for no resource or another kind.
bool GetResourcePixelSize(VorelGDI::DocResource* resource, CSize& size);
// The natural size of the object's resource in pixels at 96 per inch;
// (0, 0) and false without a resource or a size.
bool GetObjectPixelSize(const DrawObject* object, CSize& size);

// ---------------------------------------------------------------- drawing

// Draws the resource into the rectangle: a framed picture box without a
// resource, or when the kind has nothing to draw; nothing for kinds that
// are no picture. The name labels the picture (null: the resource's file
// name).
void DrawResource(VorelGDI::CRenderContextStack& rc, VorelGDI::DocResource* resource, const CRect& rect,
                  const CString* name = nullptr);
// A bitmap of the resource (metafiles are played into one of their natural
// size in pixels); null for other kinds or when there is nothing to show.
Kernel::CPtr<VorelGDI::CBitmap> GetResourceBitmap(VorelGDI::DocResource* resource);
// Makes what an EPS or an animated GIF shows before it is first drawn.
void CreateResourcePreview(VorelGDI::DocResource* resource);

// ---------------------------------------------------------------- placeholders

// How sound and video objects show themselves: three icon styles, the
// user's own picture, played inline (or inline from loading), media given
// by an address.
enum MediaDisplayType
{
    MediaIcon1 = 0,
    MediaIcon2 = 1,
    MediaIcon3 = 2,
    MediaPicture = 3,
    MediaInline = 4,
    MediaInlineStartOnLoad = 5,
    MediaUrl = 6,
};
// The names a sound object stores its display type by.
std::span<const Kernel::EnumName> GetMediaDisplayTypeNames();

// The program's placeholder pictures, each one shared resource without a
// manager, loaded on the first request; null for a display type without a
// picture (the user's own picture, unknown types) or a picture that cannot
// be loaded.
Kernel::CPtr<VorelGDI::BitmapResource> GetSwfPlaceholderBitmap();
Kernel::CPtr<VorelGDI::BitmapResource> GetVideoPlaceholderBitmap(int displayType);
Kernel::CPtr<VorelGDI::BitmapResource> GetSoundPlaceholderBitmap(int displayType);
Kernel::CPtr<VorelGDI::BitmapResource> GetAppletPlaceholderBitmap();
// What a hosted video shows before its player's preview is made.
Kernel::CPtr<VorelGDI::BitmapResource> GetVideoServicePlaceholderBitmap();
// The picture every map object draws until it has a preview.
Kernel::CPtr<VorelGDI::BitmapResource> GetMapPlaceholderBitmap();
Kernel::CPtr<VorelGDI::BitmapResource> GetAdvertPlaceholderBitmap();
Kernel::CPtr<VorelGDI::BitmapResource> GetRemotePicturePlaceholderBitmap();
// A subscribe button's picture: the feed symbol, or the podcast symbol for
// any other feed type.
Kernel::CPtr<VorelGDI::BitmapResource> GetSubscribeButtonBitmap(int feedType);

// ---------------------------------------------------------------- placement

// Where a picture goes in an area: types 1 to 8 align it (1 top centre,
// 2 top right, 3 middle left, 4 centre, 5 middle right, 6 bottom left,
// 7 bottom centre, 8 bottom right), 9 puts it at the given distances.
struct PicturePlacement
{
    int nType = 0;
    int nHorizontalDistance = 0;
    int nVerticalDistance = 0;
};

// The top-left corner of a picture of the size in the area, measured from
// the area's own left and top; (0, 0) for an unknown type.
void GetPlacementOffset(CPoint& offset, const CSize& pictureSize, const CRect& area,
                        const PicturePlacement& placement);

// True for an empty path; for the embedded resource's own file when own
// files are allowed (compared in canonical form); otherwise whether the file
// exists.
bool IsUsableFileName(const CString& path, bool allowOwnFile, const VorelGDI::DocResource* resource);
