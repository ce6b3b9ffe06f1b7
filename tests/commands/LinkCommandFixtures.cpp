/*
 * Prepares documents for the link command rows: linked objects, anchors, connection points, site
 * folders and a text frame "T", all hung on the fixture's objects A and B. The With functions
 * change the fixture directly, and helpers such as OnText and Folder then look up what they made,
 * so they must come after the matching setup. WithTextAnchorAndLink builds on WithAnchorAndLinks.
 */
#include "LinkCommandFixtures.h"

#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/connect/Link.h"
#include "model/connect/Port.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/WebGlyphAnchor.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentFixture.h"

namespace LinkFixtures {

namespace {

// Outlives every fixture's frames.
Story::FixedMetricsFontProvider& Fonts()
{
    static Story::FixedMetricsFontProvider fonts;
    return fonts;
}

// Inserts an anchor glyph before the character at the offset and gives it that character's
// attributes, so the formatting around it does not change. The offset must therefore lie on an
// existing character.
void AddTextAnchor(Frame* frame, int offset, const char16_t* name, int id)
{
    Story::CStory* story = frame->GetStory(0);
    story->Insert(offset, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(new Story::CGlyphAnchor(name, id)),
                                                 Kernel::CPtr<const Story::CGlyphAtts>(story->GetState(offset).GetAtts()))});
}

} // namespace

// A frame "T" after A showing the text.
Frame* AddFrame(DocumentFixture& fixture, const char16_t* text)
{
    auto* frame = new Frame;
    frame->SetLabel(u"T");
    frame->SetSize(CSize(200000, 100000));
    frame->SetTransform(V2DLtTranslate(50000, 400000));
    // The story layout has to be attached before the column count, font provider and text are set,
    // as these work on it. Fixed font metrics keep the line breaks independent of the machine's
    // fonts.
    frame->AttachStoryLayout(&fixture.GetDocument().GetTextRoot(), nullptr);
    frame->SetColumnCount(1);
    frame->GetFrameLayout()->SetFontProvider(&Fonts());
    fixture.Find(u"A")->InsertAfter(frame);
    frame->SetText(CString(text));
    return frame;
}

// Pages count from 0. Each call makes a new link, which the caller has to hand on.
Hyperlink* PageLink(int page)
{
    auto* link = new Hyperlink;
    link->SetSitePage(page);
    return link;
}

Hyperlink* AnchorLink(int page, const char16_t* name)
{
    auto* link = new Hyperlink;
    link->SetAnchor(page, CString(name));
    return link;
}

// The links 0 and 1 lead to pages 1 and 2; number 2 does not exist.
void WithIndexedLinks(DocumentFixture& fixture)
{
    auto* box = new IndexedLinkBox(2);
    box->SetLabel(u"I");
    box->SetIndexedHyperlink(0, PageLink(1), true);
    box->SetIndexedHyperlink(1, PageLink(2), true);
    fixture.Find(u"A")->InsertAfter(box);
}

void WithAnchorAndLinks(DocumentFixture& fixture)
{
    fixture.Find(u"A")->SetAnchorName(u"top");
    fixture.Find(u"B")->SetHyperlink(AnchorLink(0, u"top"));
    Frame* frame = AddFrame(fixture, u"back to top");
    auto* link = new HyperLinkAttProxy(Story::GlyphHyperLink::Anchor);
    // The page number, then "#" and the anchor's name: the same target as B's link.
    link->SetString(u"0#top");
    Story::CStory* story = frame->GetStory(0);
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(link));
    // "back to " is eight characters long, so 8 to 11 covers just "top".
    Story::CSelection selection(story->ToLogPos(8), story->ToLogPos(11));
    Story::CCmdApplyGlyphDelta command(&delta);
    command.Do(&selection);
}

