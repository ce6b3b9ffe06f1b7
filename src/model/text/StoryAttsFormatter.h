#pragma once

#include <functional>

#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"

namespace Story {
class CGlyphAttsDelta;
class CGlyphAttsFlat;
class CParaAttsDelta;
class CParaAttsFlat;
} // namespace Story

// Says in one line what a paragraph or character attribute change holds, as
// a style's description: headed groups of entries joined by commas, then
// bracketed markers for settings that fill a page of options, joined by
// " + ". What the change leaves alone is not mentioned.
class StoryAttsFormatter
{
public:
    // The common library's percentage unit, beside the length units.
    static constexpr int kPercentUnit = 9;
    // The display name of a language code, from the proofing language list.
    using LanguageNamer = std::function<CString(int language)>;

    // Indents in the default units; sizes and spacing in the text units.
    StoryAttsFormatter(int defaultUnits, int textUnits, LanguageNamer languages = LanguageNamer());
    virtual ~StoryAttsFormatter() = default;

    // The flat set gives the line-spacing kind and values.
    void DescribeParaAtts(const Story::CParaAttsFlat& flat, const Story::CParaAttsDelta& delta, CString& out);
    // The flat set decides between the length and the ratio forms of
    // spacing and width.
    void DescribeGlyphAtts(const Story::CGlyphAttsFlat& flat, const Story::CGlyphAttsDelta& delta, CString& out);

    // A length in document units shown in the unit, or a percentage.
    static CString FormatLength(double value, int unitType);
    static CString FormatPercent(double percent);

private:
    void Begin();
    void End(CString& out);
    void AddEntry(const CString& text);
    void AddGroupMarker(const CString& text);
    void AddBool(const Story::CParaAttsDelta& delta, int type, const char16_t* text);
    void AddBool(const Story::CGlyphAttsDelta& delta, int type, const char16_t* text);
    void AddGlyphValue(const Story::CGlyphAttsDelta& delta, int type, int value, const char16_t* text, bool negated);
    void AddColour(const Story::CGlyphAttsDelta& delta, int type, const char16_t* label);

    int m_nDefaultUnits;
    int m_nTextUnits;
    LanguageNamer m_languages;
    CStringArray m_pieces;
    CString m_strHeading;
};
