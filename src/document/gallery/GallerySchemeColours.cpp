/*
 * Keeps one handler for the whole program in a function-local static, created on first use;
 * installing an empty one makes Apply do nothing.
 */
#include "document/gallery/GallerySchemeColours.h"

#include <utility>

namespace GallerySchemeColours {

namespace {

Handler& Installed()
{
    static Handler handler;
    return handler;
}

} // namespace

void Install(Handler handler)
{
    Installed() = std::move(handler);
}

void Apply(DornelDoc& document)
{
    if (const Handler& handler = Installed())
        handler(document);
}

} // namespace GallerySchemeColours
