#include "model/text/StoryAttsFormatter.h"

#include <cmath>
#include <cstdlib>

#include "model/text/attributes/ColourAtt.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/story/atts/CTabStopsDelta.h"

using namespace Story;

namespace {

bool GetInt(const CAttsDeltaBase& delta, CAttKey key, int& value)
{
    CAttValue held;
    if (!delta.Get(key, held))
        return false;
    value = held.GetInt();
    return true;
}

bool GetFloat(const CAttsDeltaBase& delta, CAttKey key, double& value)
{
    CAttValue held;
    if (!delta.Get(key, held))
        return false;
    value = held.GetFloat();
    return true;
}

CString Text(const char16_t* format, const CString& value)
{
    return CString(FormatChecked(format, {value}));
}

CString Text(const char16_t* format, int value)
{
    return CString(FormatChecked(format, {value}));
}

} // namespace

StoryAttsFormatter::StoryAttsFormatter(int defaultUnits, int textUnits, LanguageNamer languages)
    : m_nDefaultUnits(defaultUnits), m_nTextUnits(textUnits), m_languages(std::move(languages))
{
}

CString StoryAttsFormatter::FormatLength(double value, int unitType)
{
    if (unitType == kPercentUnit)
        return FormatPercent(value);
    static const char16_t* const suffixes[] = {u"cm", u"in", u"mm", u"pt", u"px", u""};
    const int kind = unitType >= 0 && unitType <= VCUnit::DocumentUnits ? unitType : int(VCUnit::DocumentUnits);
    const double shown = VCUnit(value, VCUnit::DocumentUnits).GetValue(kind);
    const int decimals = VCUnit::GetPrecision(kind).decimals;
    // Trailing zeros say nothing: "12pt", "0.5in".
    QString number = QString::number(shown, 'f', decimals);
    if (number.contains(u'.')) {
        while (number.endsWith(u'0'))
            number.chop(1);
        if (number.endsWith(u'.'))
            number.chop(1);
    }
    if (number == u"-0")
        number = QStringLiteral("0");
    return CString(number + QString::fromUtf16(suffixes[kind]));
}

CString StoryAttsFormatter::FormatPercent(double percent)
{
    QString number = QString::number(percent, 'f', 2);
    while (number.endsWith(u'0'))
        number.chop(1);
    if (number.endsWith(u'.'))
        number.chop(1);
    return CString(number + u'%');
}

void StoryAttsFormatter::Begin()
{
    m_pieces.RemoveAll();
    m_strHeading = CString();
}

void StoryAttsFormatter::End(CString& out)
{
    out = CString();
    for (INT_PTR i = 0; i < m_pieces.GetSize(); ++i)
        out += m_pieces.GetAt(i);
    m_pieces.RemoveAll();
    m_strHeading = CString();
}

void StoryAttsFormatter::AddEntry(const CString& text)
{
    CString piece;
    if (m_pieces.GetSize() > 0)
        piece = CString(u", ");
    if (!m_strHeading.IsEmpty()) {
        piece += m_strHeading;
        piece += CString(u" ");
        m_strHeading = CString();
    }
    piece += text;
    m_pieces.Add(piece);
}

void StoryAttsFormatter::AddGroupMarker(const CString& text)
{
    if (m_pieces.GetSize() > 0)
        m_pieces.Add(CString(u" + ") + text);
    else
        m_pieces.Add(text);
    m_strHeading = CString();
}

void StoryAttsFormatter::AddBool(const CParaAttsDelta& delta, int type, const char16_t* text)
{
    CAttValue held;
    if (!delta.Get(CAttKey(AttFamily::ParaBool, type), held))
        return;
    AddEntry(held.GetBool() ? CString(text) : CString(u"Not ") + CString(text));
}

void StoryAttsFormatter::AddBool(const CGlyphAttsDelta& delta, int type, const char16_t* text)
{
    CAttValue held;
    if (!delta.Get(CAttKey(AttFamily::GlyphBool, type), held))
        return;
    AddEntry(held.GetBool() ? CString(text) : CString(u"Not ") + CString(text));
}

void StoryAttsFormatter::AddGlyphValue(const CGlyphAttsDelta& delta, int type, int value, const char16_t* text,
                                       bool negated)
{
    int held = 0;
    if (!GetInt(delta, CAttKey(AttFamily::GlyphInt, type), held) || held != value)
        return;
    AddEntry(negated ? CString(u"Not ") + CString(text) : CString(text));
}

