// The character and paragraph attributes of old documents' text: fonts,
// spacing, colour, lists, drop caps, tab stops, and the fitting of text
// blocks to their first line.
#include "import/olddocs/COldText.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <climits>
#include <cmath>

#include "import/olddocs/COldDocuments.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/frames/Frame.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CAttValue.h"
#include "platform/story/atts/CDropCapAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CTabStop.h"
#include "platform/story/atts/CTabStopsDelta.h"
#include "platform/story/atts/Delta.h"

namespace {

constexpr int kInvalidateDelay = 250;
constexpr int kWhite = 0xFFFFFF;
// A pattern of this number makes SetTextPattern apply kWhite in place of the remembered colour.
constexpr int kWhitePattern = 800;
// A marker font with this character set has its bullet code taken as a character value, not
// decoded as a byte of old text.
constexpr int kSymbolCharSet = 2;
// List record (52 bytes).
constexpr int kListSize = 52;
// Offsets in bytes into the record. The face name fills 32 bytes from offset 8, so the bullet size
// follows at 40, and the last field, at 48, ends at the record's 52.
constexpr int kListFlags = 0;
constexpr int kListCharacter = 4;
constexpr int kListFont = 8;
constexpr int kListFontSize = 32;
constexpr int kListBulletSize = 40;
constexpr int kListTextIndent = 44;
constexpr int kListFirstIndent = 48;
// Drop cap record.
constexpr int kDropLines = 0;
constexpr int kDropGap = 4;
constexpr int kDropMode = 8;
constexpr int kDropFlag = 9;
// The face name takes the 32 bytes from offset 10, directly after the two single-byte fields at 8
// and 9.
constexpr int kDropFont = 10;
constexpr int kDropFontSize = 32;
// The ParaFloat each font-relative slot sets.
constexpr int kFontRelativeFloats[COldText::kFontRelativeSlots] = {4, 3, 2, 1, 5};

// Character set and pitch and family of a face as a font of that name has
// them; a face the machine lacks keeps what a font description asks for.
void FaceDetails(const CString& face, int& charSet, int& pitchAndFamily)
{
    LOGFONT font;
    if (!face.IsEmpty() && VCInstalledFonts::GetLogFont(face, font)) {
        charSet = font.lfCharSet;
        pitchAndFamily = font.lfPitchAndFamily;
    } else {
        charSet = DEFAULT_CHARSET;
        pitchAndFamily = 0;
    }
}

// Bundles a face with the character set and pitch and family found for it, so that the three
// change together and no value from the previous font stays behind.
Kernel::CPtr<Story::CGlyphAttsDelta> FontDelta(const CString& face)
{
    int charSet = 0;
    int pitchAndFamily = 0;
    FaceDetails(face, charSet, pitchAndFamily);
    Kernel::CPtr<Story::CGlyphAttsDelta> delta(new Story::CGlyphAttsDelta);
    delta->Add(Story::GlyphString::FontName, face);
    delta->Add(Story::GlyphInt::CharSet, charSet);
    delta->Add(Story::GlyphInt::PitchAndFamily, pitchAndFamily);
    return delta;
}

// Clamps before the cast, because converting a double outside the int range is undefined in C++.
// NaN is tested first, since clamp would let it through. The cast drops any fraction towards zero.
int Saturate(double value)
{
    if (std::isnan(value))
        return 0;
    return int(std::clamp(value, double(INT_MIN), double(INT_MAX)));
}

} // namespace

// ---------------------------------------------------------------- tables

int COldText::SlantFromDegrees(float degrees)
{
    // Adding 0.5 before floor gives the half-up rounding after the sign flip: 12.5 degrees gives
    // -125, 0.25 gives -2 and -0.25 gives 3.
    return Saturate(std::floor(double(degrees) * -10.0 + 0.5));
}

// Codes 1 to 3 share one alignment, so the old code cannot be recovered from the result. The -1
// for an unknown code makes SetAlignment route nothing and leave the alignment in force.
int COldText::AlignmentFromCode(int code)
{
    switch (code) {
    case 0:
        return 4;
    case 1:
    case 2:
    case 3:
        return 3;
    case 4:
        return 0;
    case 5:
        return 2;
    case 6:
        return 1;
    default:
        return -1;
    }
}

