/*
 * Packs importer calls into a flat byte string and replays that string against live importers.
 * Writer appends calls one after another, and Reader walks the same layout with a single forward
 * cursor, so any change to the order or width of a field must be made in both. Play decodes one
 * call completely into a Call and only then dispatches it on its interface and operation bytes.
 * Calls reach the importers in script order. Reading past the end yields zeros instead of failing,
 * so a truncated script still plays, with zero, empty or null arguments.
 */
#pragma once

// An old document as a script of the reader's callbacks and their records,
// for playing one into the importers without a reader of the old format
// (the fuzz target reads such scripts; the seed writer and the tests write
// them). Each call is: the interface (0 document, 1 text, 2 portfolio), the
// operation's place in it, a count and that many 32-bit values, a count and
// that many records. A record is a presence byte, a 32-bit size, its bytes
// and a count of the blocks its pointer fields name, each an offset and a
// record. Everything is little-endian; what the input lacks reads as zero.

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/oldimport/CDN6Importer.h"
#include "platform/oldimport/CDN6PortfolioImporter.h"
#include "platform/oldimport/CDN6TextImporter.h"
#include "platform/oldimport/OldRecord.h"

namespace OldDocumentScript {

// These values are the first byte of each call in stored scripts, so renumbering them would send
// existing scripts to a different importer.
enum Interface : std::uint8_t
{
    Document = 0,
    Text = 1,
    Portfolio = 2
};

// Bounds the work one script can cause. A call takes at least four bytes (interface, operation and
// two counts), so only scripts of more than 80000 bytes can reach the limit; calls beyond it are
// not played.
constexpr int kMaxCalls = 20000;
// A call's own record is depth 0, so blocks are followed four levels below it. This bounds the
// recursion in Reader::Record whatever the input claims.
constexpr int kMaxBlockDepth = 4;

// Builds a script in memory. Records are copied into the bytes during the call, so the caller's
// pointers need only live that long, and the returned reference lets calls be chained. Call(Text,
// 32, {12}) appends 01 20 01 0C 00 00 00 00: interface, operation, one value in four bytes, no
// records.
class Writer
{
public:
    // A null record travels as absent.
    Writer& Call(Interface face, int op, const std::vector<std::int32_t>& values = {},
                 const std::vector<const OldRecord*>& records = {})
    {
        m_bytes.append(char(face));
        m_bytes.append(char(op));
        // The count is a single byte, so a call can carry at most 255 values; the same limit holds
        // for records and for the blocks of one record.
        m_bytes.append(char(values.size()));
        for (std::int32_t value : values)
            Int32(value);
        m_bytes.append(char(records.size()));
        for (const OldRecord* record : records)
            Record(record);
        return *this;
    }
    // A NUL-terminated text argument, as a record of its bytes.
    static OldRecord TextRecord(const QByteArray& text) { return OldRecord(text); }

    const QByteArray& GetBytes() const { return m_bytes; }

private:
    void Int32(std::int32_t value)
    {
        // Shifting the unsigned form gives the same bytes for negative values on every platform:
        // -2 is written as FE FF FF FF.
        for (int i = 0; i < 4; ++i)
            m_bytes.append(char((std::uint32_t(value) >> (8 * i)) & 0xFF));
    }
    void Record(const OldRecord* record)
    {
        // An absent record still takes its one byte, so the records after it keep their index for
        // R, P and T.
        m_bytes.append(char(record ? 1 : 0));
        if (!record)
            return;
        Int32(record->GetSize());
        m_bytes.append(record->GetBytes());
        const std::vector<int> offsets = record->GetBlockOffsets();
        m_bytes.append(char(offsets.size()));
        // Each block is written by the same routine, presence byte included, so blocks within
        // blocks nest without any further framing.
        for (int offset : offsets) {
            Int32(offset);
            Record(record->Block(offset));
        }
    }

    QByteArray m_bytes;
};

// A cursor over bytes it does not own: the array passed in must outlive the reader.
class Reader
{
public:
    explicit Reader(const QByteArray& bytes) : m_bytes(bytes) {}

