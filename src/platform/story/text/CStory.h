#pragma once

#include <atomic>
#include <memory>
#include <set>
#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CParagraphStarts.h"

template <typename Owner> class AttributeTable;

namespace Story {

class CAnchorPos;
class CGlyphAttsDelta;
class CParaAttsDelta;
class CGlyphNote;
class CRoot;

// One flow of text: paragraphs of glyph states, the last paragraph never
// empty of its end. Every edit goes through Insert and Delete, which keep
// the paragraphs split at their ends and move the anchor positions.
//
// Offsets count glyph states from the start of the story, paragraph ends
// included; size() is one past the last paragraph end.
class CStory : public VCObject, public PropertyExchangeHandler, public Kernel::CRefCount, public IPlaceHolderStory
{
    DECLARE_SERIAL(CStory)
public:
    static const AttributeTable<CStory>& GetAttributeTable();

    CStory();
    ~CStory() override;
    CStory(const CStory&) = delete;
    CStory& operator=(const CStory&) = delete;

    // Paragraphs.
    int GetParagraphCount() const { return int(m_paragraphs.size()); }
    // Throws std::out_of_range for an index outside the story.
    CParagraph* GetParagraph(int index) const;
    int GetParagraphIndex(const CParagraph* paragraph) const;

    // Positions.
    int size() const;
    CLogPos begin() { return CLogPos(this, 0, 0); }
    // The position of the last paragraph end.
    CLogPos GetLast();
    CLogRange GetAll();
    // Throw std::out_of_range for a position outside the story.
    CLogPos ToLogPos(int offset);
    int ToOffset(const CLogPos& pos) const;
    const CLogGlyphState& GetState(int offset);

    // Edits. Insert puts states before offset (0 to size() - 1); a glyph that
    // changes in place may stand in one story at one position only, so one
    // already in a story is refused (std::invalid_argument). Delete takes
    // count states from offset and hands them back; the last paragraph end
    // cannot be deleted (std::out_of_range). Nothing changes on failure.
    void Insert(int offset, const std::vector<CLogGlyphState>& states);
    std::vector<CLogGlyphState> Delete(int offset, int count);
    void InsertText(int offset, const CString& text, const Kernel::CPtr<const CGlyphAtts>& atts);
    // Text as glyph states: new lines end paragraphs, tabs and vertical tabs
    // are tab and line-break glyphs; characters no glyph stands for (see
    // IsValidTextChar) are left out.
    static std::vector<CLogGlyphState> MakeStates(const CString& text,
                                                  const Kernel::CPtr<const CGlyphAtts>& atts);

    // The text, paragraphs ending in new lines, without the last end.
    CString GetText() const;
    void SetText(const CString& text, const Kernel::CPtr<const CGlyphAtts>& atts = nullptr);
    // Whether the story holds nothing but its last paragraph end.
    bool IsClientEmpty() const { return size() == 1; }

    // Attribute changes over the whole story, paragraph ends included.
    void ApplyDelta(const CGlyphAttsDelta& delta);
    // Either may be null.
    void SetDeltas(const CParaAttsDelta* paragraph, const CGlyphAttsDelta* glyph);
    // Text whose size the object scales (artistic text): the sizes its
    // styles name are not applied to it.
    void SetDoesStyleExcludeSize(bool exclude) { m_bStyleExcludesSize = exclude; }
    bool DoesStyleExcludeSize() const { return m_bStyleExcludesSize; }

    // A copy with copies of its glyphs that change in place, in no root.
    Kernel::CPtr<CStory> Clone() const;

    // Identity.
    CRoot* GetRoot() const { return m_pRoot; }
    bool RemoveFromRoot();
    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    // What lists of stories show: the start of the first paragraph, up to
    // its first line break and at most the count of characters long.
    CString GetDisplayName(int characters) const;
    bool IsTemporary() const { return m_bTemporary; }
    void SetIsTemporary(bool temporary) { m_bTemporary = temporary; }
    bool IsSpellCheckEnabled() const { return m_bSpellCheck; }
    void SetIsSpellCheckEnabled(bool enabled) { m_bSpellCheck = enabled; }

    // Notes: a note's body story knows its note glyph.
    bool IsNote() const { return m_pOwnerNote != nullptr; }
    // 0 footnote, 1 endnote, 2 a story that is no note.
    int GetNoteType() const;
    CGlyphNote* GetOwnerNote() const { return m_pOwnerNote; }
    // Whether any note glyph, or any placeholder (an object placed in the
    // text), stands in the text: walks that look for them skip the glyphs of
    // a story without one.
    bool HoldsNotes() const { return m_nNotes > 0; }
    bool HoldsPlaceHolders() const { return m_nPlaceHolders > 0; }
    // The story that is no note at the top of a chain of notes.
    CStory* GetFinalOwningStory();
    // Where the note glyph stands in its story; no position when this is no
    // note or its glyph is in no story.
    CLogPos GetOwningLogPos() const;

    void RemovePlaceHolder(CGlyphPlaceHolder& glyph) override;

    // Changes with every edit of the paragraphs; no two stories share a
    // value. Safe from any thread.
    unsigned long long GetEditSerial() const { return m_nEditSerial.load(std::memory_order_acquire); }

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;
    const char* GetOutputRuntimeClassName() const override { return "Story::CStory"; }

private:
    friend class CAnchorPos;
    friend class CGlyphNote;
    friend class CRoot;
    friend class CStoryEditLock;
    using Paragraphs = std::vector<std::unique_ptr<CParagraph>>;

    // The paragraphs' part of each stored form; a failed read changes
    // nothing (the archive's throws).
    void SerializeParagraphs(CArchive& ar);
    bool WriteParagraphs(IClassProperty* node) const;
    bool ReadParagraphs(IClassProperty* node);

    void Locate(int offset, int& para, int& glyph) const;
    void CheckNewStates(const std::vector<CLogGlyphState>& states) const;
    void Own(const CLogGlyphState& state);
    void Disown(const CLogGlyphState& state);
    // Takes over paragraphs read from a file, ends checked.
    void ReplaceContent(Paragraphs paragraphs);
    // Paragraphs [first, first + removed) were replaced by count paragraphs.
    void UpdateStarts(int first, int removed, int count);
    void ResetStarts();
    // A new edit serial here and in each story owning this one as a note,
    // whose paragraph holding the note is composed again.
    void MarkEdited();

    Paragraphs m_paragraphs;
    // Kept with every change of a paragraph's length or of the list.
    CParagraphStarts m_starts;
    std::set<CAnchorPos*> m_anchors;
    CRoot* m_pRoot = nullptr;
    CGlyphNote* m_pOwnerNote = nullptr;
    // The note glyphs and placeholders the text holds, counted as they are
    // owned and let go.
    int m_nNotes = 0;
    int m_nPlaceHolders = 0;
    CString m_strName;
    bool m_bTemporary = false;
    bool m_bSpellCheck = true;
    bool m_bStyleExcludesSize = false;
    std::atomic<unsigned long long> m_nEditSerial;
};

} // namespace Story