int COldText::TabTypeFromKind(int kind)
{
    switch (kind) {
    case 2:
        return Story::CTabStop::Decimal;
    case 3:
        return Story::CTabStop::Right;
    case 4:
        return Story::CTabStop::Centre;
    // Kind 1 and unknown kinds alike become left tabs, so a stop is kept even when its kind isn't
    // recognised.
    default:
        return Story::CTabStop::Left;
    }
}

// Bit 0x10 is tested before 0x20 and wins when both are set; 0x40 then picks between the two
// formats of that family. Flags 0x52 give 1, 0x12 gives 2, 0x60 gives 3, and 0x40 by itself gives
// 0.
int COldText::NumberFormatFromFlags(int flags)
{
    if (flags & 0x10)
        return flags & 0x40 ? 1 : 2;
    if (flags & 0x20)
        return flags & 0x40 ? 3 : 4;
    return 0;
}

// ---------------------------------------------------------------- fonts

void COldText::SetFontName(const QByteArray& name)
{
    const CString face = OldRecord::Decode(name);
    Kernel::CPtr<Story::CGlyphAttsDelta> delta = FontDelta(face);
    Route(*delta);
    Snapshot& snapshot = Current();
    snapshot.face = face;
    Story::CAttValue value;
    // Reads back what FontDelta stored, so the snapshot agrees with the routed font without a
    // second font lookup.
    delta->Get(Story::CAttKey(Story::GlyphInt::CharSet), value);
    snapshot.charSet = value.GetInt();
    delta->Get(Story::CAttKey(Story::GlyphInt::PitchAndFamily), value);
    snapshot.pitchAndFamily = value.GetInt();
    // Must come after the snapshot has its new face, because the values routed again here are
    // measured with it.
    RefreshFontRelative();
}

void COldText::SetFontStyle(int flags)
{
    Story::CGlyphAttsDelta delta;
    // All five attributes are added whether their bit is set or not, so a clear bit turns an
    // attribute off explicitly. Flags 0x18 give bold italic with underline, strikeout and outline
    // off.
    delta.Add(Story::GlyphBool::Bold, bool(flags & 0x8));
    delta.Add(Story::GlyphBool::Italic, bool(flags & 0x10));
    delta.Add(Story::GlyphBool::Underline, bool(flags & 0x1));
    delta.Add(Story::GlyphBool::Strikeout, bool(flags & 0x2));
    delta.Add(Story::GlyphBool::Outline, bool(flags & 0x4));
    Route(delta);
    Snapshot& snapshot = Current();
    snapshot.underline = flags & 0x1;
    snapshot.strikeout = flags & 0x2;
    snapshot.weight = flags & 0x8 ? 700 : 400;
    snapshot.italic = flags & 0x10;
    // Weight and slant can change the width of a space, so the font-relative values are worked out
    // again.
    RefreshFontRelative();
}

// The snapshot keeps the size in old units, while the routed size goes through Convert. Spacing
// given as a percentage of the size is routed again here, so size and percentage may arrive in
// either order. Font-relative values need no refresh, as they are measured at the snapshot's own
// height and not at this size.
void COldText::SetFontSize(int size)
{
    Route(*Story::Delta(Story::GlyphInt::Size, Convert(size)));
    Snapshot& snapshot = Current();
    snapshot.fontSize = size;
    if (snapshot.spaceBeforePercent)
        SetSpaceBefore(snapshot.spaceBefore, 1);
    if (snapshot.spaceAfterRelative && snapshot.spaceAfter != kUnset)
        SetSpaceAfterPercent(snapshot.spaceAfter);
}

// Measures with the snapshot's face, height, weight and italic, then clears metricsDirty so that
// the result serves all slots until RefreshFontRelative marks it stale. The height is negative by
// default, hence the absolute value for the pixel size.
void COldText::MeasureFont(Snapshot& snapshot)
{
    QFont font(snapshot.face.ToQString());
    font.setPixelSize(std::abs(snapshot.height));
    // The clamp keeps the weight on the 100 to 900 scale before it is cast to Qt's enumeration.
    font.setWeight(QFont::Weight(std::clamp(snapshot.weight, 100, 900)));
    font.setItalic(snapshot.italic);
    const QFontMetricsF metrics(font);
    snapshot.spaceWidth = metrics.horizontalAdvance(QLatin1Char(' '));
    snapshot.textHeight = metrics.height();
    snapshot.externalLeading = metrics.leading();
    snapshot.metricsDirty = false;
}

