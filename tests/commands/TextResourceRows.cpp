/*
 * Sets up small known documents inside a DocumentFixture and builds commands to run against them.
 * The functions starting with With fill the document, and the command makers later look up what
 * was placed there by label ("T", "Q", "PT") or by index, so the matching setup has to run first.
 * Objects are inserted after one labelled "A", which must already be in the fixture. No command is
 * run here: it goes back to the caller in a counted pointer, for text steps together with a
 * selection. Text objects share one fixed-metrics font provider.
 */
#include "TextResourceRows.h"

#include "commands/text/CmdChangeCaseDn.h"
#include "commands/text/CmdApplyGlyphDeltaVisible.h"
#include "commands/styles/ObjectStyleApplyCmd.h"
#include "commands/text/PathTextEditCmd.h"
#include "commands/web/RSSChannelCmd.h"
#include "commands/web/RSSFeedsCmd.h"
#include "commands/web/RSSItemCmd.h"
#include "commands/text/ReplaceGlyphObjectCmd.h"
#include "commands/pages/ResourceModifyCmd.h"
#include "commands/styles/SchemeCmd.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "document/web/CRSSFeeds.h"
#include "model/ColourScheme.h"
#include "model/DrawObject.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"
#include "model/Hyperlink.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSItem.h"
#include "model/pictures/BitmapObject.h"
#include "model/shapes/QuickShape.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_FilterEffect.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "settings/AppAttributesMgr.h"
#include "support/document/DocumentFixture.h"

// The provider is a function-local static, built on the first call and kept until the program
// ends. Layouts are given its address, so it must outlive the documents that use it.
Story::FontProvider& RowFonts()
{
    static Story::FixedMetricsFontProvider fonts;
    return fonts;
}

// The story layout is attached before the frame layout is fetched, because the font provider is
// set on that layout. The text goes in last, so whatever layout it causes already uses the fixed
// metrics. The returned pointer lets callers adjust the frame further.
Frame* AddTextFrame(DocumentFixture& fixture, const char16_t* text)
{
    auto* frame = new Frame;
    frame->SetLabel(u"T");
    frame->SetSize(CSize(200000, 100000));
    frame->AttachStoryLayout(&fixture.GetDocument().GetTextRoot(), nullptr);
    frame->SetColumnCount(1);
    frame->GetFrameLayout()->SetFontProvider(&RowFonts());
    fixture.Find(u"A")->InsertAfter(frame);
    frame->SetText(CString(text));
    return frame;
}

void WithTextFrame(DocumentFixture& fixture)
{
    AddTextFrame(fixture, u"the art of war");
}

void WithScaledTextFrame(DocumentFixture& fixture)
{
    Frame* frame = AddTextFrame(fixture, u"wide words\nsecond line");
    frame->SetScale(V2DLtScale(1.5));
    frame->SetVAlignment(Story::VAlign::Bottom);
    CShadowEffect shadow;
    shadow.SetEnabled(true);
    shadow.SetOpacity(40);
    frame->GetEffects(true)->SetEffect(shadow);
}

// The range is half-open: in "ab cd" the offsets are a=0, b=1, space=2, c=3, d=4, so 3 to 5 covers
// exactly "cd". The first word keeps its colour, which leaves the story with both visible and
// invisible text.
void WithColouredText(DocumentFixture& fixture)
{
    Frame* frame = AddTextFrame(fixture, u"ab cd");
    Story::CParagraph* paragraph = frame->GetStory(0)->GetParagraph(0);
    const VorelGDI::CFillNone none;
    const Kernel::CPtr<Story::CGlyphAttsDelta> invisible =
        Story::Delta(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(none)));
    paragraph->ApplyGlyphDelta(3, 5, *invisible);
}

// As text "10" sorts before "9", as numbers after it, so the two orders give different results;
// "apple" has no number at all.
void WithNumberLines(DocumentFixture& fixture)
{
    AddTextFrame(fixture, u"10\n9\napple");
}

// Alphabetical order puts "Dec" before "Mar", calendar order the reverse, and "zebra" is no month
// name.
void WithMonthLines(DocumentFixture& fixture)
{
    AddTextFrame(fixture, u"Dec\nzebra\nMar");
}

void WithTextDefaults(DocumentFixture& fixture)
{
    VCAttributesMgr& attributes = fixture.GetDocument().GetAttributes();
    // Stores one set of defaults under the key. The same style name goes into both the paragraph
    // and the character delta, so either kind of lookup finds it.
    const auto named = [&](const char16_t* key, const char16_t* style) {
        Kernel::CPtr<Story::CParaAttsDelta> para(new Story::CParaAttsDelta);
        para->Add(Story::ParaString::StyleName, CString(style));
        para->Add(Story::ParaInt::Alignment, 2);
        Kernel::CPtr<Story::CGlyphAttsDelta> glyph(new Story::CGlyphAttsDelta);
        glyph->Add(Story::GlyphString::CharStyleName, CString(style));
        AppAttributesMgr::SetStoryDefaults(attributes, CString(key), para.get(), glyph.get());
    };
    named(u"DefaultFrameTextAtts", u"Body");
    named(u"DefaultShapedFrameTextAtts", u"Other");
    named(u"DefaultTableTextAtts", u"Body");
}