    bool AtEnd() const { return m_at >= m_bytes.size(); }
    // At the end the cursor stays put and zero is returned, which is what lets the other reads go
    // without error handling.
    std::uint8_t Byte() { return AtEnd() ? 0 : std::uint8_t(m_bytes[m_at++]); }
    std::int32_t Int32()
    {
        std::uint32_t value = 0;
        // Assembled unsigned because a high byte of 0x80 or more would not fit a signed int once
        // shifted by 24. FE FF FF FF comes back as -2.
        for (int i = 0; i < 4; ++i)
            value |= std::uint32_t(Byte()) << (8 * i);
        return std::int32_t(value);
    }
    // Null for an absent record.
    std::unique_ptr<OldRecord> Record(int depth = 0)
    {
        if (!Byte())
            return nullptr;
        // Widened through unsigned so that a size with its top bit set is a large positive number,
        // not a negative one. It is then cut to what is left: a claimed size of 100 with 6 bytes
        // remaining takes 6.
        const std::int64_t size = std::uint32_t(Int32());
        const std::int64_t left = m_bytes.size() - m_at;
        const int taken = int(std::min(size, std::max<std::int64_t>(left, 0)));
        auto record = std::make_unique<OldRecord>(m_bytes.mid(int(m_at), taken));
        m_at += taken;
        const int blocks = Byte();
        // The end check stops a large block count from looping on after the input has run out.
        for (int i = 0; i < blocks && !AtEnd(); ++i) {
            const std::int32_t offset = Int32();
            std::unique_ptr<OldRecord> block = depth < kMaxBlockDepth ? Record(depth + 1) : nullptr;
            // The block has already been read, so one with an offset outside 0 to 1048575 is
            // dropped without disturbing the cursor. A kept block is moved into its parent, which
            // then holds it.
            if (block && offset >= 0 && offset < (1 << 20))
                record->SetBlock(offset, std::move(*block));
        }
        return record;
    }

private:
    const QByteArray& m_bytes;
    qsizetype m_at = 0;
};

// The arguments of one call, zero or empty where the script gave none.
struct Call
{
    std::uint8_t face = 0;
    std::uint8_t op = 0;
    std::vector<std::int32_t> values;
    std::vector<std::unique_ptr<OldRecord>> records;