void COldText::RouteFontRelative(int slot)
{
    Snapshot& snapshot = Current();
    if (snapshot.metricsDirty)
        MeasureFont(snapshot);
    // A face without a space counts one unit wide, never a division by zero.
    const double space = std::max(1.0, snapshot.spaceWidth);
    // Turns a percentage of the font height into a number of space widths. With a height of 1000
    // and a space 250 wide, a slot value of 50 gives 50 * 1000 / (250 * 100) = 2.
    const double value = double(snapshot.fontRelative[slot]) * std::abs(snapshot.height) / (space * 100.0);
    Route(*Story::Delta(Story::ParaFloat::Type(kFontRelativeFloats[slot]), double(float(value))));
}

// The raw value is stored before routing because RouteFontRelative reads it from the snapshot, and
// RefreshFontRelative uses it again when the font changes.
void COldText::SetFontRelative(int slot, int value)
{
    Current().fontRelative[slot] = value;
    RouteFontRelative(slot);
}

// Marks the metrics stale and routes again each slot that has been set. With no face yet it stops
// there, leaving the metrics to be measured when a slot is next routed.
void COldText::RefreshFontRelative()
{
    Snapshot& snapshot = Current();
    snapshot.metricsDirty = true;
    if (snapshot.face.IsEmpty())
        return;
    for (int slot = 0; slot < kFontRelativeSlots; ++slot)
        if (snapshot.fontRelative[slot] != kUnset)
            RouteFontRelative(slot);
}

// ---------------------------------------------------------------- spacing and alignment

void COldText::SetSpaceBefore(int value, int percent)
{
    // In a text block the call is dropped before it touches the snapshot.
    if (m_nMode == BlockText)
        return;
    Snapshot& snapshot = Current();
    // An absolute value clears this flag, so a later SetFontSize doesn't replace it with an older
    // percentage.
    snapshot.spaceBeforePercent = percent != 0;
    double space = value;
    if (percent) {
        snapshot.spaceBefore = value;
        // Without a size the percentage is only remembered; SetFontSize calls back here once there
        // is one.
        if (snapshot.fontSize == kUnset)
            return;
        // The percentage is taken in old units and converted afterwards: size 240 at 50 percent
        // gives 120 to Convert.
        space = double(snapshot.fontSize) * value / 100.0;
    }
    Route(*Story::Delta(Story::ParaInt::SpaceBefore, Convert(space)));
}

// Remembers the percentage even while the size is unset. Whether a later SetFontSize applies it
// again depends on the flag from SetSpaceAfterRelative, not on this call.
void COldText::SetSpaceAfterPercent(int percent)
{
    Snapshot& snapshot = Current();
    snapshot.spaceAfter = percent;
    if (snapshot.fontSize != kUnset)
        Route(*Story::Delta(Story::ParaInt::SpaceAfter, Convert(double(snapshot.fontSize) * percent / 100.0)));
}

void COldText::SetSpaceAfterRelative(int flag)
{
    Current().spaceAfterRelative = flag != 0;
}

void COldText::SetSpaceAfter(int value)
{
    // Routes an absolute distance and leaves the remembered percentage and its flag as they are.
    Route(*Story::Delta(Story::ParaInt::SpaceAfter, Convert(value)));
}

void COldText::SetAlignment(int code)
{
    const int alignment = AlignmentFromCode(code);
    if (alignment >= 0)
        Route(*Story::Delta(Story::ParaInt::Alignment, alignment));
}

void COldText::SetIndent(int which, int value)
{
    static const Story::ParaInt::Type kIndents[] = {Story::ParaInt::FirstIndent, Story::ParaInt::LeftIndent,
                                                    Story::ParaInt::RightIndent};
    // The index is 1-based: 1 is the first-line indent, 2 the left and 3 the right. Other values
    // are ignored, which also keeps the table access in bounds.
    if (which >= 1 && which <= 3)
        Route(*Story::Delta(kIndents[which - 1], Convert(value)));
}