// Offsets are turned into log positions of T's story, so it must hold its text before this is
// called. A negative end becomes size() - 1, worked out at the time of the call; text added later
// does not widen the selection. The raw command is wrapped in the counted pointer here, so callers
// pass a fresh one and don't delete it.
TextStep OnTextOf(DocumentFixture& fixture, Story::CCmd* command, int from, int to)
{
    Story::CStory* story = static_cast<Frame*>(fixture.Find(u"T"))->GetStory(0);
    auto selection = std::make_shared<Story::CSelection>(&fixture.GetDocument().GetTextRoot());
    selection->SetRange(story->ToLogPos(from), story->ToLogPos(to < 0 ? story->size() - 1 : to));
    return {Kernel::CPtr<Story::CCmd>(command), selection};
}

TextStep ColourVisibleText(DocumentFixture& fixture)
{
    // Red sits in the low byte of the colour value, so 0x0000FF is red and 0xFF0000, used for the
    // scheme below, is blue.
    const VorelGDI::CFillSolid red(0x0000FFu);
    const Kernel::CPtr<Story::CGlyphAttsDelta> delta =
        Story::Delta(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(red)));
    return OnTextOf(fixture, new CmdApplyGlyphDeltaVisible(delta.get(), Story::GlyphAtt::Colour), 0, -1);
}

void WithAnchoredBox(DocumentFixture& fixture)
{
    Frame* frame = AddTextFrame(fixture, u"abcd");
    auto* box = new QuickShape;
    box->SetSize(CSize(8000, 6000));
    box->SetLabel(u"anchored");
    fixture.Find(u"A")->InsertAfter(box);
    Story::CStory* story = frame->GetStory(0);
    auto* glyph = new GlyphObject(box, &fixture.GetDocument());
    // Inserting at 2 turns "abcd" into a, b, glyph, c, d. ReplaceAnchoredBox reads the state at
    // offset 2 to find the glyph again, so the two numbers must change together.
    story->Insert(2, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph), Story::CGlyphAtts::GetDefault())});
}

// Needs WithAnchoredBox first. The story hands out its glyph as const while the command takes a
// mutable one, hence the const_cast. The replacement box is not inserted into the document here,
// only passed to the command.
Kernel::CPtr<DocumentCmd> ReplaceAnchoredBox(DocumentFixture& fixture, UINT description)
{
    auto* frame = static_cast<Frame*>(fixture.Find(u"T"));
    auto* glyph = const_cast<GlyphObject*>(
        dynamic_cast<const GlyphObject*>(frame->GetStory(0)->GetState(2).GetGlyph()));
    auto* other = new QuickShape;
    other->SetSize(CSize(9000, 7000));
    other->SetLabel(u"replacement");
    return Kernel::CPtr<DocumentCmd>(
        new ReplaceGlyphObjectCmd(frame, frame->GetStory(0), glyph, other, description));
}

namespace {
// The resource gets a file name and no image data; the name is what tells "one.png" from "two.png"
// after a change.
Kernel::CPtr<VorelGDI::DocResource> NamedBitmap(const char16_t* name)
{
    Kernel::CPtr<VorelGDI::DocResource> resource(new VorelGDI::BitmapResource);
    resource->SetFileName(CString(name));
    return resource;
}
} // namespace

void WithBitmap(DocumentFixture& fixture)
{
    auto* picture = new BitmapObject;
    picture->SetLabel(u"Q");
    picture->SetSize(CSize(30000, 20000));
    picture->SetBitmapResource(NamedBitmap(u"one.png").get());
    fixture.Find(u"A")->InsertAfter(picture);
}

// The label may name an object that is not a bitmap: the cast then gives null and the command gets
// a null current resource. The object itself must exist, since it is dereferenced.
Kernel::CPtr<DocumentCmd> ModifyResourceOf(DocumentFixture& fixture, const char16_t* label)
{
    DrawObject* object = fixture.Find(label);
    auto* picture = dynamic_cast<BitmapObject*>(object);
    return Kernel::CPtr<DocumentCmd>(new ResourceModifyCmd(fixture.GetDocument(), *object,
                                                           picture ? picture->GetResource() : nullptr,
                                                           NamedBitmap(u"two.png").get()));
}

std::unique_ptr<Hyperlink> LinkTo(const char16_t* address)
{
    auto link = std::make_unique<Hyperlink>();
    link->SetURL(CString(address));
    return link;
}

