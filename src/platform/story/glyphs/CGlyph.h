#pragma once

#include <cstddef>

#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class PropertyExchange;

namespace Story {

class CGlyphPlaceHolder;

namespace Break {
enum Type : int
{
    Line = 0,
    Column = 1,
    Page = 2,
    Frame = 100
};
}

// One element of a story's text. Characters, paragraph ends, tabs and breaks
// are immutable and shared (see CGlyphFactory); every other kind derives from
// CGlyphMutable and stands as its own instance at one position.
class CGlyph : public VCObject, public PropertyExchangeHandler, public Kernel::CRefCount
{
    DECLARE_DYNAMIC(CGlyph)
public:
    ~CGlyph() override = default;

    virtual bool IsChar() const { return false; }
    // The character a character glyph stands for; 0 for other kinds.
    virtual char32_t Get() const { return 0; }
    virtual bool IsAlNum() const { return false; }
    virtual bool IsWhiteSpace() const { return false; }
    virtual bool IsEop() const { return false; }
    virtual bool IsHardLineEnd() const { return false; }
    // The break kind; -1 for glyphs that are no break.
    virtual int GetBreakType() const { return -1; }
    virtual bool IsMutable() const { return false; }
    virtual CGlyphPlaceHolder* AsPlaceHolder() { return nullptr; }
    virtual const CGlyphPlaceHolder* AsPlaceHolder() const { return nullptr; }
    // Whether a search for this glyph finds other; by default equality.
    virtual bool IsMatch(const CGlyph& other) const { return *this == other; }
    // What a user sees for the glyph where codes are shown.
    virtual CString GetDescription() const { return CString(); }
    // The text the glyph stands for in plain text.
    virtual CString GetText() const { return CString(); }

    virtual size_t GetHash() const = 0;
    // Same run-time class and equal fields.
    virtual bool operator==(const CGlyph& other) const;
    bool operator!=(const CGlyph& other) const { return !(*this == other); }
    // A new glyph equal to this one, in no story. Shared kinds answer
    // themselves.
    virtual Kernel::CPtr<CGlyph> BaseClone() const = 0;

    void Serialize(CArchive& ar) override;

protected:
    // The kind's properties in either direction. Loading goes through
    // locals and changes the glyph only when the whole node was accepted.
    bool ExchangeProperties(PropertyExchange& ex) override;
    CGlyph() = default;
    CGlyph(const CGlyph& other) : VCObject(other), Kernel::CRefCount() {}
    CGlyph& operator=(const CGlyph& other)
    {
        VCObject::operator=(other);
        return *this;
    }
    // Called only with a glyph of the same run-time class.
    virtual bool IsEqual(const CGlyph& other) const { return true; }
};

} // namespace Story