void COldText::SetLineSpacingFactor(int percent)
{
    // The percentage becomes a factor, so 120 gives 1.2.
    Route(*Story::Delta(Story::ParaFloat::LineSpacing, percent / 100.0));
}

void COldText::SetLineSpacing(int value)
{
    Route(*Story::Delta(Story::ParaInt::LeadingValue, Convert(value)));
}

void COldText::SetLineSpacingMode(int flag)
{
    Route(*Story::Delta(Story::ParaInt::LeadingKind, flag ? 3 : 2));
}

void COldText::SetParaInt9(int value)
{
    // Passed on unscaled, as are the next two values; the lengths in this group go through
    // Convert.
    Route(*Story::Delta(Story::ParaInt::Hyphenation9, value));
}

void COldText::SetParaInt10(int value)
{
    Route(*Story::Delta(Story::ParaInt::Hyphenation10, value));
}

void COldText::SetParaInt11(int value)
{
    Route(*Story::Delta(Story::ParaInt::Hyphenation11, value));
}

void COldText::SetParaInt15(int value)
{
    Route(*Story::Delta(Story::ParaInt::TabSettings, Convert(value)));
}

void COldText::SetParaBool5(int flag)
{
    Route(*Story::Delta(Story::ParaBool::Hyphenate, flag != 0));
}

// ---------------------------------------------------------------- glyph values

void COldText::SetGlyphFloat1(std::int16_t value)
{
    // An std::int16_t can't reach the unset marker of -40000, so each value stored here can be
    // told from unset.
    Current().glyphFloat1 = value;
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphBool::SpacingIsFraction, true);
    // The sign is reversed and hundredths become a fraction: 25 gives -0.25. SpacingIsFraction
    // goes in the same delta, so the number and the way to read it arrive together.
    delta.Add(Story::GlyphFloat::LetterSpacingFraction, -value / 100.0);
    Route(delta);
}

void COldText::SetGlyphInt14(int value)
{
    Route(*Story::Delta(Story::GlyphInt::BaselineShift, Convert(value)));
}

void COldText::SetGlyphInt18(float value)
{
    Route(*Story::Delta(Story::GlyphInt::Slant, SlantFromDegrees(value)));
}

void COldText::SetGlyphFloat0(int percent)
{
    Route(*Story::Delta(Story::GlyphFloat::WidthFraction, percent / 100.0));
}

void COldText::SetGlyphInt2(int value)
{
    Route(*Story::Delta(Story::GlyphInt::WidthLength, Convert(value)));
}

void COldText::SetGlyphInt1(int flag)
{
    // The sense is inverted: a non-zero flag gives 0, and zero gives 1.
    Route(*Story::Delta(Story::GlyphInt::WidthForm, flag ? 0 : 1));
}

void COldText::SetGlyphInt15(int value)
{
    Route(*Story::Delta(Story::GlyphInt::KernFromSize, Convert(value)));
}

void COldText::SetGlyphBoolPair(int which)
{
    // Zero changes no capitals; it is passed to the fitting of text blocks instead. Other values
    // set both attributes, so 1 and 2 exclude each other, and 3 would turn both off.
    if (which == 0) {
        NoteAlignmentBit();
        return;
    }
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphBool::AllCaps, which == 1);
    delta.Add(Story::GlyphBool::SmallCaps, which == 2);
    Route(delta);
}

void COldText::SetTextBlockWidth(int width)
{
    // Converted on arrival, because FitTextBlock compares it with the width of the frame's box.
    m_nBlockWidth = Convert(width);
}

// ---------------------------------------------------------------- colour

void COldText::ApplyTextColour(int ref, int shade)
{
    // The tint is the complement of the shade: shade 100 gives tint 0 and shade 30 gives 70,
    // within the limits. The subtraction is done in long long so that an extreme shade can't
    // overflow before the clamp.
    std::unique_ptr<VorelGDI::CColour> colour = m_importer.ColourFromRef(ref);
    // The tint of a hostile shade stays within the colour's range.
    colour->SetTint(short(std::clamp<long long>(100LL - shade, VorelGDI::CColour::MinTint,
                                                VorelGDI::CColour::MaxTint)));
    Route(*Story::Delta(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(*colour))));
}

