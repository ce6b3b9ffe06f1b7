#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CPoint.h"

namespace VorelGDI {
class CLtBitmap;
}
class CGalleryImage;
class CGalleryObject;

// The image's picture fitted into the box: decoded at the reduction that
// still fills it, shrunk (never enlarged) keeping its shape. Null when the
// picture cannot be loaded.
Kernel::CPtr<VorelGDI::CLtBitmap> LoadGalleryBitmap(CGalleryImage& image, const CSize& box);

// The image's exported picture written from the loaded bitmap at the set's
// quality with the image's adjustments, or its thumbnail fitted from it to
// the set's thumbnail size; the image takes the size and file time. False
// when the file is not written.
bool WriteGalleryExportPicture(CGalleryObject& set, CGalleryImage& image, const VorelGDI::CLtBitmap& loaded);
bool WriteGalleryThumbnail(CGalleryObject& set, CGalleryImage& image, const VorelGDI::CLtBitmap& loaded);

// An image's export files between their steps: the picture loaded for
// them and which of the two files are due.
struct GalleryExportJob
{
    Kernel::CPtr<VorelGDI::CLtBitmap> loaded;
    bool picture = false;
    bool thumb = false;
};

// The steps of WriteGalleryExportFiles, for a caller that writes one
// image's files while it loads the next picture. Loading leaves the job
// without a picture when no file is due, and is false when the picture
// cannot be loaded. Naming gives the image its export name while it has
// none, from the files in the folder: no other file of the folder may be
// under way. Writing writes the files due.
bool LoadGalleryExport(CGalleryObject& set, CGalleryImage& image, GalleryExportJob& job);
bool NameGalleryExport(CGalleryObject& set, CGalleryImage& image, const GalleryExportJob& job);
bool WriteGalleryExport(CGalleryObject& set, CGalleryImage& image, const GalleryExportJob& job);

// Brings the image's exported picture and thumbnail in the set's export
// folder up to date, as its work flags ask (all of it while the image has
// no export name yet): the picture at the set's image size and quality with
// the image's adjustments, the thumbnail at the thumbnail size. The image
// takes the export name, sizes and file times. False when the picture
// cannot be loaded or a file not written.
bool WriteGalleryExportFiles(CGalleryObject& set, CGalleryImage& image);