void WithAnchorsAndBookmark(DocumentFixture& fixture)
{
    DrawObject* a = fixture.Find(u"A");
    a->SetAnchorName(u"top");
    a->SetObjectID(u"topId");
    a->SetWriteIds(1, 0, 0, 0);
    Frame* frame = AddFrame(fixture, u"one two three");
    // The later offset goes first: 8 is the start of "three" only while nothing has been inserted
    // before it. The second anchor then shifts this one to 9.
    AddTextAnchor(frame, 8, u"top", 1);
    AddTextAnchor(frame, 0, u"top", 2);
    auto* bookmark = new Bookmark(CString(u"To top"));
    bookmark->GetLink().SetAnchor(0, CString(u"top"));
    fixture.GetDocument().GetBookmarkManager().PlaceBookmark(bookmark, nullptr, true);
}

void WithUserPorts(DocumentFixture& fixture)
{
    DrawObject* a = fixture.Find(u"A");
    DrawObject* b = fixture.Find(u"B");
    // The returned number is what both links below use to name the port.
    const int linked = a->AddUserPort(new Port(a, CPoint(1000, 1000)));
    a->AddUserPort(new Port(a, CPoint(2000, 3000)));
    // The connection is entered on both objects, each link naming its own port first and the
    // other's after it.
    b->AddLink(new Link(b, 0, a, linked, CPoint(37000, 37000)));
    a->AddLink(new Link(a, linked, b, 0, CPoint(37000, 37000)));
}

void WithFolders(DocumentFixture& fixture)
{
    DornelDoc& doc = fixture.GetDocument();
    auto* img = new WebSiteDirectory(WebSiteDirectory::User, u"img");
    doc.GetWebRootDir()->AddChild(img);
    img->AddChild(new WebSiteDirectory(WebSiteDirectory::User, u"sub"));
    Hyperlink* link = PageLink(1);
    link->SetOutputFolderPath(u"img/");
    fixture.Find(u"A")->SetHyperlink(link);
    Kernel::CPtr<FileResource> resource(new FileResource());
    resource->SetFileName(u"logo.png");
    WebOutputFile file;
    // This path lies below "img/", so edits to either folder affect it.
    file.SetSavedPath(u"img/sub/");
    doc.GetSiteResources()->Add(new ResourceOutputPair(Kernel::CPtr<VorelGDI::DocResource>(resource.get()), &file));
    Kernel::CPtr<FileResource> script(new FileResource());
    script->SetFileName(u"a.js");
    fixture.Find(u"A")->GetAnnotationPart().AddResource(Kernel::CPtr<VorelGDI::DocResource>(script.get()),
                                                        nullptr);
}

void WithTextAnchorAndLink(DocumentFixture& fixture)
{
    WithAnchorAndLinks(fixture);
    // Leaves the glyph inserted below as the only anchor named "top", while the links from B and
    // the text stay.
    fixture.Find(u"A")->ClearAnchorName();
    Story::CStory* story = dynamic_cast<Frame*>(fixture.Find(u"T"))->GetStory(0);
    // The text moves up by one, so the linked word now covers 9 to 12.
    story->Insert(0, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(new WebGlyphAnchor(u"top", AnchorInfo())),
                                            Kernel::CPtr<const Story::CGlyphAtts>(story->GetState(0).GetAtts()))});
}

// Wraps a text command as a document command on the story of "T". The positions are converted at
// this call, so they count the glyphs that the setup inserted.
Kernel::CPtr<DocumentCmd> OnText(DocumentFixture& fixture, Story::CCmd* command, int from, int to)
{
    Story::CStory* story = dynamic_cast<Frame*>(fixture.Find(u"T"))->GetStory(0);
    return Kernel::CPtr<DocumentCmd>(
        new TextRangeStep(Kernel::CPtr<Story::CCmd>(command), story->ToLogPos(from), story->ToLogPos(to)));
}

// Paths start below the root and end in a slash, as in "img/sub/".
WebSiteDirectory* Folder(DocumentFixture& fixture, const char16_t* path)
{
    return fixture.GetDocument().GetWebRootDir()->FindByPath(CString(path));
}

} // namespace LinkFixtures