void COldText::SetTextColour(int colourRef)
{
    Snapshot& snapshot = Current();
    snapshot.colourRef = colourRef;
    // While a pattern is set the colour is only remembered, so it can't overwrite what
    // SetTextPattern applied. SetTextShade follows the same rule.
    if (snapshot.pattern == 0)
        ApplyTextColour(snapshot.colourRef, snapshot.shade);
}

void COldText::SetTextShade(int shade)
{
    Snapshot& snapshot = Current();
    snapshot.shade = shade;
    if (snapshot.pattern == 0)
        ApplyTextColour(snapshot.colourRef, snapshot.shade);
}

void COldText::SetTextPattern(int pattern)
{
    Snapshot& snapshot = Current();
    snapshot.pattern = pattern;
    // The white pattern leaves the remembered colour and shade untouched, so a later pattern of 0
    // brings them back.
    if (pattern == kWhitePattern)
        ApplyTextColour(kWhite, 0);
    else
        ApplyTextColour(snapshot.colourRef, snapshot.shade);
}

// ---------------------------------------------------------------- tab stops and drop caps

void COldText::AddTabStop(const OldRecord& tabStop)
{
    const int leader = tabStop.Byte(8);
    const QString shown = OldRecord::Decode(QByteArray(1, char(leader))).ToQString();
    // A leader byte of 0 means no leader character. Otherwise the decoded character is used, or
    // the raw byte value if decoding yields nothing.
    const WORD character = !leader ? 0 : shown.isEmpty() ? WORD(leader) : WORD(shown.at(0).unicode());
    Kernel::CPtr<Story::CTabStopsDelta> tabs(new Story::CTabStopsDelta);
    tabs->Add(Story::CTabStop(Convert(tabStop.Int32(0)), TabTypeFromKind(tabStop.Int32(4)), leader ? 1 : 0,
                              character));
    Story::CParaAttsDelta delta;
    delta.SetTabStopsDelta(Kernel::CPtr<const Story::CTabStopsDelta>(tabs.get()));
    Route(delta);
}

void COldText::SetDropCap(const OldRecord* dropCap)
{
    // No record, or a height of fewer than two lines, routes an explicit removal, which also ends
    // a drop cap set earlier.
    if (!dropCap || dropCap->Int32(kDropLines) < 2) {
        Route(*NoDropCap());
        return;
    }
    const CString face = dropCap->Text(kDropFont, kDropFontSize);
    Story::CParaAttsDelta delta;
    // The font is optional: with an empty face the delta carries no drop cap font, but the mode,
    // lines, flag and gap are still set.
    if (!face.IsEmpty()) {
        Kernel::CPtr<Story::CGlyphAttsDelta> font = FontDelta(face);
        delta.Add(Story::ParaAtt::DropCap, Kernel::CPtr<const Story::CAtt>(new Story::CDropCapAtts(font.get())));
    }
    delta.Add(Story::ParaInt::DropCapMode, dropCap->Byte(kDropMode) ? 2 : 1);
    delta.Add(Story::ParaInt::DropCapLines, dropCap->Int32(kDropLines));
    delta.Add(Story::ParaBool::DropCap, dropCap->Byte(kDropFlag) != 0);
    delta.Add(Story::ParaInt::DropCapGap, Convert(dropCap->Int32(kDropGap)));
    Route(delta);
}

// ---------------------------------------------------------------- lists

void COldText::SetList(const OldRecord* list)
{
    // The record is copied because BuildList reads it later, in EndParagraphAttributes. A null
    // list still leaves a pending record, unlike a paragraph without this call, and a second call
    // replaces the first.
    OldRecord copy = list ? *list : OldRecord();
    copy.Reserve(kListSize);
    m_pendingList = std::move(copy);
}

