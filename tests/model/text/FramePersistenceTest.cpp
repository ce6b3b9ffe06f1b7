/*
 * Stores text frames and reads them back in three ways: through the binary archive, through
 * property nodes, and through duplication. Each test builds its frames, usually with StoredChain,
 * sends them through one of these ways and compares the result with the source by
 * ExpectSameSettings or ExpectChainReadBack. FrameOfSchema writes records by hand, field by field,
 * so that older layouts of the record can be read without files on disk. Reading into an existing
 * frame goes through ReadInto, which must register objects in the same order as the writing side.
 * The frames of a chain share one layout and one story, so ownership and frame order are checked
 * along with the settings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "FrameTestSupport.h"
#include "model/text/CStoryProxy.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/kernel/CVariant.h"
#include "support/RoundTrip.h"

using namespace FrameTests;

namespace {

// Three frames of one story with settings that differ from the defaults.
struct StoredChain : Linked
{
    StoredChain()
    {
        // Two columns here and one in each later frame give layout column indexes 0 and 1, then 2,
        // then 3. The tests below count on these numbers.
        Frame* first = Add(2);
        Add(1);
        Add(1);
        first->SetLeftMargin(1000);
        first->SetRightMargin(2000);
        first->SetColumnGap(3000);
        first->LayoutColumns();
        first->SetPadding(CRect(1, 2, 3, 4));
        first->SetVAlignment(2);
        first->SetTextAutoFit(1);
        first->SetTextWrap(false);
        first->SetHtmlTextOverflowOption(3);
        // A box set by hand in a frame 300000 wide: a reader that worked the boxes out from size
        // and margins, rather than reading them, would fail the flow box comparison.
        frames[2]->SetColumnFlowBox(0, CRect(10, 20, 30000, 30000));
        Story()->SetText(Paragraphs(3));
    }
};

// The settings of a frame that its stored forms carry.
void ExpectSameSettings(const Frame& read, const Frame& written)
{
    // Text auto fit is not compared here; tests that care about it check it themselves.
    EXPECT_EQ(read.GetLeftMargin(), written.GetLeftMargin());
    EXPECT_EQ(read.GetRightMargin(), written.GetRightMargin());
    EXPECT_EQ(read.GetColumnGap(), written.GetColumnGap());
    EXPECT_EQ(read.GetPadding(), written.GetPadding());
    EXPECT_EQ(read.GetVAlignment(), written.GetVAlignment());
    EXPECT_EQ(read.GetTextWrap(), written.GetTextWrap());
    EXPECT_EQ(read.GetHtmlTextOverflowOption(), written.GetHtmlTextOverflowOption());
    EXPECT_EQ(read.IsHtmlFrame(), written.IsHtmlFrame());
    // The assertion leaves this helper when the counts differ, so the loop can index both column
    // lists with one counter.
    ASSERT_EQ(read.GetTextColumns().size(), written.GetTextColumns().size());
    for (size_t c = 0; c < read.GetTextColumns().size(); ++c)
        EXPECT_EQ(read.GetTextColumns()[c]->GetFlowBox(), written.GetTextColumns()[c]->GetFlowBox());
}

// Reads the record into the frame as a read by class would: the frame is
// known to the archive first, since its ports refer back to it.
std::function<void(CArchive&)> ReadInto(Frame& frame)
{
    // The frame is captured by reference, so it must outlive the returned function.
    return [&frame](CArchive& ar) {
        ar.MapObject(&frame);
        frame.Serialize(ar);
    };
}

bool HasNoBrushTransparency(const Frame& frame)
{
    // Both forms count as no transparency: no fill at all, or a fill that says it is none.
    const VorelGDI::CFill* transparency = frame.GetBrushTransparency();
    return !transparency || transparency->IsNone();
}

// The frames read are the layout's chain, in order, each with its columns
// and the settings of the frame written in its place.
void ExpectChainReadBack(FrameLayout* layout, const std::vector<Frame*>& read, const std::vector<Frame*>& written)
{
    ASSERT_TRUE(layout);
    ASSERT_EQ(size_t(layout->GetFrameCount()), written.size());
    // The loop is bounded by the written frames, so callers must pass at least as many read ones,
    // in chain order and not in the order they were read.
    for (size_t f = 0; f < written.size(); ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(layout->GetFrame(int(f)), read[f]);
        EXPECT_EQ(read[f]->GetFrameLayout(), layout);
        ExpectSameSettings(*read[f], *written[f]);
        for (const auto& column : read[f]->GetTextColumns())
            EXPECT_EQ(column->GetFrame(), read[f]);
    }
}

// A frame record of an older schema as those files hold it, without a
// layout.
QByteArray FrameOfSchema(int schema)
{
    // The half transparency goes into every record. It lets the caller see that an HTML frame
    // drops it while the other frames keep it.
    Frame drawable;
    const VorelGDI::CTransparencyFlat half(128);
    drawable.SetBrushTransparency(&half);
    return ArchiveBytes([&](CArchive& ar) {
        // As an object read by class would be: its ports refer back to it.
        ar.MapObject(&drawable);
        VCFF::SerializeSchema(ar, schema);
        drawable.DrawObject::Serialize(ar);
        // Left margin, right margin and column gap, three different values so that a swapped pair
        // would show.
        ar << LONG(100) << LONG(200) << LONG(300);
        ar.WriteObject(nullptr);
        ar.WriteCount(0);
        bool wrap = false;
        VCFF::SerializeAsBool(ar, wrap);
        // Fields stand in record order, not in order of the schema that brought them: the auto fit
        // byte of schema 8 comes between the alignment of 3 and the padding of 5. Schema 5, for
        // example, writes the alignment and the padding but no auto fit, HTML flag or overflow
        // option. Moving a block would shift what follows it for the reader.
        if (schema >= 3)
            ar << BYTE(2);
        if (schema >= 8)
            ar << BYTE(1);
        if (schema >= 5) {
            const RECT padding{5, 6, 7, 8};
            ar.Write(&padding, sizeof padding);
        }
        if (schema >= 6) {
            bool html = true;
            VCFF::Serialize(ar, html);
        }
        if (schema >= 7)
            ar << LONG(2);
    });
}

} // namespace

TEST(FramePersistenceTest, AChainOfThreeFramesComesBackThroughTheArchive)
{
    StoredChain chain;
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        // All three frames go into one archive, so references among the frames, their layout and
        // their story can resolve to the same objects on reading.
        for (Frame* frame : chain.frames)
            ar.WriteObject(frame);
    });
    std::vector<Frame*> read;
    EXPECT_EQ(ArchiveLoad(bytes,
                          [&](CArchive& ar) {
                              for (int i = 0; i < 3; ++i)
                                  read.push_back(static_cast<Frame*>(ar.ReadObject(RUNTIME_CLASS(Frame))));
                          }),
              0);
    ASSERT_EQ(read.size(), 3u);
    ASSERT_TRUE(read[0] && read[1] && read[2]);
    // The first frame keeps the layout it read; the layout keeps the others.
    std::unique_ptr<Frame> owner(read[0]);
    FrameLayout* layout = read[0]->GetFrameLayout();
    ExpectChainReadBack(layout, read, chain.frames);
    EXPECT_EQ(LayoutIndexes(*read[0]), (std::vector<int>{0, 1}));
    // Frame 0 holds columns 0 and 1 and frame 1 holds column 2, which leaves 3 for the last frame.
    EXPECT_EQ(LayoutIndexes(*read[2]), (std::vector<int>{3}));
    EXPECT_EQ(read[0]->GetTextAutoFit(), 1);
    ASSERT_TRUE(layout->GetStory());
    EXPECT_EQ(layout->GetStory()->GetText(), chain.Story()->GetText());
    // The fonts are lent by the chain. It is declared before the owner, so it is destroyed after
    // it and the fonts outlast the layout that was read.
    layout->SetFontProvider(&chain.fonts);
    layout->FullUpdate();
    ExpectEveryGlyphOnce(*layout);
}

TEST(FramePersistenceTest, OlderSchemasReadWhatTheyHold)
{
    struct Case
    {
        int schema;
        int valign;
        int autoFit;
        CRect padding;
        bool html;
        int overflow;
    };
    const CRect none(0, 0, 0, 0);
    // Each row expects what its schema holds and 0, none or false for the rest. Schema 2 has no
    // alignment byte, so it reads 0 where schema 3 reads 2; from 6 on the frame is HTML.
    const Case cases[] = {
        {2, 0, 0, none, false, 0},
        {3, 2, 0, none, false, 0},
        {5, 2, 0, CRect(5, 6, 7, 8), false, 0},
        {6, 2, 0, CRect(5, 6, 7, 8), true, 0},
        {7, 2, 0, CRect(5, 6, 7, 8), true, 2},
        {8, 2, 1, CRect(5, 6, 7, 8), true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schema);
        Frame read;
        EXPECT_EQ(ArchiveLoad(FrameOfSchema(c.schema), ReadInto(read)), 0);
        EXPECT_EQ(read.GetLeftMargin(), 100);
        EXPECT_EQ(read.GetRightMargin(), 200);
        EXPECT_EQ(read.GetColumnGap(), 300);
        EXPECT_FALSE(read.GetTextWrap());
        EXPECT_EQ(read.GetVAlignment(), c.valign);
        EXPECT_EQ(read.GetTextAutoFit(), c.autoFit);
        EXPECT_EQ(read.GetPadding(), c.padding);
        EXPECT_EQ(read.IsHtmlFrame(), c.html);
        EXPECT_EQ(read.GetHtmlTextOverflowOption(), c.overflow);
        // An HTML frame never keeps a brush transparency.
        EXPECT_EQ(HasNoBrushTransparency(read), c.html);
    }
    QByteArray future = FrameOfSchema(8);
    // The record begins with its schema, so changing the first byte turns a valid record of schema
    // 8 into one of schema 9, which must be refused.
    future[0] = char(9);
    Frame refused;
    EXPECT_EQ(ArchiveLoadCause(future, ReadInto(refused)), CArchiveException::badSchema);
}

TEST(FramePersistenceTest, BadArchivesAreRefusedWithNothingLeftBehind)
{
    StoredChain chain;
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(chain.frames[0]); });
    // Every cut: refused, and the sanitizer finds nothing left over.
    for (int cut = 0; cut < bytes.size(); cut += 7) {
        SCOPED_TRACE(cut);
        const int cause = ArchiveCause([&] {
            // If a cut record did yield a frame, the pointer would delete it at the end of the
            // lambda.
            std::unique_ptr<Frame> frame = ArchiveReadObject<Frame>(bytes.left(cut));
        });
        EXPECT_NE(cause, CArchiveException::none);
    }

    // A column count far beyond what the record holds.
    const QByteArray counted = ArchiveBytes([&](CArchive& ar) {
        Frame drawable;
        ar.MapObject(&drawable);
        VCFF::SerializeSchema(ar, 8, 8);
        drawable.DrawObject::Serialize(ar);
        ar << LONG(0) << LONG(0) << LONG(0);
        ar.WriteObject(nullptr);
        // Announces 40 columns with a single WORD behind them. The expected cause is badIndex, not
        // the end of the file, so the count itself has to be turned down before columns are made.
        ar.WriteCount(40);
        ar << WORD(1);
    });
    Frame frame;
    EXPECT_EQ(ArchiveLoadCause(counted, ReadInto(frame)), CArchiveException::badIndex);
    EXPECT_TRUE(frame.GetTextColumns().empty());

    // Margins and gaps that would overflow the text width over many columns.
    struct Spacing
    {
        LONG left, right, gap;
    };
    // Two gaps of 0x7FFFFFFF already add up to 4,294,967,294, past the range of a signed 32-bit
    // number. These records hold no columns, so the values must be refused by themselves, whatever
    // the column count.
    for (const Spacing& spacing : {Spacing{0, 0, -1}, Spacing{0, 0, 0x7FFFFFFF}, Spacing{-0x7FFFFFFF, 0, 0},
                                   Spacing{0, 0x40000000, 0}}) {
        SCOPED_TRACE(spacing.gap);
        const QByteArray spaced = ArchiveBytes([&](CArchive& ar) {
            Frame drawable;
            ar.MapObject(&drawable);
            VCFF::SerializeSchema(ar, 8, 8);
            drawable.DrawObject::Serialize(ar);
            ar << spacing.left << spacing.right << spacing.gap;
            ar.WriteObject(nullptr);
            ar.WriteCount(0);
        });
        Frame read;
        EXPECT_EQ(ArchiveLoadCause(spaced, ReadInto(read)), CArchiveException::badIndex);
        // A refused gap must not stay in the frame: it still has the gap of a newly made one.
        EXPECT_EQ(read.GetColumnGap(), Frame().GetColumnGap());
    }
}

TEST(FramePersistenceTest, PropertiesBringAChainBackInIndexOrder)
{
    StoredChain chain;
    LayoutKeepingRoot loaded;
    LoadingDocument document;
    // The document links the separate reads: it names the root that receives the story and holds
    // the map in which frames find the layout they share.
    document.root = &loaded;
    VCClassPropertySession session(&document);
    std::vector<IClassProperty*> nodes;
    for (Frame* frame : chain.frames) {
        // All children have the same name, so the node pointers are kept to allow reading them in
        // another order.
        nodes.push_back(session.GetRoot()->AddChild(CString(u"_item")));
        nodes.back()->PutObject("Frame", frame);
    }
    // Read out of order: the frame of index 2 before that of index 1.
    std::vector<Frame*> read(3, nullptr);
    for (int f : {0, 2, 1}) {
        IPropHandler* object = nullptr;
        ASSERT_TRUE(nodes[size_t(f)]->TakeObject(object, RUNTIME_CLASS(Frame)));
        read[size_t(f)] = dynamic_cast<Frame*>(object);
        ASSERT_TRUE(read[size_t(f)]);
    }
    FrameLayout* layout = read[0]->GetFrameLayout();
    ExpectChainReadBack(layout, read, chain.frames);
    // The middle frame is read last. Appending frames as they arrive would give its column index
    // 3; 2 shows that it was put between its neighbours.
    EXPECT_EQ(LayoutIndexes(*read[1]), (std::vector<int>{2}));
    EXPECT_EQ(layout->GetColumnCount(), 4);
    EXPECT_EQ(read[0]->GetTextAutoFit(), 1);
    // Three frames were read, yet they must bring one story between them, not one each.
    ASSERT_EQ(loaded.GetStoryCount(), 1);
    EXPECT_EQ(layout->GetStory(), loaded.GetStory(0));
    EXPECT_EQ(layout->GetStory()->GetText(), chain.Story()->GetText());
    EXPECT_TRUE(document.warnings.empty());
}

TEST(FramePersistenceTest, PropertiesWithoutALayoutGiveANewLayoutAndStory)
{
    Frame loose;
    loose.SetColumnCount(2);
    loose.SetLeftMargin(500);
    loose.SetTextAutoFit(2);
    // A frame without a layout keeps its columns through the archive too.
    std::unique_ptr<Frame> archived = ArchiveObjectRoundTrip<Frame>(loose);
    ASSERT_TRUE(archived);
    EXPECT_EQ(archived->GetTextColumns().size(), 2u);
    // The archive leaves a frame without a layout as it is, while reading from properties, further
    // down, has to give it one.
    EXPECT_EQ(archived->GetFrameLayout(), nullptr);
    LayoutKeepingRoot loaded;
    LoadingDocument document;
    document.root = &loaded;
    VCClassPropertySession session(&document);
    IClassProperty* node = session.GetRoot();
    node->PutObject("Frame", &loose);
    // Nothing was written for a layout, so the one checked below must have been made during the
    // read.
    EXPECT_FALSE(node->FindChild(CString(u"Layout")));
    // Names no table holds read as 0.
    node->SetValue(CString(u"VAlignType"), CVariant(CString(u"Sideways")));
    node->SetValue(CString(u"HtmlTextOverflowOption"), CVariant(CString(u"Sideways")));
    IPropHandler* object = nullptr;
    ASSERT_TRUE(node->TakeObject(object, RUNTIME_CLASS(Frame)));
    auto* read = dynamic_cast<Frame*>(object);
    ASSERT_TRUE(read && read->GetFrameLayout());
    EXPECT_EQ(read->GetFrameLayout()->GetFrameCount(), 1);
    EXPECT_EQ(read->GetTextColumns().size(), 2u);
    EXPECT_EQ(read->GetLeftMargin(), 500);
    EXPECT_EQ(read->GetVAlignment(), 0);
    EXPECT_EQ(read->GetHtmlTextOverflowOption(), 0);
    EXPECT_EQ(read->GetTextAutoFit(), 2);
    ASSERT_EQ(loaded.GetStoryCount(), 1);
    EXPECT_EQ(read->GetStory(0), loaded.GetStory(0));
}

TEST(FramePersistenceTest, DuplicatesHaveTheirOwnLayoutColumnsAndText)
{
    StoredChain chain;
    Frame loose;
    loose.SetColumnCount(1);
    struct Case
    {
        const char* name;
        Frame* source;
        CString text;
    };
    const Case cases[] = {
        {"chained, with text", chain.frames[1], chain.Story()->GetText()},
        {"without a layout", &loose, CString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<DrawObject> made(DrawObject::Duplicate(c.source));
        auto* copy = dynamic_cast<Frame*>(made.get());
        ASSERT_TRUE(copy);
        ASSERT_TRUE(copy->GetFrameLayout());
        EXPECT_NE(copy->GetFrameLayout(), c.source->GetFrameLayout());
        EXPECT_EQ(copy->GetFrameLayout()->GetFrameCount(), 1);
        ASSERT_TRUE(copy->GetStory(0));
        EXPECT_NE(copy->GetStory(0), c.source->GetStory(0));
        EXPECT_EQ(copy->GetText(), c.text);
        ExpectSameSettings(*copy, *c.source);
        for (const auto& column : copy->GetTextColumns()) {
            EXPECT_EQ(column->GetFrame(), copy);
            // Find gives the column's index in the layout, so 0 or more means that the copy's own
            // layout holds it.
            EXPECT_GE(copy->GetFrameLayout()->Find(column.get()), 0);
        }
    }
    // The chain is as it was.
    EXPECT_EQ(chain.layout->GetFrameCount(), 3);
    EXPECT_EQ(chain.layout->GetColumnCount(), 4);
    EXPECT_EQ(chain.layout->IndexOfFrame(chain.frames[1]), 1);
}

TEST(FramePersistenceTest, AnHtmlFrameLosesItsBrushTransparencyWhenWritten)
{
    Linked chain;
    Frame* frame = chain.Add(1);
    const VorelGDI::CTransparencyFlat half(128);
    frame->SetBrushTransparency(&half);
    frame->SetStoryProxyFlag(true);
    // The bytes are dropped on purpose. The check is on the frame that was written, since writing
    // changes the source itself and not just its stored form.
    ArchiveBytes([&](CArchive& ar) { ar.WriteObject(frame); });
    EXPECT_TRUE(HasNoBrushTransparency(*frame));
}