void WithFeeds(DocumentFixture& fixture)
{
    auto feeds = std::make_unique<CRSSFeeds>();
    auto feed = std::make_unique<RSSFeed>(CString(u"news"));
    // A newly built feed already has its first channel, so it is filled in place rather than
    // added.
    RSSChannel& channel = *feed->GetChannel(0);
    channel.m_strTitle = CString(u"Daily");
    channel.m_pSiteLink = LinkTo(u"https://example.org/daily");
    channel.m_pImage = LinkTo(u"https://example.org/daily.png");
    auto* item = new RSSItem;
    item->m_pItemLink = LinkTo(u"https://example.org/daily/1");
    item->m_pEnclosure = LinkTo(u"https://example.org/episode1.mp3");
    item->m_nEnclosureFileSize = 1200;
    item->m_strEnclosureMimeType = CString(u"audio/mpeg");
    channel.AddItem(item);
    feeds->AddFeed(std::move(feed));
    fixture.GetDocument().SetRSSFeeds(std::move(feeds));
}

Kernel::CPtr<DocumentCmd> EditChannel(DocumentFixture& fixture, int mode)
{
    RSSChannel* channel = fixture.GetDocument().GetRSSFeeds()->GetFeed(0)->GetChannel(0);
    auto* command = new RSSChannelCmd(fixture.GetDocument(), *channel);
    // Any mode other than Link edits the image. The new link is given to the command, not to the
    // channel.
    if (mode == RSSChannelCmd::Link)
        command->SetLink(LinkTo(u"https://example.org/weekly"));
    else
        command->SetImage(LinkTo(u"https://example.org/weekly.png"));
    return Kernel::CPtr<DocumentCmd>(command);
}

Kernel::CPtr<DocumentCmd> EditItem(DocumentFixture& fixture, int mode)
{
    RSSItem& item = *fixture.GetDocument().GetRSSFeeds()->GetFeed(0)->GetChannel(0)->GetItem(0);
    auto* command = new RSSItemCmd(fixture.GetDocument(), item);
    // Any mode other than Link replaces the enclosure. Its address, size and type all differ from
    // those in WithFeeds (1200 becomes 3400, audio/mpeg becomes audio/ogg), so a value left behind
    // by apply or undo shows up.
    if (mode == RSSItemCmd::Link)
        command->SetLink(LinkTo(u"https://example.org/daily/2"));
    else
        command->SetEnclosure(LinkTo(u"https://example.org/episode2.ogg"), 3400, CString(u"audio/ogg"));
    return Kernel::CPtr<DocumentCmd>(command);
}

Kernel::CPtr<DocumentCmd> ReplaceFeeds(DocumentFixture& fixture)
{
    auto feeds = std::make_unique<CRSSFeeds>();
    feeds->AddFeed(std::make_unique<RSSFeed>(CString(u"other")));
    return Kernel::CPtr<DocumentCmd>(new RSSFeedsCmd(fixture.GetDocument(), std::move(feeds)));
}

void WithScheme(DocumentFixture& fixture)
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    scheme->SetName(CString(u"Harbour"));
    const VorelGDI::CRGBColour blue(0xFF0000u);
    scheme->SetColour(ColourScheme::Main, &blue);
    fixture.GetDocument().SetColourScheme(scheme.get(), 1);
}

// The name and both colours are filled in whatever the parts are; parts goes to the command
// unchanged, so one scheme serves rows with different parts.
Kernel::CPtr<DocumentCmd> SetScheme(DocumentFixture& fixture, UINT parts)
{
    ColourScheme scheme;
    scheme.SetName(CString(u"Sunset"));
    const VorelGDI::CRGBColour red(0x0000FFu);
    const VorelGDI::CRGBColour green(0x00FF00u);
    scheme.SetColour(ColourScheme::Main, &red);
    scheme.SetColour(ColourScheme::Hyperlink, &green);
    return Kernel::CPtr<DocumentCmd>(new SchemeCmd(fixture.GetDocument(), scheme, parts, 5439));
}

Kernel::CPtr<SelectionCmd> MakeStyleApply(DocumentFixture&)
{
    CLayerEffects effects;
    CShadowEffect shadow;
    shadow.SetEnabled(true);
    shadow.SetOpacity(40);
    effects.SetEffect(shadow);
    ObStylePtr style(new ObStyle);
    style->SetLabel(u"Glow");
    auto* attribute = new ObStyleAtt_FilterEffect(&effects);
    attribute->SetReferenceRect(CRect(0, 0, 36000, 36000));
    style->AddAttribute(attribute);
    // The ids are synced against the style, after the attribute has been filled and added to it.
    attribute->SyncIdsFromEffects(*style);
    return Kernel::CPtr<SelectionCmd>(new ObjectStyleApplyCmd(style.get(), nullptr, 0));
}