void COldText::EndParagraphAttributes()
{
    // Kept in old units for FitTextBlock; it may be kUnset if no size has been given.
    m_nEndSize = Current().fontSize;
    if (!m_pendingList)
        return;
    // Lists wait until this point because BuildList starts from the font and indents in force,
    // which the other setters may still change. Clearing the record afterwards keeps the list's
    // indents from being added twice.
    BuildList();
    m_pendingList.reset();
}

void COldText::BuildList()
{
    const OldRecord& list = *m_pendingList;
    const int flags = list.Int32(kListFlags);
    // Flags of 0 route a list whose first level has type None, instead of leaving the list
    // attribute alone.
    if (flags == 0) {
        Kernel::CPtr<Story::CListAtts> none(new Story::CListAtts);
        none->SetAt(0, Kernel::CPtr<Story::CListAtt>(new Story::CListAtt(Story::ParaList::None)).get());
        Route(*Story::Delta(Story::ParaAtt::List, Kernel::CPtr<const Story::CAtt>(none.get())));
        return;
    }
    // The font the marker takes: the text's own, or for bullets the
    // record's.
    Story::CAttValue value;
    // These starting values stand wherever CurrentValue finds nothing.
    CString face;
    int charSet = DEFAULT_CHARSET;
    int pitchAndFamily = 0;
    int size = 0;
    bool bold = false;
    bool italic = false;
    if (CurrentValue(Story::CAttKey(Story::GlyphString::FontName), value))
        face = value.GetString();
    if (CurrentValue(Story::CAttKey(Story::GlyphInt::CharSet), value))
        charSet = value.GetInt();
    if (CurrentValue(Story::CAttKey(Story::GlyphInt::PitchAndFamily), value))
        pitchAndFamily = value.GetInt();
    if (CurrentValue(Story::CAttKey(Story::GlyphInt::Size), value))
        size = value.GetInt();
    if (CurrentValue(Story::CAttKey(Story::GlyphBool::Bold), value))
        bold = value.GetBool();
    if (CurrentValue(Story::CAttKey(Story::GlyphBool::Italic), value))
        italic = value.GetBool();

    const std::uint32_t code = list.UInt32(kListCharacter);
    Kernel::CPtr<Story::CListAtt> att(new Story::CListAtt);
    std::vector<Story::CListAtt::MarkerPart> marker;
    // Bit 0x2 makes a numbered list; other non-zero flags make a bulleted one. The marker is the
    // level's number, followed by the record's character if its code is from 32 to 255: code 46
    // adds a full stop.
    if (flags & 0x2) {
        att->SetType(Story::ParaList::Number);
        att->SetNumberFormat(NumberFormatFromFlags(flags));
        Story::CListAtt::MarkerPart number;
        number.level = 0;
        marker.push_back(number);
        if (code > 31 && code < 256) {
            Story::CListAtt::MarkerPart after;
            after.text = OldRecord::Decode(QByteArray(1, char(code)));
            marker.push_back(after);
        }
    } else {
        att->SetType(Story::ParaList::Bullet);
        // A bullet replaces the text's face, character set and pitch and family, but keeps its
        // bold and italic. The text's size also stays unless the record gives a size of at least
        // 1.
        face = list.Text(kListFont, kListFontSize);
        FaceDetails(face, charSet, pitchAndFamily);
        // Control codes become a middle dot, as do values that aren't valid Unicode characters:
        // surrogates and those above 0x10FFFF. The code is unsigned, so a negative field counts as
        // too large.
        const std::uint32_t bullet = code < 32 ? 0xB7 : code;
        Story::CListAtt::MarkerPart part;
        if (bullet > 0x10FFFF || (bullet >= 0xD800 && bullet <= 0xDFFF))
            part.text = CString(u"\u00B7");
        else if (charSet == kSymbolCharSet || bullet > 0xFF)
            part.text = CString(QString::fromUcs4(reinterpret_cast<const char32_t*>(&bullet), 1));
        else
            part.text = OldRecord::Decode(QByteArray(1, char(bullet)));
        marker.push_back(part);
        const int bulletSize = list.Int32(kListBulletSize);
        if (bulletSize >= 1)
            size = Convert(bulletSize);
    }
    att->SetMarker(std::move(marker));
    Story::CGlyphAttsDelta glyphs;
    glyphs.Add(Story::GlyphBool::IgnorableAtLineStart, true);
    glyphs.Add(Story::GlyphBool::Generated, true);
    glyphs.Add(Story::GlyphString::FontName, face);
    glyphs.Add(Story::GlyphInt::CharSet, charSet);
    glyphs.Add(Story::GlyphInt::PitchAndFamily, pitchAndFamily);
    glyphs.Add(Story::GlyphInt::Size, size);
    glyphs.Add(Story::GlyphBool::Bold, bold);
    glyphs.Add(Story::GlyphBool::Italic, italic);
    att->SetGlyphAttsDelta(&glyphs);

    int left = 0;
    int first = 0;
    if (CurrentValue(Story::CAttKey(Story::ParaInt::LeftIndent), value))
        left = value.GetInt();
    if (CurrentValue(Story::CAttKey(Story::ParaInt::FirstIndent), value))
        first = value.GetInt();
    const long long textIndent = Convert(list.Int32(kListTextIndent));
    const long long firstIndent = Convert(list.Int32(kListFirstIndent));
    Story::CParaAttsDelta indents;
    // The list's indents are added to those in force. With left 100, first 0, text indent 300 and
    // first indent 50, the result is left 400 and first -250. Their sum, 150, has moved by the
    // first indent alone, while the left indent has moved by the text indent. Summing in double
    // and saturating avoids integer overflow.
    indents.Add(Story::ParaInt::LeftIndent, Saturate(double(left) + double(textIndent)));
    indents.Add(Story::ParaInt::FirstIndent, Saturate(double(first) + double(firstIndent) - double(textIndent)));
    Route(indents);

    Kernel::CPtr<Story::CListAtts> lists(new Story::CListAtts);
    lists->SetAt(0, att.get());
    Route(*Story::Delta(Story::ParaAtt::List, Kernel::CPtr<const Story::CAtt>(lists.get())));
}

