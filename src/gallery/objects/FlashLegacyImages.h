#pragma once

class CGalleryObject;
class DornelDoc;
class PropertyExchange;

// The older stored form of the Flash photo gallery, which held its own
// "image" entries: each becomes an image of the set, in stored order, with
// its picture's export files and cache record made before the read ends.
namespace FlashLegacyImages {

// The number of images taken.
int Read(PropertyExchange& ex, CGalleryObject& set, DornelDoc* document);

} // namespace FlashLegacyImages
