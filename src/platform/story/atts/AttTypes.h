#pragma once

// The attribute numbers of the text engine, by family. A number is only
// meaningful inside its family: glyph integer 1 and paragraph integer 1 are
// different attributes. Numbers not listed here may still be used; they
// default to zero, false, empty or no object.
namespace Story {

namespace GlyphInt {
enum Type : int
{
    Size = 0,      // font size, 1000 per point
    WidthForm = 1, // 0 width as fraction (float 0), 1 as length (int 2)
    WidthLength = 2,
    CharSet = 5,
    Forced = 6,
    PitchAndFamily = 9,
    Weight = 10,    // 100 to 900; bold is weight 600 and above
    Underline = 11, // 0 none, 1 single, 2 dashed, 3 dotted, 4 dash-dot,
                    // 5 dash-dot-dot, 6 words, 7 double, 8 thick, 9 wave
    Script = 12,    // 0 normal, 1 subscript, 2 superscript
    LetterSpacing = 13,
    BaselineShift = 14,
    KernFromSize = 15,
    Language = 16,
    SpellingStatus = 17, // 2 misspelt, 3 ignored
    Slant = 18           // tenths of a degree
};
}

namespace GlyphFloat {
enum Type : int
{
    WidthFraction = 0,
    LetterSpacingFraction = 1
};
}

namespace GlyphBool {
enum Type : int
{
    Italic = 0,
    Strikeout = 1,
    AllCaps = 2,
    SmallCaps = 3,
    Hidden = 4,
    Outline = 5,
    Shadow = 6,
    Emboss = 7,
    Engrave = 8,
    DoubleStrikeout = 9,
    SpacingIsFraction = 10,
    Generated = 11,
    IgnorableAtLineStart = 12,
    HiddenForExport = 13,
    OverrideBlue = 15,
    OverrideDarkRed = 16,
    FloatingWrapOverride = 19,
    ShowFieldDescriptions = 20,
    InlineMarker = 21,
    SpecialCharacter = 23,
    OpticalJustification = 24,
    ToggledByF4 = 25,
    // Views, never stored: bold reads and writes integer 10, underline
    // integer 11, so that the two forms cannot disagree.
    Bold = 201,
    Underline = 202
};
}

namespace GlyphString {
enum Type : int
{
    CharStyleName = 0,
    FontName = 1
};
}

namespace GlyphAtt {
enum Type : int
{
    HyperLink = 0,
    Colour = 1,
    Highlight = 2,
    OpticalOptions = 4,
    Transparency = 6,
    OutlineStyle = 7,
    LineColour = 8
};
}

namespace ParaInt {
enum Type : int
{
    Alignment = 0,   // 0 left, 1 centre, 2 right, 3 justified, 4 force-justified
    LeadingKind = 1, // Leading::Type
    LeadingValue = 2,
    SpaceBefore = 3,
    SpaceAfter = 4,
    FirstIndent = 5, // relative to the left indent; negative is hanging
    LeftIndent = 6,
    RightIndent = 7,
    Hyphenation8 = 8,
    Hyphenation9 = 9,
    Hyphenation10 = 10,
    Hyphenation11 = 11,
    DropCapMode = 12,
    DropCapLines = 13,
    DropCapGap = 14,
    TabSettings = 15,
    StyleRelated = 16,
    ListLevel = 17,
    HtmlTag = 18
};
}

namespace ParaFloat {
enum Type : int
{
    LineSpacing = 0,
    Hyphenation = 1,
    WordSpacing2 = 2,
    WordSpacing3 = 3,
    WordSpacing4 = 4,
    WordSpacing5 = 5,
    LetterSpacing7 = 7,
    LetterSpacing8 = 8
};
}

namespace ParaBool {
enum Type : int
{
    RestartNumbering = 0,
    KeepTogether = 1,
    KeepWithNext = 2,
    WidowControl = 3,
    PageBreakBefore = 4,
    Hyphenate = 5,
    DropCap = 6,
    Leading9 = 9,
    Leading10 = 10,
    WordSpacing = 11
};
}

namespace ParaString {
enum Type : int
{
    StyleName = 0
};
}

namespace ParaAtt {
enum Type : int
{
    List = 0,      // CListAtts
    DropCap = 1,   // CDropCapAtts
    TabStops = 2,  // CTabStops
    RuleAbove = 3, // CLineAtt
    RuleBelow = 4, // CLineAtt
    InitialWords = 5
};
}

namespace GlyphHyperLink {
enum Type : int
{
    None = 0,
    Url = 1,
    PageIndex = 2,
    Email = 3,
    File = 4,
    Anchor = 5,
    PageByReference = 7,
    ECommerce = 8,
    Number9 = 9,
    Number11 = 11,
    DatabaseFile = 12,
    SmartObject = 13,
    LinkText = 14,
    Last = 14
};
}

namespace ParaList {
enum Type : int
{
    None = 0,
    Bullet = 1,
    Number = 2
};
}

namespace NumberFormat {
enum Type : int
{
    Decimal = 0,
    UpperRoman = 1,
    LowerRoman = 2,
    UpperLetter = 3,
    LowerLetter = 4,
    Format5 = 5,
    // Written by the text of the note settings' custom format.
    Custom = 6,
    Format7 = 7,
    Format8 = 8
};
}

namespace Align {
enum Type : int
{
    Left = 0,
    Centre = 1,
    Right = 2
};
}

namespace Leading {
enum Type : int
{
    Multiple = 0,
    AtLeast = 1,
    Exactly = 2,
    PercentOfSize = 3
};
}

namespace Note {
enum Type : int
{
    Footnote = 0,
    Endnote = 1
};
}

} // namespace Story
