#pragma once

namespace VorelGDI {
class CLtBitmap;
}
class CGalleryImage;
class CGalleryObject;

// The work of caching one image: its picture decoded at the reduction that
// still fills the icon box, fitted into 150 x 150, kept as a JPEG with the
// picture's metadata items in a new record of the set's cache, which must
// be open. An image whose picture cannot be loaded is marked as failed.
// False when no record could be written.
bool CacheGalleryImage(CGalleryObject& set, CGalleryImage& image);
// The record of an image whose picture is already loaded (at any size).
bool WriteGalleryIconRecord(CGalleryObject& set, CGalleryImage& image, const VorelGDI::CLtBitmap& picture);
