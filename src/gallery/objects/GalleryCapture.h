#pragma once

#include <functional>
#include <memory>

#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

class PhotoGalleryObject;

// One gallery's hidden browser, which takes the gallery's picture from its
// capture pages. The windowed program installs the maker at start-up;
// without one nothing is captured.
class GalleryCapture
{
public:
    virtual ~GalleryCapture() = default;

    // Loads the white page once (to warm the browser's cache), then the
    // black and the white page, each captured at the rectangle's size; the
    // gallery gets the picture with its transparency unless the page is
    // opaque white everywhere. finished runs when the capture ends, picture
    // or not. A new start abandons the one under way.
    virtual void StartCapture(PhotoGalleryObject* gallery, const CString& blackPage, const CString& whitePage,
                              const CRect& rect, std::function<void()> finished) = 0;

    using Maker = std::function<std::unique_ptr<GalleryCapture>()>;
    static void InstallMaker(Maker maker);
    // Null without a maker.
    static std::unique_ptr<GalleryCapture> Make();
};
