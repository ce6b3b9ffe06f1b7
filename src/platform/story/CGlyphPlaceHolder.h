#pragma once

namespace Story {

class CGlyphPlaceHolder;

// What a placeholder asks of the story that holds it.
class IPlaceHolderStory
{
public:
    virtual ~IPlaceHolderStory() = default;
    // Takes the glyph out of the story's text. The glyph itself stays alive:
    // whoever owns it decides what becomes of it.
    virtual void RemovePlaceHolder(CGlyphPlaceHolder& glyph) = 0;
};

// The glyph that stands for an object anchored inline in text. It knows its
// story once the story has set itself as the owner.
class CGlyphPlaceHolder
{
public:
    CGlyphPlaceHolder() = default;
    // A copy is a new glyph, in no story until one takes it.
    CGlyphPlaceHolder(const CGlyphPlaceHolder&) {}
    CGlyphPlaceHolder& operator=(const CGlyphPlaceHolder&) { return *this; }
    virtual ~CGlyphPlaceHolder() = default;

    IPlaceHolderStory* GetStory() const { return m_pStory; }
    void SetStory(IPlaceHolderStory* story) { m_pStory = story; }

    // Asks the story to take the glyph out of its text and forgets the
    // story; false when the glyph is in none.
    bool RemoveFromStory();

private:
    IPlaceHolderStory* m_pStory = nullptr;
};

} // namespace Story
