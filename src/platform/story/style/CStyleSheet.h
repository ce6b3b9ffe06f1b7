#pragma once

#include <functional>
#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CNoteAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/style/CStyle.h"

namespace Story {

class CRoot;

// The named styles of a root, in list order. Text names its styles in its
// sets (paragraph string 0, character string 0); a set is the defaults,
// then the style chain from its top, then what the text sets locally. Every
// change of a style goes through the sheet, which resolves the text of its
// root again so that local overrides survive and the rest follows the
// style. The version counts changes for callers that cache resolved sets.
class CStyleSheet : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(CStyleSheet)
public:
    CStyleSheet() = default;
    CStyleSheet(const CStyleSheet&) = delete;
    CStyleSheet& operator=(const CStyleSheet&) = delete;

    int GetCount() const { return int(m_styles.size()); }
    bool IsEmpty() const { return m_styles.empty(); }
    // Throws std::out_of_range for an index outside the list.
    const CStyle* GetStyle(int index) const;
    // Null when the sheet holds no style of that name.
    const CStyle* Get(const CString& name) const;
    int GetIndex(const CString& name) const;
    std::vector<const CStyle*> GetStyles() const;

    // What text takes when it names no style, and what text of a deleted
    // style falls back to; the default styles cannot be removed.
    const CString& GetDefaultParaStyleName() const { return m_strDefaultPara; }
    const CString& GetDefaultCharStyleName() const { return m_strDefaultChar; }
    void SetDefaultParaStyleName(const CString& name);
    void SetDefaultCharStyleName(const CString& name);

    // Edits. Each refuses a bad request with std::invalid_argument and then
    // changes nothing: an empty or taken name, a based-on style that is
    // missing, of the other kind or would close a loop, a missing style.
    void Add(const CStyle& style);
    // Gives the style of that name the contents of `style` (a new name
    // renames it, and its text and dependants follow).
    void Modify(const CString& name, const CStyle& style);
    // Text of the removed style takes the default style of its kind.
    void Delete(const CString& name);
    // Text of oldName takes newName (a style of the same kind) and oldName
    // goes. Styles based on oldName stand on its base with its changes, so
    // they look as before.
    void Replace(const CString& oldName, const CString& newName);
    bool CanRemove(const CString& name) const;
    // The default style of its kind, at the root of that kind's styles.
    bool IsBase(const CString& name) const;
    // Whether base is above style in its based-on chain.
    bool IsBasedOn(const CString& style, const CString& base) const;
    // Every style and default name of the other sheet, text re-resolved.
    void CopyFrom(const CStyleSheet& other);

    // The settings of footnotes (kind 0) and endnotes (kind 1). Throws
    // std::out_of_range for another kind, std::invalid_argument for
    // settings of the other kind.
    const CNoteAtts& GetNoteAtts(int kind) const;
    void SetNoteAtts(int kind, const CNoteAtts& atts);
    // Adds the two text styles the settings of that kind name when the
    // sheet lacks them: the mark's as a character style, the note text's as
    // a paragraph style.
    void EnsureNoteStyleExists(int kind);

    DWORD GetVersion() const { return m_nVersion; }

    // Resolved sets. A name the sheet lacks adds nothing but the name.
    Kernel::CPtr<const CParaAtts> ResolveParaAtts(const CString& style,
                                                  const CParaAttsDelta* local = nullptr) const;
    // The text of a paragraph style takes that style's glyph changes, then
    // those of its character style.
    Kernel::CPtr<const CGlyphAtts> ResolveGlyphAtts(const CString& paraStyle, const CString& charStyle,
                                                    const CGlyphAttsDelta* local = nullptr) const;

    CRoot* GetRoot() const { return m_pRoot; }

    // Reading replaces the whole sheet, checked first; text is left as read.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    friend class CRoot;
    using Styles = std::vector<Kernel::CPtr<CStyle>>;
    using Rename = std::function<CString(const CString&)>;

    CStyle* Find(const CString& name) const;
    static const CStyle* Find(const Styles& styles, const CString& name);
    // Throws std::invalid_argument when the list breaks a rule.
    static void Check(const Styles& styles);
    static std::vector<const CStyle*> Chain(const Styles& styles, const CString& name);
    // Puts the new list in place; text of the root keeps its local changes
    // against the old styles and takes the new ones, names mapped.
    void Change(Styles styles, const Rename& rename);
    Styles CopyStyles() const;
    // Takes the other's styles, defaults and note settings; the root stays.
    void TakeContent(CStyleSheet& other);

    Styles m_styles;
    CString m_strDefaultPara;
    CString m_strDefaultChar;
    Kernel::CPtr<const CNoteAtts> m_notes[2] = {Kernel::CPtr<const CNoteAtts>(new CNoteAtts(0)),
                                                Kernel::CPtr<const CNoteAtts>(new CNoteAtts(1))};
    DWORD m_nVersion = 0;
    CRoot* m_pRoot = nullptr;
};

} // namespace Story
