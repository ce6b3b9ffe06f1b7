/*
 * Builds a font request from character attributes. One template reads both attribute classes, so
 * equal attributes ask for the same font whichever class holds them.
 */
#include "platform/story/layout/FontTypes.h"

#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsFlat.h"

namespace Story {

namespace {

template <typename Atts>
FontRequest RequestOf(const Atts& atts)
{
    FontRequest request;
    request.face = atts.Get(GlyphString::FontName).ToQString();
    request.size = atts.Get(GlyphInt::Size);
    const int weight = atts.Get(GlyphInt::Weight);
    // Zero and negative weights become 400; a positive one passes unchanged, with no upper limit.
    request.weight = weight > 0 ? weight : 400;
    request.italic = atts.Get(GlyphBool::Italic);
    return request;
}

} // namespace

FontRequest FontRequest::FromAtts(const CGlyphAtts& atts)
{
    return RequestOf(atts);
}

FontRequest FontRequest::FromAtts(const CGlyphAttsFlat& atts)
{
    return RequestOf(atts);
}

} // namespace Story
