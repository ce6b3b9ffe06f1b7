#pragma once

#include <span>

#include "platform/kernel/EnumName.h"
#include "platform/mfc/CString.h"

class CArchive;
class PropertyExchange;

namespace Story {
class CFieldExpander;
class CGlyphString;
class CLogPos;
class CSelection;
} // namespace Story

// What the program's field glyphs share: their descriptions, the way a
// value is shown with its prefix and postfix, the generated glyphs the page
// fields add, and kinds stored by name.
namespace GlyphFieldText {

// A field's name in braces, as shown where fields show their codes.
CString Describe(const CString& name);
// A field's value with the texts shown around it.
struct DecoratedValue
{
    CString value;
    CString prefix;
    CString postfix;

    // Nothing for an empty value, else the value between its prefix and
    // postfix.
    CString Shown() const;
    // The three texts through the translation service, as the kind of text.
    void Translate(int type);
    // Value, prefix and postfix as archive strings.
    void Serialize(CArchive& ar);
    // The value under its key, then "prefix" and "postfix"; a refused node
    // leaves the texts as they were.
    bool Exchange(PropertyExchange& ex, const char16_t* valueKey);
};
// Adds the glyphs to the expander marked as generated text.
void AddGenerated(Story::CFieldExpander& expander, Story::CGlyphString& glyphs);
// A kind stored by its name; a missing or unknown name reads as the default.
void ExchangeKind(PropertyExchange& ex, const char16_t* key, int& kind, int def,
                  std::span<const Kernel::EnumName> names);

// After a field at the position took a new value: when the field lies in a
// hyperlink of one kind (not none), the whole run of that link gets a new
// link of the kind whose address is the value.
void LinkRunToValue(const Story::CLogPos& position, const CString& value);

} // namespace GlyphFieldText

// Extends the selection over the whole run of glyphs that carry its
// hyperlink; nothing when the selection's hyperlink is mixed.
void SelectHyperlinkRun(Story::CSelection& selection);