void StoryAttsFormatter::AddColour(const CGlyphAttsDelta& delta, int type, const char16_t* label)
{
    CAttValue held;
    if (!delta.Get(CAttKey(AttFamily::GlyphAtt, type), held))
        return;
    CString entry = CString(label) + CString(u" ");
    const auto* colourAtt = dynamic_cast<const ColourAtt*>(held.GetAtt());
    const VorelGDI::CColour* colour = colourAtt ? colourAtt->GetColour() : nullptr;
    if (!colour) {
        AddEntry(entry + CString(u"Disabled"));
        return;
    }
    entry += colour->GetName();
    const int tint = colour->GetTint() % 101;
    if (tint > 0)
        entry += CString(u" ") + Text(u"+%d%%", 100 - tint);
    else if (tint < 0)
        entry += CString(u" ") + Text(u"-%d%%", tint + 100);
    AddEntry(entry);
}

void StoryAttsFormatter::DescribeParaAtts(const CParaAttsFlat& flat, const CParaAttsDelta& delta, CString& out)
{
    Begin();
    int value = 0;

    m_strHeading = CString(u"Indent:");
    int first = 0;
    const bool hasFirst = GetInt(delta, CAttKey(ParaInt::FirstIndent), first);
    if (GetInt(delta, CAttKey(ParaInt::LeftIndent), value) && value != 0) {
        // A hanging first line starts left of the paragraph's indent.
        const int left = hasFirst && first < 0 ? value + first : value;
        AddEntry(Text(u"Left %s", FormatLength(left, m_nDefaultUnits)));
    }
    if (GetInt(delta, CAttKey(ParaInt::RightIndent), value) && value != 0)
        AddEntry(Text(u"Right %s", FormatLength(value, m_nDefaultUnits)));
    if (hasFirst && first != 0)
        AddEntry(first > 0 ? Text(u"First %s", FormatLength(first, m_nDefaultUnits))
                           : Text(u"Hanging %s", FormatLength(-double(first), m_nDefaultUnits)));
    if (GetInt(delta, CAttKey(ParaInt::ListLevel), value))
        AddEntry(Text(u"Level %d", value + 1));

    m_strHeading = CString(u"Alignment:");
    static const char16_t* const alignments[] = {u"Left", u"Center", u"Right", u"Justified", u"Force-justified"};
    if (GetInt(delta, CAttKey(ParaInt::Alignment), value) && value >= 0 && value <= 4)
        AddEntry(CString(alignments[value]));
    m_strHeading = CString();

    if (GetInt(delta, CAttKey(ParaInt::SpaceBefore), value))
        AddEntry(Text(u"Space before: %s", FormatLength(value, m_nTextUnits)));
    if (GetInt(delta, CAttKey(ParaInt::SpaceAfter), value))
        AddEntry(Text(u"Space after: %s", FormatLength(value, m_nTextUnits)));

    if (delta.Contains(CAttKey(ParaInt::LeadingKind)) || delta.Contains(CAttKey(ParaInt::LeadingValue)) ||
        delta.Contains(CAttKey(ParaFloat::LineSpacing))) {
        m_strHeading = CString(u"Line spacing:");
        const int kind = flat.Get(ParaInt::LeadingKind);
        const double factor = flat.Get(ParaFloat::LineSpacing);
        const int leading = flat.Get(ParaInt::LeadingValue);
        switch (kind) {
        case 0:
            AddEntry(FormatPercent(factor * 100));
            break;
        case 1:
            AddEntry(Text(u"At least %s", FormatLength(leading, m_nTextUnits)));
            break;
        case 2:
            AddEntry(FormatLength(leading, m_nTextUnits));
            break;
        case 3:
            AddEntry(Text(u"%s of pointsize", FormatPercent(factor * 100)));
            break;
        default:
            break;
        }
        m_strHeading = CString();
    }

    if (GetInt(delta, CAttKey(ParaInt::HtmlTag), value)) {
        const CString tag = value >= 1 && value <= 6 ? Text(u"<H%d>", value) : CString(u"<P>");
        AddEntry(Text(u"HTML Tag: %s", tag));
    }

    AddBool(delta, ParaBool::KeepTogether, u"Keep together");
    AddBool(delta, ParaBool::KeepWithNext, u"Keep with next");
    AddBool(delta, ParaBool::WidowControl, u"Widow control");
    AddBool(delta, ParaBool::PageBreakBefore, u"Page break before");
    AddBool(delta, ParaBool::RestartNumbering, u"Restart numbering");

    auto any = [&delta](std::initializer_list<CAttKey> keys) {
        for (const CAttKey& key : keys)
            if (delta.Contains(key))
                return true;
        return false;
    };
    if (any({CAttKey(AttFamily::ParaFloat, 5), CAttKey(AttFamily::ParaFloat, 3), CAttKey(AttFamily::ParaFloat, 2),
             CAttKey(AttFamily::ParaFloat, 4), CAttKey(AttFamily::ParaBool, 11)}))
        AddGroupMarker(CString(u"[Word Spacing Settings]"));
    if (any({CAttKey(AttFamily::ParaFloat, 8), CAttKey(AttFamily::ParaFloat, 7)}))
        AddGroupMarker(CString(u"[Letter Spacing Options]"));
    if (any({CAttKey(AttFamily::ParaBool, 9), CAttKey(AttFamily::ParaBool, 10)}))
        AddGroupMarker(CString(u"[Leading Settings]"));
    bool tabs = delta.Contains(CAttKey(ParaInt::TabSettings));
    CAttValue stops;
    if (!tabs && delta.Get(CAttKey(ParaAtt::TabStops), stops)) {
        const auto* edit = dynamic_cast<const CTabStopsDelta*>(stops.GetAtt());
        tabs = !edit || !edit->IsEmpty();
    }
    if (tabs)
        AddGroupMarker(CString(u"[Tabstop Settings]"));
    if (any({CAttKey(AttFamily::ParaBool, 5), CAttKey(AttFamily::ParaFloat, 1), CAttKey(AttFamily::ParaInt, 9),
             CAttKey(AttFamily::ParaInt, 10), CAttKey(AttFamily::ParaInt, 11), CAttKey(AttFamily::ParaInt, 8)}))
        AddGroupMarker(CString(u"[Hyphen Settings]"));
    if (any({CAttKey(AttFamily::ParaBool, 6), CAttKey(AttFamily::ParaInt, 14), CAttKey(AttFamily::ParaInt, 13),
             CAttKey(AttFamily::ParaInt, 12)}))
        AddGroupMarker(CString(u"[Drop Cap Options]"));
    if (delta.Contains(CAttKey(ParaAtt::RuleAbove)))
        AddGroupMarker(CString(u"[Line Above Options]"));
    if (delta.Contains(CAttKey(ParaAtt::RuleBelow)))
        AddGroupMarker(CString(u"[Line Below Options]"));
    if (delta.Contains(CAttKey(ParaAtt::InitialWords)))
        AddGroupMarker(CString(u"[Initial Words Options]"));

    CAttValue list;
    if (delta.Get(CAttKey(ParaAtt::List), list)) {
        const auto* lists = dynamic_cast<const CListAtts*>(list.GetAtt());
        const CListAtt* firstLevel = lists ? lists->GetAt(0) : nullptr;
        if (!lists || lists->IsNone())
            AddGroupMarker(CString(u"[No list]"));
        else if (lists->IsMultiLevel())
            AddGroupMarker(CString(u"[Multi-Level List Settings]"));
        else if (firstLevel && firstLevel->GetType() == ParaList::Bullet)
            AddGroupMarker(CString(u"[Bullet List Settings]"));
        else
            AddGroupMarker(CString(u"[Numbered List Settings]"));
    }
    End(out);
}

