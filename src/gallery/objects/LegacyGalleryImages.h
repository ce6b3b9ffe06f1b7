#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class CGalleryObject;
class DornelDoc;
class PropertyExchange;
class VCCloakroom;

namespace VorelGDI {
class DocResource;
}

// The older stored forms of the photo galleries held their pictures as
// file names or picture resources with their own adjustments. Each becomes
// an image of the set, in stored order, with its picture's export files
// and cache record made before the read ends.
namespace LegacyGalleryImages {

// One stored picture: a file name, else the resource.
struct Source
{
    CString fileName;
    Kernel::CPtr<VorelGDI::DocResource> resource;
    int rotation = 0;
    bool hasAdjustments = false;
    int brightness = 0;
    int contrast = 0;
    CString caption;
};

// The image for the source at the position (from 1), queued to be loaded;
// false, and nothing added, for a source with neither a file name nor a
// resource. An embedded set keeps the picture's bytes in the cloakroom.
bool Add(CGalleryObject& set, const Source& source, int position, VCCloakroom* cloakroom);

// Every entry under the key of the exchange's node ("image" in the Flash
// gallery's form, "Image" in the JavaScript gallery's); the set is embedded
// when an entry has no file name. Waits for the set's loads; returns the
// number of images taken.
int Read(PropertyExchange& ex, const char16_t* key, CGalleryObject& set, DornelDoc* document);

} // namespace LegacyGalleryImages