namespace {
// The curve is left open; ClosePathText closes one itself with AddClose.
V2DCurve Segment(const CPoint& from, const CPoint& to)
{
    V2DCurve curve;
    curve.StartCurve(from);
    curve.AddLine(to);
    return curve;
}
} // namespace

// The story is created first, as the layout and story are used right after. Compose comes last,
// once font, text, size and place in the document are set, so the object is returned already laid
// out.
ArtTextObject* AddArtText(DocumentFixture& fixture, const char16_t* text)
{
    auto* art = new ArtTextObject;
    art->SetLabel(u"AT");
    art->CreateStory(&fixture.GetDocument().GetTextRoot());
    art->GetArtLayout()->SetFontProvider(&RowFonts());
    art->GetArtStory()->SetText(CString(text));
    art->SetTextSize(12000);
    fixture.Find(u"A")->InsertAfter(art);
    art->Compose();
    return art;
}

void WithArtText(DocumentFixture& fixture)
{
    AddArtText(fixture, u"Curved words\nand more");
    auto* shape = new QuickShape;
    shape->SetLabel(u"S");
    shape->SetSize(CSize(40000, 20000));
    fixture.Find(u"A")->InsertAfter(shape);
}

// No object is named here, unlike in BreakPathText and ClosePathText, which bind their command to
// "PT".
Kernel::CPtr<SelectionCmd> FitText(int kind, bool removeSource, int presetIndex, bool fitPathToText)
{
    return Kernel::CPtr<SelectionCmd>(new PathTextEditCmd(kind, removeSource, presetIndex, nullptr, fitPathToText));
}

void WithPathText(DocumentFixture& fixture)
{
    V2DPolyCurve path;
    path.AddCurve(Segment(CPoint(0, 0), CPoint(40000, 0)));
    path.AddCurve(Segment(CPoint(0, 10000), CPoint(40000, 20000)));
    auto* text = new PathTextObject(path);
    text->SetLabel(u"PT");
    // The text object is not in the document yet while its curves are built, so the story root is
    // lent to it for that time and taken away again before insertion.
    text->SetStoryRootCache(&fixture.GetDocument().GetTextRoot());
    const char16_t* words[] = {u"First run", u"Second run"};
    // One run for each sub-curve of the path, so the word list and the path must stay the same
    // length. The starts come out as 0.1 for the first and 0.2 for the second, so the runs can be
    // told apart by position too.
    for (int i = 0; i < 2; ++i) {
        PathTextCurve* curve = text->CreateCurve(i);
        curve->GetFirstLayout()->SetFontProvider(&RowFonts());
        curve->GetStory()->SetText(CString(words[i]));
        curve->SetStart(0.1 * (i + 1));
        curve->ComposeText(true);
    }
    text->SetStoryRootCache(nullptr);
    fixture.Find(u"A")->InsertAfter(text);
}

// Gives null when "PT" is not a path text. The two functions below dereference the result, so
// WithPathText must have run.
PathTextObject* FindPathText(DocumentFixture& fixture)
{
    return dynamic_cast<PathTextObject*>(fixture.Find(u"PT"));
}

Kernel::CPtr<SelectionCmd> BreakPathText(DocumentFixture& fixture)
{
    PathTextObject* text = FindPathText(fixture);
    // The first line is split at (20000, 0) into two halves, so two sub-curves become three and
    // the sloping line moves from index 1 to 2. The 0 passed to the command is the index of the
    // broken one.
    V2DPolyCurve broken;
    broken.AddCurve(Segment(CPoint(0, 0), CPoint(20000, 0)));
    broken.AddCurve(Segment(CPoint(20000, 0), CPoint(40000, 0)));
    broken.AddCurve(Segment(CPoint(0, 10000), CPoint(40000, 20000)));
    return Kernel::CPtr<SelectionCmd>(new PathTextEditCmd(PathTextEditCmd::BreakPath, *text, 0, &broken));
}

Kernel::CPtr<SelectionCmd> ClosePathText(DocumentFixture& fixture)
{
    PathTextObject* text = FindPathText(fixture);
    // The command has to be built while the path is still open; built after SetPath, it would find
    // only the closed one. Calling this function therefore already changes the document, before
    // the command is run.
    Kernel::CPtr<SelectionCmd> command(new PathTextEditCmd(PathTextEditCmd::ClosePath, *text, 1, nullptr));
    V2DPolyCurve closed = *text->GetPath();
    // This is a copy, so closing it leaves the path it came from as it was. A new path is put
    // together from the untouched first curve and the closed second one.
    V2DCurve second = closed.GetCurve(1);
    second.AddClose();
    V2DPolyCurve path;
    path.AddCurve(closed.GetCurve(0));
    path.AddCurve(second);
    text->SetPath(path);
    return command;
}