void StoryAttsFormatter::DescribeGlyphAtts(const CGlyphAttsFlat& flat, const CGlyphAttsDelta& delta, CString& out)
{
    Begin();
    int value = 0;
    double ratio = 0;

    m_strHeading = CString(u"Font:");
    CAttValue name;
    if (delta.Get(CAttKey(GlyphString::FontName), name))
        AddEntry(name.GetString());
    if (GetInt(delta, CAttKey(GlyphInt::Size), value))
        AddEntry(FormatLength(value, m_nTextUnits));

    AddBool(delta, GlyphBool::Strikeout, u"Strikeout");
    AddBool(delta, GlyphBool::Italic, u"Italic");
    AddBool(delta, GlyphBool::AllCaps, u"All caps");
    AddBool(delta, GlyphBool::SmallCaps, u"Small caps");
    AddBool(delta, GlyphBool::Hidden, u"Hidden");
    AddBool(delta, GlyphBool::Outline, u"Outline");
    AddBool(delta, GlyphBool::Shadow, u"Shadow");
    AddBool(delta, GlyphBool::Emboss, u"Emboss");
    AddBool(delta, GlyphBool::DoubleStrikeout, u"Double strikeout");
    AddBool(delta, GlyphBool::Engrave, u"Engrave");
    AddBool(delta, GlyphBool::Bold, u"Bold");

    static const char16_t* const underlines[] = {
        u"Underline",        u"Underline",      u"Dashed underline", u"Dotted underline", u"Dash-dot underline",
        u"Dash-dot-dot underline", u"Word underline", u"Double underline", u"Thick underline", u"Wave underline"};
    for (int kind = 0; kind <= 9; ++kind)
        AddGlyphValue(delta, GlyphInt::Underline, kind, underlines[kind], kind == 0);
    AddGlyphValue(delta, GlyphInt::Script, 0, u"Subscript", true);
    AddGlyphValue(delta, GlyphInt::Script, 1, u"Subscript", false);
    AddGlyphValue(delta, GlyphInt::Script, 2, u"Superscript", false);

    AddColour(delta, GlyphAtt::Colour, u"Text color:");
    AddColour(delta, GlyphAtt::Highlight, u"Highlight color:");

    if (GetInt(delta, CAttKey(GlyphInt::BaselineShift), value)) {
        if (value == 0)
            AddEntry(CString(u"Position normal"));
        else if (value > 0)
            AddEntry(Text(u"Lowered %s", FormatLength(value, m_nTextUnits)));
        else
            AddEntry(Text(u"Raised %s", FormatLength(-double(value), m_nTextUnits)));
    }
    if (GetInt(delta, CAttKey(GlyphInt::KernFromSize), value))
        AddEntry(Text(u"Kern at %s", FormatLength(value, m_nTextUnits)));

    const bool spacingIsRatio = flat.Get(GlyphBool::SpacingIsFraction);
    if (!spacingIsRatio && GetInt(delta, CAttKey(GlyphInt::LetterSpacing), value)) {
        if (value == 0)
            AddEntry(CString(u"Normal spacing"));
        else if (value > 0)
            AddEntry(Text(u"Expanded %s", FormatLength(value, m_nTextUnits)));
        else
            AddEntry(Text(u"Condensed %s", FormatLength(-double(value), m_nTextUnits)));
    }
    if (spacingIsRatio && GetFloat(delta, CAttKey(GlyphFloat::LetterSpacingFraction), ratio)) {
        if (ratio == 0)
            AddEntry(CString(u"Normal spacing"));
        else if (ratio > 0)
            AddEntry(Text(u"Expanded %s", FormatPercent(ratio * 100)));
        else
            AddEntry(Text(u"Condensed %s", FormatPercent(ratio * -100)));
    }

    const int widthForm = flat.Get(GlyphInt::WidthForm);
    if (widthForm == 1 && GetInt(delta, CAttKey(GlyphInt::WidthLength), value))
        AddEntry(Text(u"Width %s", FormatLength(value, m_nTextUnits)));
    if (widthForm == 0 && GetFloat(delta, CAttKey(GlyphFloat::WidthFraction), ratio))
        AddEntry(Text(u"Width %s", FormatPercent(std::fabs(ratio * 100))));

    if (GetInt(delta, CAttKey(GlyphInt::Slant), value)) {
        const int degrees = value / 10;
        AddEntry(Text(u"Angle %d", degrees > 270 ? 360 - degrees : -degrees));
    }
    if (GetInt(delta, CAttKey(GlyphInt::Language), value))
        AddEntry(Text(u"Language: %s", m_languages ? m_languages(value) : Text(u"%d", value)));
    AddBool(delta, GlyphBool::OpticalJustification, u"Optical justification");
    if (delta.Contains(CAttKey(GlyphAtt::OpticalOptions)))
        AddGroupMarker(CString(u"[Optical Justification Options]"));
    End(out);
}
