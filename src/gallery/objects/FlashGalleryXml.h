#pragma once

#include "platform/mfc/CString.h"

class CGalleryObject;
class Hyperlink;

// The XML files the Flash galleries hand their player: texts built in
// memory with "\r\n" line ends, written as UTF-8 after a byte-order mark.
// Everything that comes from the user (captions, album texts, values typed
// in) is escaped for XML; the player template's own markup is written as
// it stands.
namespace FlashGalleryXml {

// Quote, ampersand, apostrophe and angle brackets as entities; characters
// XML cannot hold at all are dropped.
CString Escape(const CString& text);
// The five entities back as characters: what a field shows of a value.
CString Unescape(const CString& text);

// The photo gallery's data file: one slide per cached image (the first ten
// positions while the set is preview-limited), then the expanded player
// template; a ".mp3" standing alone in quotes becomes an empty value.
CString PhotoGalleryText(const CGalleryObject& set, const CString& expandedTemplate);
// The same with the player told not to start by itself.
CString SilentPhotoGalleryText(const CString& text);

// The slide-show gallery's album and image list; link, when it is set,
// makes each image open its own picture as the link's target says.
CString SlideGalleryText(const CGalleryObject& set, const Hyperlink* link);

// Replaces the file (its folders made); false when it cannot be written.
bool WriteFile(const CString& path, const CString& text);

} // namespace FlashGalleryXml
