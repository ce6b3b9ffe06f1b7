#pragma once

#include <memory>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/story/CChangeRecord.h"
#include "platform/story/CCmd.h"
#include "platform/story/CLogPos.h"

namespace Story {

class CGlyph;
class CRoot;
class CSelecter;

// A text command that makes its change through a change record: Unapply
// and Reapply replay the record, and put the root's active selection
// (CRoot::GetActiveSelection) back to where it stood before, or after.
// Apply keeps a snapshot of the selection (SetOldSelection) and tells the
// root's event router through a change session.
class CCmdRecorded : public CCmdWithSelection
{
    DECLARE_DYNAMIC(CCmdRecorded)

public:
    ~CCmdRecorded() override;

    void Apply(CSelection* selection) override;
    void Unapply() override;
    void Reapply() override;
    // Repeatable where it can be copied, on a selection with a position.
    bool CanRepeat(CObject* target) const override;
    int GetSize() const override;

    // The selection as the command left it (a snapshot), or null.
    CSelection* GetNewSelection() const { return m_pNewSelection.get(); }

protected:
    CCmdRecorded() = default;
    // Makes the change through Record(); the selection is the target, which
    // the change moves as it likes (it may be null for root commands).
    virtual void Change(CSelection* selection) = 0;
    virtual int GetChangeType() const;
    CChangeRecord& Record() { return m_record; }
    // Takes the later command's change into this one.
    void TakeOver(CCmdRecorded& later);
    void SetRoot(CRoot* root) { m_pRoot = root; }
    CRoot* GetRoot() const { return m_pRoot; }

    // Helpers for the text commands. Deletes every range (the last first)
    // and leaves the selection empty at the start of the current range.
    void DeleteRanges(CSelection* selection);
    // Replaces each range with the states; perRange takes each range's own
    // first attributes instead of those the selection types with. Selects
    // the new text or puts the caret after the current range's.
    void ReplaceRanges(CSelection* selection, const std::vector<Kernel::CPtr<const CGlyph>>& glyphs,
                       bool perRange, bool selectNew);

private:
    void PutSelection(const std::shared_ptr<CSelection>& snapshot) const;

    CChangeRecord m_record;
    std::shared_ptr<CSelection> m_pNewSelection;
    CRoot* m_pRoot = nullptr;
    bool m_bApplied = false;
};

// Types text over the selection: count copies of the text (or character)
// replace every range. Consecutive typing (one character at a time, each
// right after the last, no selection replaced) merges into one step.
class CCmdInsertText : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdInsertText)

public:
    // Throws std::invalid_argument for text holding a character no glyph
    // stands for, or a negative count.
    CCmdInsertText(const CString& text, int count = 1, bool selectNew = false);
    CCmdInsertText(char32_t c, int count = 1, bool selectNew = false);

    const CString& GetText() const { return m_strText; }
    bool CanMerge(const VCCmd* other) const override;
    void Merge(VCCmd* other) override;
    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override;

protected:
    void Change(CSelection* selection) override;
    int GetChangeType() const override;

private:
    CString m_strText;
    std::vector<Kernel::CPtr<const CGlyph>> m_glyphs;
    int m_nCount;
    bool m_bSelectNew;
    // What the last Change did, for merging.
    CStory* m_pStory = nullptr;
    int m_nStart = -1, m_nEnd = -1;
    bool m_bReplaced = false;
};

// Deletes the selection; an empty one loses count glyphs after the caret
// (before it for a negative count), or, with a selecter, the stretch from
// the caret to where the selecter leads, count times. The story's last
// paragraph end stays.
class CCmdDeleteText : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdDeleteText)

public:
    explicit CCmdDeleteText(int count = 1);
    explicit CCmdDeleteText(Kernel::CPtr<const CSelecter> selecter, int count = 1);

    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override;

protected:
    void Change(CSelection* selection) override;
    int GetChangeType() const override;

private:
    int m_nCount;
    Kernel::CPtr<const CSelecter> m_selecter;
};