// ---------------------------------------------------------------- fitting

void COldText::FitTextBlock()
{
    Frame* frame = m_pFitFrame;
    m_pFitFrame = nullptr;
    const int current = Current().fontSize;
    // If no size was noted, the current one stands in, provided it is set and positive.
    if (m_nLargestSize == 0 && current > 0)
        m_nLargestSize = current;
    const long long h = Convert(m_nLargestSize);
    // The larger size also guards against an m_nEndSize of kUnset.
    const long long m = Convert(std::max(m_nEndSize, m_nLargestSize));
    CRect box = frame->GetViewBBox(nullptr);
    const long long limit = COldDocuments::kMaxCoordinate;
    auto held = [limit](long long v) { return LONG(std::clamp(v, -limit, limit)); };
    // The top moves up by the full largest size and the bottom down by a tenth: with h and m both
    // 240, by 240 and 24. The sums are made in long long and held within the coordinate limit.
    box.top = held(box.top - h);
    box.bottom = held(box.bottom + m / 10);
    // Widening applies when a block width is known and is narrower than the box. The side opposite
    // the alignment gets h / 10, and centred text gets h / 20 on both sides: for h = 240, that is
    // 24 on one side or 12 on each.
    if (m_nFitState != AfterBreak && m_nBlockWidth > 0 && m_nBlockWidth < box.Width()) {
        if (m_nFitState & AlignLeftBit)
            box.right = held(box.right + h / 10);
        if (m_nFitState & AlignRightBit)
            box.left = held(box.left - h / 10);
        if (m_nFitState & AlignCentreBit) {
            box.left = held(box.left - h / 20);
            box.right = held(box.right + h / 20);
        }
    }
    // Clamping can leave edges equal, so the box is normalised and the height kept to at least 1
    // before the frame is resized.
    box.NormalizeRect();
    frame->SetSize(CSize(box.Width(), std::max<LONG>(1, box.Height())));
    frame->SetTransform(V2DLtGeneral(V2DLtTranslate(box.left, box.top)));
    frame->SetColumnGap(0);
    // Runs after the size and column gap are set, since the columns are laid out from them; the
    // redraw is requested last, for the finished bounds.
    frame->LayoutColumns();
    frame->InvalidateBounds(kInvalidateDelay);
}