    std::int32_t V(std::size_t i) const { return i < values.size() ? values[i] : 0; }
    // Absent and missing records both give one shared empty record, so the reference is valid for
    // any index. Use P instead where the importer should be told that there was no record.
    const OldRecord& R(std::size_t i) const
    {
        static const OldRecord empty;
        return i < records.size() && records[i] ? *records[i] : empty;
    }
    const OldRecord* P(std::size_t i) const { return i < records.size() ? records[i].get() : nullptr; }
    QByteArray T(std::size_t i) const { return R(i).Chars(0, R(i).GetSize()); }
    // Takes two consecutive values: Point(3) uses values 3 and 4, as RotateTextBlock does after
    // its three integers.
    OldPoint Point(std::size_t i) const { return OldPoint{V(i), V(i + 1)}; }
};

// The case numbers are the script's operation bytes and must stay as they are for stored scripts
// to keep their meaning. Values and records are indexed separately, so V(0) and R(0) can both be
// first arguments. Byte-sized arguments keep only the low eight bits: 256 arrives as 0. Operations
// above 41 do nothing.
inline void PlayDocument(const Call& c, CDN6Importer& d)
{
    switch (c.op) {
    case 0: d.EndDocument(); break;
    case 1: d.BeginDocument(c.R(0)); break;
    case 2: d.SetPages(c.R(0)); break;
    case 3: d.SetWebSettings(c.R(0)); break;
    case 4: d.Ignored4(c.R(0)); break;
    case 5: d.SetPalette(c.R(0)); break;
    case 6: d.SetPageInfo(c.V(0), c.R(0)); break;
    case 7: d.SetPageSound(c.V(0), c.R(0)); break;
    case 8: d.SetDefaultAttributes(c.R(0), c.V(0)); break;
    case 9: d.Ignored9(c.R(0)); break;
    case 10: d.AddStory(c.V(0), c.T(0)); break;
    case 11: d.MarkIndexStory(c.V(0)); break;
    case 12: d.MarkContentsStory(c.V(0)); break;
    case 13: d.MoveFrameToPage(c.V(0), c.V(1)); break;
    case 14: d.AddTextFrame(c.V(0), c.V(1), c.V(2), c.V(3), c.R(0), c.R(1), c.V(4)); break;
    case 15: d.AddTextBlock(c.V(0), c.V(1), c.R(0)); break;
    case 16: d.RotateTextBlock(c.V(0), c.V(1), c.V(2), c.Point(3)); break;
    case 17: d.SetTextBlockRect(c.V(0), c.V(1), c.R(0)); break;
    case 18: d.AddCalendar(c.V(0), c.V(1), c.R(0)); break;
    case 19: d.AddOleObject(c.V(0), c.V(1), c.R(0)); break;
    case 20: d.AddJavaApplet(c.V(0), c.V(1), c.R(0)); break;
    case 21: d.AddMarquee(c.V(0), c.V(1), c.R(0)); break;
    case 22: d.AddBitmap(c.V(0), c.V(1), c.R(0)); break;
    case 23: d.AddEpsPicture(c.V(0), c.V(1), c.R(0), c.V(2)); break;
    case 24: d.AddMetafilePicture(c.V(0), c.V(1), c.R(0)); break;
    case 25: d.AddShape(c.V(0), c.V(1), c.V(2), c.R(0), c.P(1)); break;
    case 26: d.AddLine(c.V(0), c.V(1), c.R(0)); break;
    case 27: d.AddHotSpot(c.V(0), c.V(1), c.R(0)); break;
    case 28: d.LockFrame(c.V(0), c.V(1)); break;
    case 29: d.LockObject(c.V(0), c.V(1)); break;
    case 30: d.FlipObject(c.V(0), c.V(1), std::uint8_t(c.V(2)), std::uint8_t(c.V(3))); break;
    case 31: d.AddGroup(c.V(0), c.V(1)); break;
    case 32: d.SetWrapOutline(c.V(0), c.V(1), c.R(0), std::uint8_t(c.V(2))); break;
    case 33: d.AddObjectToGroup(c.V(0), c.V(1), c.V(2)); break;
    case 34: d.EndGroup(c.V(0), c.V(1)); break;
    case 35: d.AddFrameToGroup(c.V(0), c.V(1), c.V(2)); break;
    case 36: d.RotateObject(c.V(0), c.V(1), c.V(2)); break;
    case 37: d.SetCrop(c.V(0), c.V(1), c.R(0), std::uint8_t(c.V(2)), std::uint8_t(c.V(3))); break;
    case 38: d.SetWebExportOptions(c.V(0), c.V(1), c.R(0)); break;
    case 39: d.SetHyperlink(c.V(0), c.V(1), c.R(0)); break;
    case 40: d.AddMedia(c.V(0), c.V(1), c.R(0)); break;
    case 41: d.AddHtmlFragment(c.V(0), c.V(1), c.R(0)); break;
    default: break;
    }
}

// Works like PlayDocument with its own numbering, up to 54. SetList and SetDropCap take P, so an
// absent record reaches them as null.
inline void PlayText(const Call& c, CDN6TextImporter& t)
{
    switch (c.op) {
    case 0: t.BeginText(c.V(0), c.V(1), c.V(2)); break;
    case 1: t.EndText(); break;
    case 2: t.DefineStyle(c.T(0)); break;
    case 3: t.BeginParagraph(c.R(0)); break;
    case 4: t.Ignored4(c.V(0)); break;
    case 5: t.Ignored5(c.V(0)); break;
    case 6: t.Ignored6(c.V(0)); break;
    case 7: t.InsertText(c.T(0)); break;
    case 8: t.EndParagraph(c.V(0)); break;
    case 9: t.InsertSpecialCharacter(std::uint8_t(c.V(0))); break;
    case 10: t.InsertSoftHyphen(c.V(0)); break;
    case 11: t.InsertField(c.V(0), c.V(1), c.V(2), c.V(3), c.V(4)); break;
    case 12: t.InsertUserField(c.V(0), c.V(1), c.V(2), c.V(3), c.V(4)); break;
    case 13: t.InsertMergeField(c.T(0), c.V(0)); break;
    case 14: t.InsertWizardString(c.T(0), c.T(1), c.T(2), c.T(3)); break;
    case 15: t.InsertIndexMark(c.T(0), c.T(1)); break;
    case 16: t.EndHyperlink(c.V(0)); break;
    case 17: t.BeginHyperlink(c.V(0), c.R(0)); break;
    case 18: t.AddTabStop(c.R(0)); break;
    case 19: t.SetParaInt15(c.V(0)); break;
    case 20: t.SetList(c.P(0)); break;
    case 21: t.SetDropCap(c.P(0)); break;
    case 22: t.SetIndent(c.V(0), c.V(1)); break;
    // Only the low 16 bits are passed on, so a script value of 40000 arrives as -25536.
    case 23: t.SetGlyphFloat1(std::int16_t(c.V(0))); break;
    case 24: t.SetFontRelative1(c.V(0)); break;
    case 25: t.SetFontRelative2(c.V(0)); break;
    case 26: t.SetFontRelative3(c.V(0)); break;
    case 27: t.SetFontRelative4(c.V(0)); break;
    case 28: t.SetFontRelative5(c.V(0)); break;
    case 29: t.SetParaInt9(c.V(0)); break;
    case 30: t.SetParaInt10(c.V(0)); break;
    case 31: t.SetParaInt11(c.V(0)); break;
    case 32: t.SetFontSize(c.V(0)); break;
    case 33: t.SetFontStyle(c.V(0)); break;
    case 34: t.SetTextBlockWidth(c.V(0)); break;
    case 35: t.SetFontName(c.T(0)); break;
    case 36: t.SetAlignment(c.V(0)); break;
    case 37: t.SetTextColour(c.V(0)); break;
    case 38: t.SetTextPattern(c.V(0)); break;
    case 39: t.SetTextShade(c.V(0)); break;
    case 40: t.SetGlyphInt14(c.V(0)); break;
    // Script values are integers, so the float travels in the bytes of a record, at offset 0.
    case 41: t.SetGlyphInt18(c.R(0).Float32(0)); break;
    case 42: t.SetLineSpacingFactor(c.V(0)); break;
    case 43: t.SetLineSpacing(c.V(0)); break;
    case 44: t.SetGlyphFloat0(c.V(0)); break;
    case 45: t.SetGlyphInt2(c.V(0)); break;
    case 46: t.SetGlyphInt1(c.V(0)); break;
    case 47: t.SetLineSpacingMode(c.V(0)); break;
    case 48: t.SetGlyphBoolPair(c.V(0)); break;
    case 49: t.SetSpaceAfterPercent(c.V(0)); break;
    case 50: t.SetSpaceAfter(c.V(0)); break;
    case 51: t.SetSpaceAfterRelative(c.V(0)); break;
    case 52: t.SetParaBool5(c.V(0)); break;
    case 53: t.SetGlyphInt15(c.V(0)); break;
    case 54: t.EndParagraphAttributes(); break;
    default: break;
    }
}

// Plays the script's calls in order; a portfolio call without a portfolio
// importer is passed over.
inline void Play(const QByteArray& script, CDN6Importer& document, CDN6TextImporter& text,
                 CDN6PortfolioImporter* portfolio)
{
    Reader reader(script);
    // Each pass consumes at least one byte, so the loop ends even on arbitrary input. A script of
    // the single byte 00 is one call: interface 0, operation 0 read as zero past the end, which
    // plays EndDocument.
    for (int calls = 0; calls < kMaxCalls && !reader.AtEnd(); ++calls) {
        Call call;
        call.face = reader.Byte();
        call.op = reader.Byte();
        const int values = reader.Byte();
        for (int i = 0; i < values; ++i)
            call.values.push_back(reader.Int32());
        const int records = reader.Byte();
        for (int i = 0; i < records; ++i)
            call.records.push_back(reader.Record());
        // The arguments are consumed before this choice, so an unknown interface or operation, or
        // a skipped portfolio call, leaves the reader at the start of the next call.
        switch (call.face) {
        case Document:
            PlayDocument(call, document);
            break;
        case Text:
            PlayText(call, text);
            break;
        case Portfolio:
            if (!portfolio)
                break;
            if (call.op == 0)
                portfolio->AddPortfolioItem(call.V(0), call.T(0), call.V(1));
            else if (call.op == 1)
                portfolio->SetItemOrigin(call.Point(0));
            break;
        default:
            break;
        }
    }
}

} // namespace OldDocumentScript
