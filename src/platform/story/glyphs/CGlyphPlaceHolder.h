#pragma once

#include "platform/story/glyphs/CGlyphMutable.h"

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
class CGlyphPlaceHolder : public CGlyphMutable
{
    DECLARE_SERIAL(CGlyphPlaceHolder)
public:
    CGlyphPlaceHolder() = default;
    // A copy is a new glyph, in no story until one takes it.
    CGlyphPlaceHolder(const CGlyphPlaceHolder& other) : CGlyphMutable(other) {}
    CGlyphPlaceHolder& operator=(const CGlyphPlaceHolder&) { return *this; }
    ~CGlyphPlaceHolder() override = default;

    CGlyphPlaceHolder* AsPlaceHolder() override { return this; }
    const CGlyphPlaceHolder* AsPlaceHolder() const override { return this; }
    // Plain text keeps an object as the object replacement character.
    CString GetText() const override { return CString(u"\uFFFC"); }
    size_t GetHash() const override { return 0x91ACEu; }
    // Placeholders are equal only to themselves: each stands for its own
    // object.
    bool operator==(const CGlyph& other) const override { return this == &other; }
    Kernel::CPtr<CGlyph> BaseClone() const override { return Kernel::CPtr<CGlyph>(new CGlyphPlaceHolder(*this)); }

    IPlaceHolderStory* GetStory() const { return m_pStory; }
    void SetStory(IPlaceHolderStory* story) { m_pStory = story; }

    // Asks the story to take the glyph out of its text and forgets the
    // story; false when the glyph is in none.
    bool RemoveFromStory();

private:
    IPlaceHolderStory* m_pStory = nullptr;
};

} // namespace Story
