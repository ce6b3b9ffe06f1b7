#pragma once

#include "platform/story/glyphs/CGlyphMutable.h"

template <typename Owner> class AttributeTable;

namespace Story {

class CStory;

// A footnote or endnote reference: its kind, an optional custom mark in
// place of the number, and the story that holds the note's text.
class CGlyphNote : public CGlyphMutable
{
    DECLARE_SERIAL(CGlyphNote)
public:
    // Notes nested in note bodies deeper than this are refused when read:
    // far beyond any real text, and shallow enough that storing, copying and
    // the property form (four nodes a level) of what is read stay well
    // inside their stack and nesting limits.
    static constexpr int kMaxArchiveDepth = 32;

    CGlyphNote();
    // Throws std::out_of_range for a type other than 0 and 1.
    explicit CGlyphNote(int type, const CString& customMark = CString());
    // The copy has its own copy of the body.
    CGlyphNote(const CGlyphNote& other);
    ~CGlyphNote() override;

    int GetType() const { return m_nType; }
    void SetType(int type);
    const CString& GetCustomMark() const { return m_strCustomMark; }
    void SetCustomMark(const CString& mark) { m_strCustomMark = mark; }
    // The note's own story; never null. It names this glyph as its owner.
    CStory* GetBody() const { return m_body.get(); }

    CString GetDescription() const override { return m_strCustomMark; }
    size_t GetHash() const override;
    Kernel::CPtr<CGlyph> BaseClone() const override { return Kernel::CPtr<CGlyph>(new CGlyphNote(*this)); }

    // The kind, the custom mark and the body.
    static const AttributeTable<CGlyphNote>& GetAttributeTable();

    void Serialize(CArchive& ar) override;

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const CGlyph& other) const override;

private:
    Kernel::CPtr<CStory> HeldBody() const;
    void SetBody(Kernel::CPtr<CStory> body);

    int m_nType = 0;
    CString m_strCustomMark;
    Kernel::CPtr<CStory> m_body;
};

} // namespace Story
