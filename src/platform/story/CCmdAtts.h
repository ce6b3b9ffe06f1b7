#pragma once

#include <memory>

#include "platform/kernel/CPtr.h"
#include "platform/story/CCmdText.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CNoteAtts.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CStyle.h"

namespace Story {

class CStyleSheet;

// Applies a glyph attribute delta to the selected text. A delta that sets
// the character style name, and a null delta ("reapply styles"), resolve
// each run through the style sheet: the new style under the run's local
// changes, or the style alone for a null delta. An empty selection in an
// empty paragraph changes its end, which new text there takes.
class CCmdApplyGlyphDelta : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdApplyGlyphDelta)

public:
    explicit CCmdApplyGlyphDelta(const CGlyphAttsDelta* delta);
    CCmdApplyGlyphDelta(const CCmdApplyGlyphDelta& other);

    const CGlyphAttsDelta* GetDelta() const { return m_delta.get(); }
    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override;
    void MergeAtts(CParagraph& paragraph, int first, int last) override;

protected:
    void Change(CSelection* selection) override;
    int GetChangeType() const override;

private:
    Kernel::CPtr<const CGlyphAttsDelta> m_delta;
};

// Applies a paragraph attribute delta to every paragraph the selection
// touches. A delta that sets the paragraph style name resolves the
// paragraph and its runs through the new style under their local changes;
// a null delta sets the paragraph back to its style alone.
class CCmdApplyParaDelta : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdApplyParaDelta)

public:
    explicit CCmdApplyParaDelta(const CParaAttsDelta* delta);
    CCmdApplyParaDelta(const CCmdApplyParaDelta& other);

    const CParaAttsDelta* GetDelta() const { return m_delta.get(); }
    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override;
    // Called once per paragraph with all its glyph states.
    void MergeAtts(CParagraph& paragraph, int first, int last) override;

protected:
    void Change(CSelection* selection) override;
    int GetChangeType() const override;

private:
    Kernel::CPtr<const CParaAttsDelta> m_delta;
};

// Base of the commands that change the style sheet: the sheet and the
// attributes of all text of the root are kept from before and after, so
// that undo and redo give both back exactly. The root is the one given,
// else the selection's.
class CCmdStyleSheetChange : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdStyleSheetChange)

protected:
    explicit CCmdStyleSheetChange(CRoot* root) { SetRoot(root); }
    void Change(CSelection* selection) override;
    int GetChangeType() const override;
    // Changes the sheet; errors are the sheet's and change nothing.
    virtual void ChangeSheet(CStyleSheet& sheet, CSelection* selection) = 0;
};

// Defines the style from the selection: the attributes the selected text
// (and, for a paragraph style, its paragraphs) share beyond what the
// style is based on. An existing style of the name is updated (its text
// follows), else a new one is added.
class CCmdSetStyle : public CCmdStyleSheetChange
{
    DECLARE_DYNAMIC(CCmdSetStyle)

public:
    CCmdSetStyle(const CString& name, bool paragraph, CRoot* root = nullptr);

protected:
    void ChangeSheet(CStyleSheet& sheet, CSelection* selection) override;

private:
    CString m_strName;
    bool m_bPara;
};

// Gives a style new contents (and maybe a new name); text using it follows,
// local changes kept.
class CCmdModifyStyle : public CCmdStyleSheetChange
{
    DECLARE_DYNAMIC(CCmdModifyStyle)

public:
    CCmdModifyStyle(const CString& name, const CStyle& style, CRoot* root = nullptr);

protected:
    void ChangeSheet(CStyleSheet& sheet, CSelection* selection) override;

private:
    CString m_strName;
    Kernel::CPtr<CStyle> m_style;
};

// Removes a style; its text takes the default style of its kind.
class CCmdDeleteStyle : public CCmdStyleSheetChange
{
    DECLARE_DYNAMIC(CCmdDeleteStyle)

public:
    explicit CCmdDeleteStyle(const CString& name, CRoot* root = nullptr);

protected:
    void ChangeSheet(CStyleSheet& sheet, CSelection* selection) override;

private:
    CString m_strName;
};

// Removes a style, its text taking another of the same kind.
class CCmdReplaceStyle : public CCmdStyleSheetChange
{
    DECLARE_DYNAMIC(CCmdReplaceStyle)

public:
    CCmdReplaceStyle(const CString& oldName, const CString& newName, CRoot* root = nullptr);

protected:
    void ChangeSheet(CStyleSheet& sheet, CSelection* selection) override;

private:
    CString m_strOld, m_strNew;
};

// Makes the root's sheet a copy of another (styles, default names, note
// settings); text follows.
class CCmdSyncStyleSheet : public CCmdStyleSheetChange
{
    DECLARE_DYNAMIC(CCmdSyncStyleSheet)

public:
    explicit CCmdSyncStyleSheet(const CStyleSheet& source, CRoot* root = nullptr);
    ~CCmdSyncStyleSheet() override;

protected:
    void ChangeSheet(CStyleSheet& sheet, CSelection* selection) override;

private:
    std::unique_ptr<CStyleSheet> m_source;
};

// Sets the footnote or endnote settings of the style sheet (the kind is the
// settings' own).
class CCmdNoteAtts : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdNoteAtts)

public:
    explicit CCmdNoteAtts(const CNoteAtts& atts, CRoot* root = nullptr);

protected:
    void Change(CSelection* selection) override;

private:
    Kernel::CPtr<const CNoteAtts> m_atts;
};

// Changes the kind or the custom mark of the selected note: the one glyph
// selected, else the glyph at the caret, else the one before it, when it
// is a note. Only what was set is changed.
class CCmdModifyGlyphNote : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdModifyGlyphNote)

public:
    CCmdModifyGlyphNote() = default;
    void SetType(int type)
    {
        m_nType = type;
        m_bType = true;
    }
    void SetCustomMark(const CString& mark)
    {
        m_strMark = mark;
        m_bMark = true;
    }

protected:
    void Change(CSelection* selection) override;

private:
    int m_nType = 0;
    CString m_strMark;
    bool m_bType = false;
    bool m_bMark = false;
};

} // namespace Story
