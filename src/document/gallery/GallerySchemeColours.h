#pragma once

#include <functional>

class DornelDoc;

// The slide-show galleries follow the site's scheme colours, but they live
// above the document: when the scheme's colours change the document hands
// itself to what the program installed at start-up (nothing without).
namespace GallerySchemeColours {

using Handler = std::function<void(DornelDoc&)>;
void Install(Handler handler);
void Apply(DornelDoc& document);

} // namespace GallerySchemeColours
