#pragma once

#include <vector>

#include "platform/mfc/CString.h"

namespace VorelGDI {

// A parameter template: a text in which placeholders
// "[{key|display name|value|minimum|maximum}]" stand for values set by key
// (the bounds, which number settings use, are mostly empty). Expanding
// writes each placeholder's value in its place; the text keeps the values
// inside their placeholders, so it can be stored and set again.
class CScriptSnippet
{
public:
    struct Param
    {
        CString key;
        CString name;
        CString value;
        CString minimum;
        CString maximum;
    };

    // Parses the placeholders out of the text. A "[{" that opens no whole
    // placeholder stays as plain text.
    void SetText(const CString& text);
    // The template with the current values in their placeholders.
    CString GetText() const;
    bool IsEmpty() const { return m_params.empty() && m_literals.back().IsEmpty(); }

    // Every placeholder in text order; two with the same key are two rows.
    const std::vector<Param>& GetParams() const { return m_params; }
    bool HasKey(const CString& key) const;
    // The value of the first placeholder with the key; empty when none.
    CString GetValue(const CString& key) const;
    // Sets the value of every placeholder with the key; false when none has
    // it, or when the value holds "}]" or "[{" (the placeholder would not
    // read back from the text).
    bool SetValue(const CString& key, const CString& value);
    // The same for the placeholder at the index alone.
    bool SetParamValue(std::size_t index, const CString& value);

    // The text with every placeholder replaced by its value.
    CString Expand() const;

private:
    // m_literals[i] stands before m_params[i]; the last literal ends the
    // text.
    std::vector<CString> m_literals{CString()};
    std::vector<Param> m_params;
};

} // namespace VorelGDI
