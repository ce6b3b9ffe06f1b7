#pragma once

class IDornelDoc;
namespace Story {
class CGlyphPlaceHolder;
}

// A story root that knows the document owning it; the document's root
// answers it, so that an object standing in text (and so on no spread)
// still reaches its document through the story it is anchored in.
class IStoryRootDocument
{
public:
    virtual ~IStoryRootDocument() = default;
    virtual IDornelDoc* GetRootDocument() const = 0;

    // The document of the story the placeholder stands in (a note's through
    // the story that holds the note); null when there is none.
    static IDornelDoc* FromPlaceHolder(const Story::CGlyphPlaceHolder* placeholder);
};
