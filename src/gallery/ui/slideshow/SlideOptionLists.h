#pragma once

#include <span>

#include "platform/mfc/Types.h"

// The option lists of the slide-show settings pages: each entry's text in
// the string table and the English keyword the player reads. A combo box
// shows the texts and stores the keywords, index by index.
namespace SlideOptionLists {

struct Entry
{
    UINT text; // 0: a keyword with no entry in the box
    const char16_t* keyword;
};
using List = std::span<const Entry>;

List StartUp();          // gallery: at startup
List ContentAlign();     // gallery alignment, also the timers' alignments
List ContentSequence();  // image order
List ContentScale();     // gallery scale
List CaptionAppearance();
List CaptionElements();
List CaptionHeader();    // its fifth keyword, the empty text, has no entry
List CaptionPosition();
List CaptionAlignment();
List NavAppearance();
List NavPosition();
List NavGradient();
List NavLinkType();
List NavPreviewScale();
List AlbumPreviewStyle();
List TransitStyle();
List TransitDirection();
List Visibility();       // timer and tooltip appearance
List FeedbackPosition();
List Preloader();        // the downloader pictures
List MediaBarAppearance();
List MediaBarPosition();

} // namespace SlideOptionLists