// Replaces each range with the text in the attributes of the range's first
// glyph (find and replace); the caret goes after the current range's text.
class CCmdReplaceText : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdReplaceText)

public:
    explicit CCmdReplaceText(const CString& text, bool selectNew = false);

    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override;

protected:
    void Change(CSelection* selection) override;

private:
    CString m_strText;
    std::vector<Kernel::CPtr<const CGlyph>> m_glyphs;
    bool m_bSelectNew;
};

// Puts glyphs (breaks, fields, notes, anchors, marks) in the text at the
// caret, over the current range when replaceSelection is on; the caret goes
// after them.
class CCmdInsertGlyphs : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdInsertGlyphs)

public:
    CCmdInsertGlyphs(Kernel::CPtr<const CGlyph> glyph, bool replaceSelection);
    CCmdInsertGlyphs(std::vector<Kernel::CPtr<const CGlyph>> glyphs, bool replaceSelection);

    bool CanClone() const override { return true; }
    // Glyphs that change in place are copied.
    CCmd* BaseClone() const override;

protected:
    void Change(CSelection* selection) override;

private:
    std::vector<Kernel::CPtr<const CGlyph>> m_glyphs;
    bool m_bReplace;
};

// Selects all of the caret's story: no edit.
class CCmdSelectAll : public CCmd
{
    DECLARE_DYNAMIC(CCmdSelectAll)

public:
    bool IsEdit() const override { return false; }
    bool IsSelectOnly() const override { return true; }
    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override { return new CCmdSelectAll; }
    void Do(CSelection* selection) override;
    void Undo() override {}
    void Redo() override {}
};

namespace ChangeCase {
enum Type : int
{
    Upper = 0,
    Lower = 1,
    Toggle = 2,
    Title = 3,
    Sentence = 4
};
}

// Changes the case of the selected letters, or of the word at the caret
// when nothing is selected; attributes stay. Title case capitalises each
// word and lowers the rest of it, except the words IsTitleCaseException
// names after the first of a paragraph, which are lowered; sentence case
// capitalises the first letter of each sentence.
class CCmdChangeCase : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdChangeCase)

public:
    explicit CCmdChangeCase(ChangeCase::Type type);

    ChangeCase::Type GetType() const { return m_type; }
    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override;
    // Whether title case leaves the word (its text, its length and its first
    // glyph state) lower case. None by default.
    virtual bool IsTitleCaseException(const CString& word, int length, const CLogGlyphState& state);

protected:
    void Change(CSelection* selection) override;

private:
    ChangeCase::Type m_type;
};

// Toggles between a character and its code: hexadecimal digits (after an
// optional "U+") before the caret, or selected, become the character they
// name; otherwise the character before the caret (or the one selected)
// becomes its code, in at least four upper-case digits.
class CCmdCharCode : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdCharCode)

public:
    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override { return new CCmdCharCode; }

protected:
    void Change(CSelection* selection) override;
};

// Puts a glyph (the soft hyphen) at the caret, or takes it away when it
// stands right before or after the caret; over a selection, takes every
// such glyph out of every range (in whichever story), keeping the ranges
// selected, or puts one at the caret when there is none.
class CCmdToggleGlyph : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdToggleGlyph)

public:
    explicit CCmdToggleGlyph(Kernel::CPtr<const CGlyph> glyph);
    explicit CCmdToggleGlyph(char32_t c);

    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override;

protected:
    void Change(CSelection* selection) override;

private:
    Kernel::CPtr<const CGlyph> m_glyph;
};

// Moves (or with copy, copies) the current range to a position, which may
// lie in another story; the text lands selected. A move into the range
// itself does nothing.
class CCmdMoveText : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdMoveText)

public:
    CCmdMoveText(const CLogPos& destination, bool copy);

protected:
    void Change(CSelection* selection) override;

private:
    CLogPos m_destination;
    bool m_bCopy;
};

} // namespace Story
