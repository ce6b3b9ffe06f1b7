#pragma once

#include <map>

#include "platform/story/glyphs/CGlyphMutable.h"
#include "platform/story/layout/CWrapShape.h"

namespace VorelGDI {
class CRenderContextStack;
}

template <typename Owner> class AttributeTable;

namespace Story {

class CGlyphAtts;
class CGlyphPlaceHolder;
class CLayout;
class CLayPos;

// What placing a placeholder did (CGlyphPlaceHolder::OnPlaced).
namespace OnPlacedEffect {
enum Type : int
{
    None = 0,
    // A wrap shape was stored for the layout (SetLayoutInfo): text flows
    // around it from the line on.
    WrapShapeStored = 1,
    // The object does not fit: its line goes on to the next column.
    DoesNotFit = 2
};
}

// The advance of a glyph in three parts: space before, ink, space after.
struct CABCWidths
{
    int a = 0;
    int b = 0;
    int c = 0;
    int Advance() const { return a + b + c; }
};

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
    // Empty: a placeholder stores nothing but its class; its kinds store
    // the object it stands for.
    static const AttributeTable<CGlyphPlaceHolder>& GetAttributeTable();

    // Composition asks these: the object's extent above and below the
    // baseline and its advance (nothing for a placeholder of its own), and
    // tells it where it was placed.
    virtual int GetAscent(const CGlyphAtts& atts) const { return 0; }
    virtual int GetDescent(const CGlyphAtts& atts) const { return 0; }
    virtual CABCWidths GetABCWidths(const CGlyphAtts& atts) const { return {}; }
    virtual int OnPlaced(const CLayPos& pos) { return OnPlacedEffect::None; }
    // The wrap shape placing stored for a layout; null for none.
    CWrapShape* GetLayoutInfo(const CLayout* layout) const;
    void SetLayoutInfo(const CLayout* layout, CWrapShape* shape);

    IPlaceHolderStory* GetStory() const { return m_pStory; }
    void SetStory(IPlaceHolderStory* story) { m_pStory = story; }

    // Asks the story to take the glyph out of its text and forgets the
    // story; false when the glyph is in none.
    bool RemoveFromStory();

    // Draws what the glyph shows where it was composed; a placeholder of
    // its own shows nothing.
    virtual void Draw(VorelGDI::CRenderContextStack& stack, const CLayPos& pos) {}

private:
    IPlaceHolderStory* m_pStory = nullptr;
    std::map<const CLayout*, Kernel::CPtr<CWrapShape>> m_layoutInfo;
};

} // namespace Story
