#pragma once

class DrawObject;
namespace Story {
class CGlyphPlaceHolder;
} // namespace Story
namespace VorelGDI {
class DocResource;
} // namespace VorelGDI

// One reference to a document resource that a resource walk found: the
// object holding it (none for the document's own references), the text
// place holder of the inline object being visited, and how many links of
// the walk share the resource. It adds no reference to the resource.
struct ResourceLink
{
    DrawObject* Object = nullptr;
    VorelGDI::DocResource* Resource = nullptr;
    Story::CGlyphPlaceHolder* PlaceHolder = nullptr;
    int UseCount = 1;
};
