/*
 * Checks which changed resources, broken links and unsafe faces the site checker reports, and how
 * those problems behave under Edit, fix and undo. Most tests build a site, place one item, change
 * its surroundings, run the checker and count the problems of one kind. Tables of cases pair each
 * reported situation with a near neighbour that must stay unreported. Several tests then keep the
 * problem and call Edit, which tests the document or the file again and marks the problem fixed
 * once its cause is gone. Order matters: files are changed after they are placed and before Check
 * runs.
 */
#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include "CheckerSite.h"
#include "commands/CmdTransaction.h"
#include "document/web/CRSSFeeds.h"
#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/links/RSSFeed.h"
#include "model/visitors/links/CompleteHyperlinkVisitor.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/inet/InetUrl.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "web/export/checks/PublishProblemFixes.h"
#include "web/objects/IFrameObject.h"
#include "web/sitecheck/WebSiteChecker.h"
#include "web/sitecheck/errors/WebSiteError.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/errors/WebSiteErrorHtmlUnsafeTypeface.h"
#include "web/sitecheck/errors/WebSiteErrorInvalidExternalLink.h"
#include "web/sitecheck/errors/WebSiteErrorLinkToNonExistentAnchor.h"
#include "web/sitecheck/WebSiteErrorVisitor.h"

namespace {

// The picture is one flat colour, so the same colour writes the same pixels and another colour
// changes all of them. A failed ASSERT in a helper like this leaves the helper only, not the test
// that called it.
void WritePng(const QString& path, QRgb colour)
{
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "PNG"));
}

// Moves the file's time on, as an edit in another program does.
void Touch(const QString& path, int seconds)
{
    // ReadWrite keeps the content, so the time moves and the bytes stay. The file has to be open
    // for its time to be set.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(seconds), QFileDevice::FileModificationTime));
}

void PlaceLinkedPicture(CheckerSite& site, const QString& path)
{
    // The resource is linked, not embedded, so the file on disk goes on mattering after the
    // picture is placed.
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    ASSERT_TRUE(resource->Create(CString(path), false, nullptr));
    site.GetDocument().GetResourceManager()->AddResource(resource.get());
    // The bitmap is fetched while the file still holds the picture as placed, before a test
    // changes it.
    ASSERT_TRUE(resource->GetBitmap(true));
    auto* picture = new BitmapObject(resource.get());
    picture->SetTransform(V2DLtGeneral(V2DLtTranslate(72000, 300000)));
    site.Add(1, picture);
}

// One way of changing a placed picture's file, with the answer the checker must give.
struct ResourceCase
{
    const char* name;
    // Changes the picture's file after it was placed.
    std::function<void(const QString&)> change;
    bool reported;
};

} // namespace

TEST(ResourceKindTest, APictureWhoseFileChangedIsReported)
{
    // Saved again and redrawn both move the file's time on by 60 seconds and differ in colour
    // only. The first is not reported and the second is, so a newer time alone is no problem.
    const std::vector<ResourceCase> cases{
        {"untouched", [](const QString&) {}, false},
        {"saved again the same", [](const QString& p) { WritePng(p, qRgb(10, 120, 200)); Touch(p, 60); }, false},
        {"redrawn", [](const QString& p) { WritePng(p, qRgb(200, 20, 20)); Touch(p, 60); }, true},
        {"no longer a picture",
         [](const QString& p) {
             QFile file(p);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write("not a picture");
             // Closing writes the buffered text out first, so that write cannot replace the time
             // Touch sets.
             file.close();
             Touch(p, 60);
         },
         true},
    };
    for (const ResourceCase& c : cases)
    {
        CheckerSite site;
        TempDir dir;
        const QString path = dir.File(QStringLiteral("logo.png"));
        WritePng(path, qRgb(10, 120, 200));
        PlaceLinkedPicture(site, path);
        // The change has to follow the placing: the checker compares the file with the picture
        // that was placed from it.
        c.change(path);
        WebSiteChecker engine(&site.GetDocument(), false);
        site.Check(engine);
        const std::vector<WebSiteError*> found = site.Of(11);
        // An ASSERT, because the first element of the list is read below.
        ASSERT_EQ(found.size(), c.reported ? 1u : 0u) << c.name;
        if (!c.reported)
            continue;
        WebSiteError* problem = found.front();
        CString title;
        problem->GetTitle(title);
        EXPECT_EQ(title, CString(u"Resource File needs updating")) << c.name;
        // Edit goes through the resource row's own action, then tests the
        // file again: still changed, then as it was when placed.
        EXPECT_TRUE(problem->CanDisplay()) << c.name;
        ASSERT_TRUE(problem->CanEdit()) << c.name;
        ASSERT_NE(problem->GetEditCommand(), nullptr) << c.name;
        NoViewNavigator navigator(&site.GetDocument());
        problem->Edit(navigator);
        EXPECT_FALSE(problem->IsFixed()) << c.name;
        WritePng(path, qRgb(10, 120, 200));
        // The time goes 120 seconds ahead, past the 60 of the change, so the file is newer than
        // before and it is its pixels that clear the problem.
        Touch(path, 120);
        problem->Edit(navigator);
        EXPECT_TRUE(problem->IsFixed()) << c.name << ": the file holds the placed picture again";
        // A fixed problem no longer offers Edit.
        EXPECT_FALSE(problem->CanEdit()) << c.name;
    }
}

namespace {

// A small file for a link to stand on.
void WritePriceList(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4 price list");
}

// A file of the site's folder, linked (or embedded) as a resource of the
// document, on a word of page 1 or on a box of page 1.
void LinkFile(CheckerSite& site, const QString& path, bool embed, bool fromText)
{
    // The resource is created from the path and handed to the document's manager before any link
    // uses it.
    Kernel::CPtr<FileResource> resource(new FileResource(site.GetDocument().GetResourceManager()));
    ASSERT_TRUE(resource->Create(CString(path), embed, nullptr));
    site.GetDocument().GetResourceManager()->AddResource(resource.get());
    if (fromText)
    {
        Frame* frame = site.AddText(1, QStringLiteral("Price list"));
        auto* link = new HyperLinkAttProxy(Story::GlyphHyperLink::File);
        link->SetTargetFile(ResourceOutputPair(Kernel::CPtr<VorelGDI::DocResource>(resource.get()), nullptr));
        CmdTransaction direct(&site.GetDocument(), false, CString());
        Story::CStory* story = frame->GetStory(0);
        // The end position is not included: characters 0 to 5 cover the five letters of Price.
        ApplyTextLink(direct, Story::CLogPos(story, 0, 0), Story::CLogPos(story, 0, 5), link);
        return;
    }
    // An object carries its link itself, so no story positions or transaction are needed here.
    auto* link = new Hyperlink;
    link->SetFile(resource.get(), CString());
    auto* box = new QuickShape;
    box->FitToRect(CRect(36000, 300000, 60000, 320000), false);
    box->SetHyperlink(link);
    site.Add(1, box);
}

} // namespace

// A linked file deleted after it was linked is found by the quick scan and
// by the full one, from a word or from an object; an embedded copy outlives
// its file and is not reported.
TEST(ResourceKindTest, ALinkedFileThatWasDeletedIsReportedByBothScans)
{
    // Both scans run as if offline, so the full scan gives the same answer on a machine without a
    // network. The nullopt at the end of the test lifts the forced state, which is global and
    // would otherwise reach later tests.
    InetUrl::ForceConnectedState(false);
    struct Case
    {
        const char* name;
        bool fromText;
        bool embed;
        bool deleted;
        bool reported;
    };
    // The first two rows differ only in where the link stands. The third keeps the file and the
    // fourth embeds it, and each of these changes alone is enough to silence the report.
    for (const Case& c : {Case{"word, linked, deleted", true, false, true, true},
                          Case{"object, linked, deleted", false, false, true, true},
                          Case{"word, linked, still there", true, false, false, false},
                          Case{"word, embedded, deleted", true, true, true, false}})
    {
        for (const bool fullScan : {false, true})
        {
            CheckerSite site;
            TempDir dir;
            const QString path = dir.File(QStringLiteral("prices.pdf"));
            WritePriceList(path);
            LinkFile(site, path, c.embed, c.fromText);
            // The file is removed after the resource was created, so an embedded copy has been
            // taken by then.
            if (c.deleted)
                ASSERT_TRUE(QFile::remove(path));
            WebSiteChecker engine(&site.GetDocument(), fullScan);
            site.Check(engine);
            const std::vector<WebSiteError*> found = site.Of(11);
            ASSERT_EQ(found.size(), c.reported ? 1u : 0u) << c.name << (fullScan ? ", full scan" : ", quick scan");
            if (!c.reported)
                continue;
            CString description;
            found.front()->GetDescription(description);
            // The description names the missing file, so that the user can tell which link is
            // meant.
            EXPECT_TRUE(description.ToQString().contains(QStringLiteral("prices.pdf"))) << description.ToQString().toStdString();
            EXPECT_TRUE(found.front()->CanEdit()) << c.name;
        }
    }
    InetUrl::ForceConnectedState(std::nullopt);
}


// Links to anchors placed in text: from objects and from text, to a
// page that has the anchor in a frame's text, or does not.
TEST(AnchorKindTest, AnchorsPlacedInTextAreFound)
{
    // The anchor field is the one placed on page 2. The link asks for "here" in every row, so the
    // rows with "elsewhere" are the broken ones.
    struct Case
    {
        const char* name;
        bool fromText;
        const char16_t* anchor;
        bool reported;
    };
    for (const Case& c : {Case{"object link, anchor there", false, u"here", false},
                          Case{"object link, other anchor", false, u"elsewhere", true},
                          Case{"text link, anchor there", true, u"here", false},
                          Case{"text link, other anchor", true, u"elsewhere", true}})
    {
        CheckerSite site;
        if (c.fromText)
        {
            // A link in text holds page and anchor as one string, 2#here; the object link below
            // takes the page number and the name apart.
            site.LinkText(site.AddText(1, QStringLiteral("Jump there")), Story::GlyphHyperLink::Anchor, CString(u"2#here"));
        }
        else
        {
            auto* link = new Hyperlink;
            link->SetAnchor(2, CString(u"here"));
            auto* from = new QuickShape;
            from->FitToRect(CRect(36000, 36000, 56000, 56000), false);
            from->SetHyperlink(link);
            site.Add(1, from);
        }
        PlaceTextAnchor(site.AddText(2, QStringLiteral("Target text"), CRect(36000, 200000, 300000, 260000)), c.anchor);
        WebSiteChecker engine(&site.GetDocument(), false);
        site.Check(engine);
        EXPECT_EQ(site.Of(5).size(), c.reported ? 1u : 0u) << c.name;
    }
}

namespace {

// Every paragraph of the frame becomes a bulleted list paragraph.
void Bullet(Frame* frame)
{
    // Entry 0 of the list attributes gets the bullet, and the delta carries the list attribute
    // alone, so the text keeps its face.
    Kernel::CPtr<Story::CListAtts> lists(new Story::CListAtts);
    const Kernel::CPtr<Story::CListAtt> bullets(new Story::CListAtt(Story::ParaList::Bullet));
    lists->SetAt(0, bullets.get());
    Story::CParaAttsDelta delta;
    delta.Add(Story::ParaAtt::List, Kernel::CPtr<const Story::CAtt>(lists.get()));
    Story::CStory* story = frame->GetStory(0);
    // Each paragraph gets a changed copy of its own attributes, so what differs between paragraphs
    // is kept.
    for (int p = 0; p < story->GetParagraphCount(); ++p)
        story->GetParagraph(p)->SetAtts(story->GetParagraph(p)->GetAtts()->ApplyToCopy(delta));
    // Composed once after all the paragraphs have changed, since the attributes are set on the
    // story and the frame has to be laid out from them again.
    frame->Compose();
}

} // namespace

// The faces of bulleted paragraphs of HTML text are the page's own; in
// creative text bullets are always reported.
TEST(TypefaceKindTest, BulletedParagraphsOfHtmlTextAreLeftOutOfTheFontTest)
{
    // Kind 17 belongs to HTML text and kind 18 to creative text, so each row asks for the kind
    // that fits its frame.
    struct Case
    {
        const char* name;
        bool html;
        bool bulleted;
        const char16_t* face;
        int kind;
        bool reported;
        // -1: not asked (the paragraph mark keeps the default face, which
        // no test machine has as a web-safe face).
        int unsafeAgain;
    };
    // In the first row the check reports nothing, yet HasUnsafeFonts is still expected to find the
    // odd face. Leaving bulleted paragraphs out is thus the work of the check, and HasUnsafeFonts
    // does not share it.
    for (const Case& c : {Case{"HTML, bulleted, odd face", true, true, u"No Such Face", 17, false, 1},
                          Case{"HTML, bulleted, bullet face", true, true, u"Wingdings", 17, false, -1},
                          Case{"HTML, plain, odd face", true, false, u"No Such Face", 17, true, 1},
                          Case{"creative, bulleted, bullet face", false, true, u"Wingdings", 18, true, 1}})
    {
        CheckerSite site;
        Frame* frame = site.AddText(1, QStringLiteral("A point"), CRect(36000, 36000, 300000, 100000),
                                    CString(c.face).ToQString());
        // The flag makes the frame's text HTML or creative text, and so must be set before the
        // check chooses a kind.
        frame->SetStoryProxyFlag(c.html);
        if (c.bulleted)
            Bullet(frame);
        WebSiteChecker engine(&site.GetDocument(), false);
        site.Check(engine);
        EXPECT_EQ(site.Of(c.kind).size(), c.reported ? 1u : 0u) << c.name;
        if (c.unsafeAgain >= 0)
        {
            EXPECT_EQ(HasUnsafeFonts(frame, c.html), c.unsafeAgain == 1) << c.name;
        }
    }
}


// After an edit, a problem of a text link tests the link now at its place.
TEST(TextLinkRetestTest, TheLinkOfTheTextIsTestedAgain)
{
    CheckerSite site;
    NoViewNavigator navigator(&site.GetDocument());
    Frame* frame = site.AddText(1, QStringLiteral("Jump there"));
    Story::CStory* story = frame->GetStory(0);
    // The positions are made once and used for both problems. Only the link on the text changes
    // below, not its characters, so 0 to 4 goes on covering Jump.
    const Story::CLogPos start(story, 0, 0);
    const Story::CLogPos end(story, 0, 4);
    // Edit tests the link again, and IsFixed then tells what it found.
    const auto edited = [&](WebSiteError& problem) {
        problem.Edit(navigator);
        return problem.IsFixed();
    };

    site.LinkText(frame, Story::GlyphHyperLink::Anchor, CString(u"2#gone"));
    // The problem is built by hand rather than found by a checker, so the test calls
    // PrepareEditCommand itself before the first Edit.
    WebSiteErrorLinkToNonExistentAnchor anchor(&site.GetDocument(), true, site.Page(1), story->GetParagraph(0), start,
                                               end);
    anchor.PrepareEditCommand();
    EXPECT_FALSE(edited(anchor));
    // The link stays as it is and page 2 gains the anchor, so the same problem object now finds
    // its target.
    PlaceTextAnchor(site.AddText(2, QStringLiteral("Target"), CRect(36000, 200000, 300000, 260000)), u"gone");
    EXPECT_TRUE(edited(anchor));

    // No traffic: the address is not one of the web's.
    site.LinkText(frame, Story::GlyphHyperLink::Url, CString(u"file:///etc/passwd"));
    WebSiteErrorInvalidExternalLink external(&site.GetDocument(), true, site.Page(1), story->GetParagraph(0), start,
                                             end, CString(u"file:///etc/passwd"));
    external.PrepareEditCommand();
    EXPECT_FALSE(edited(external));
    // With no link left at its place, the problem counts as fixed, although the address it was
    // made with is as invalid as before.
    site.UnlinkText(frame);
    EXPECT_TRUE(edited(external));
}

// A feed link in text names the feed by its reference, as an object's does:
// reported only while the document holds no feed of that hash, and an Edit
// after the feed came back finds the problem gone.
TEST(RssLinkKindTest, AFeedLinkInTextIsTestedByItsFeed)
{
    // The part before the underscore picks the feed: kept_0 and plain kept both find the feed
    // kept, while _0 has nothing before the underscore and finds none.
    struct Row
    {
        const char16_t* reference;
        bool reported;
    } rows[] = {{u"gone_0", true}, {u"kept_0", false}, {u"kept", false}, {u"_0", true}};
    for (const Row& row : rows)
    {
        CheckerSite site;
        site.GetDocument().GetRSSFeeds()->AddFeed(std::make_unique<RSSFeed>(CString(u"kept")));
        Frame* frame = site.AddText(1, QStringLiteral("Our news feed"));
        site.LinkText(frame, Story::GlyphHyperLink::LinkText, CString(row.reference));
        WebSiteChecker engine(&site.GetDocument(), false);
        site.Check(engine);
        ASSERT_EQ(site.Of(7).size(), row.reported ? 1u : 0u) << QString::fromUtf16(row.reference).toStdString();
        if (!row.reported)
            continue;
        WebSiteError* problem = site.Of(7)[0];
        // A problem in text has no object and names its paragraph instead.
        EXPECT_EQ(problem->GetObject(), nullptr);
        EXPECT_EQ(problem->GetParagraph(), frame->GetStory(0)->GetParagraph(0));
        CString description;
        problem->GetDescription(description);
        EXPECT_TRUE(description.ToQString().startsWith(QStringLiteral("Hyperlink 'Text' points to an RSS Feed")))
            << description.ToQString().toStdString();

        NoViewNavigator navigator(&site.GetDocument());
        problem->Edit(navigator);
        EXPECT_FALSE(problem->IsFixed()) << "the feed is still missing";
        // The missing feed is never added. The text is linked to a feed the document has, which
        // shows that Edit reads the link now on the text and not the reference first reported.
        site.LinkText(frame, Story::GlyphHyperLink::LinkText, CString(u"kept_0"));
        problem->Edit(navigator);
        EXPECT_TRUE(problem->IsFixed()) << "the link names a feed of the document now";

        // The fix takes the link off the text, as one step.
        problem->SetFixed(false);
        const int steps = site.UndoCount();
        {
            CmdTransaction transaction(&site.GetDocument(), CString(u"Fix Error"));
            EXPECT_TRUE(problem->PrimaryFix(transaction, false));
        }
        EXPECT_EQ(site.UndoCount(), steps + 1);
        // Either no link at all or one of the type None counts as taken off.
        const Story::CHyperLinkAtt* left = CompleteHyperlinkVisitor::GetRunLink((*frame->GetStory(0)->GetParagraph(0))[1]);
        EXPECT_TRUE(!left || left->IsNone());
    }
}

// A link opens in an inline frame by the frame's HTML id: the frame must
// stand on the page the link is shown on, or on a master page it uses.
TEST(IFrameLinkKindTest, ALinkIntoAFrameNoPageShowsIsReported)
{
    // Each row is run for a text link and for an object link. Both stand on page 1, so a frame on
    // page 2 does not help them, but one on the master page does.
    struct Row
    {
        const char* name;
        int framePage; // -1: on the first master page, -2: none
        const char16_t* target;
        bool reported;
    } rows[] = {
        {"the frame on the page", 1, u"news", false},     {"the name in other letter case", 1, u"NEWS", false},
        {"the frame on the master", -1, u"news", false},  {"the frame on another page", 2, u"news", true},
        {"no frame of that name", 1, u"gone", true},      {"no frame at all", -2, u"news", true},
    };
    for (const Row& row : rows)
    {
        for (const bool inText : {false, true})
        {
            CheckerSite site;
            if (row.framePage != -2)
            {
                auto* frame = new IFrameObject;
                frame->FitToRect(CRect(36000, 400000, 200000, 500000), false);
                frame->SetObjectID(CString(u"news"));
                // The frame goes straight onto a layer of the first master spread, since site.Add
                // places objects on a numbered page.
                if (row.framePage == -1)
                    site.GetDocument().GetMasterSpread(0)->GetNextLayer()->AddObject(frame, true);
                else
                    site.Add(row.framePage, frame);
            }
            HyperlinkTarget target(HyperlinkTarget::IFrame, row.target);
            DrawObject* linked = nullptr;
            Frame* text = nullptr;
            if (inText)
            {
                text = site.AddText(1, QStringLiteral("Read the news"));
                site.LinkText(text, Story::GlyphHyperLink::PageIndex, CString(u"2"));
                // The link found in the text is const, so the target is set on a copy, which is
                // then applied to characters 0 to 4, the word Read.
                auto* link = new HyperLinkAttProxy(*CompleteHyperlinkVisitor::GetRunLink(
                    (*text->GetStory(0)->GetParagraph(0))[1]));
                link->SetTarget(target);
                CmdTransaction direct(&site.GetDocument(), false, CString());
                Story::CStory* story = text->GetStory(0);
                ApplyTextLink(direct, Story::CLogPos(story, 0, 0), Story::CLogPos(story, 0, 4), link);
            }
            else
            {
                linked = site.AddBox(1, CRect(36000, 36000, 60000, 60000));
                auto* link = new Hyperlink;
                // The page the link opens exists, so the frame alone decides whether the link is
                // reported.
                link->SetSitePage(2);
                link->m_Target = target;
                linked->SetHyperlink(link);
            }
            WebSiteChecker engine(&site.GetDocument(), false);
            site.Check(engine);
            const std::string where = std::string(row.name) + (inText ? ", a text link" : ", an object link");
            ASSERT_EQ(site.Of(6).size(), row.reported ? 1u : 0u) << where;
            if (!row.reported)
                continue;
            WebSiteError* problem = site.Of(6)[0];
            CString title;
            problem->GetTitle(title);
            EXPECT_EQ(title, CString(u"Hyperlink targets non-existent or in-active IFrame")) << where;
            // For a text link, linked is still null, so this one line asks for the object in one
            // case and for none in the other.
            EXPECT_EQ(problem->GetObject(), linked) << where;

            // The fix keeps the link and its kind of target, without the frame.
            const int steps = site.UndoCount();
            {
                CmdTransaction transaction(&site.GetDocument(), CString(u"Fix Error"));
                EXPECT_TRUE(problem->PrimaryFix(transaction, false));
            }
            EXPECT_EQ(site.UndoCount(), steps + 1) << where;
            if (inText)
            {
                const Story::CHyperLinkAtt* link =
                    CompleteHyperlinkVisitor::GetRunLink((*text->GetStory(0)->GetParagraph(0))[1]);
                ASSERT_NE(link, nullptr) << where;
                EXPECT_EQ(link->GetType(), Story::GlyphHyperLink::PageIndex) << where;
                // The name is emptied and the link stays a page link, so the reader still gets to
                // the page.
                EXPECT_TRUE(IFrameTargetName(*link).IsEmpty()) << where;
            }
            else
            {
                ASSERT_NE(linked->GetHyperlink(), nullptr) << where;
                EXPECT_EQ(linked->GetHyperlink()->GetTargetPage(), 2) << where;
                EXPECT_EQ(linked->GetHyperlink()->m_Target.GetTargetType(), HyperlinkTarget::IFrame) << where;
                EXPECT_TRUE(linked->GetHyperlink()->m_Target.GetTargetName().IsEmpty()) << where;
            }
            // Of answers for the latest Check, so from here on the problem taken from the first
            // checker is no longer in its list.
            WebSiteChecker again(&site.GetDocument(), false);
            site.Check(again);
            EXPECT_TRUE(site.Of(6).empty()) << where << ": the fixed site";

            // Undone, the frame is missing again; a frame placed under the
            // name makes Edit find the problem gone.
            site.Undo();
            NoViewNavigator navigator(&site.GetDocument());
            // The old pointer comes from a check made before the fix and the undo. It is dropped,
            // and the problem is taken again from the third check.
            problem = nullptr;
            WebSiteChecker third(&site.GetDocument(), false);
            site.Check(third);
            ASSERT_EQ(site.Of(6).size(), 1u) << where << ": undone";
            problem = site.Of(6)[0];
            problem->Edit(navigator);
            EXPECT_FALSE(problem->IsFixed()) << where;
            auto* frame = new IFrameObject;
            // This frame stands from 600000 down, clear of the one that may already be on the page
            // from 400000 to 500000.
            frame->FitToRect(CRect(36000, 600000, 200000, 700000), false);
            // Named after the row's target rather than always news, so the row whose link asks for
            // gone gets its frame too.
            frame->SetObjectID(CString(row.target));
            site.Add(1, frame);
            problem->Edit(navigator);
            EXPECT_TRUE(problem->IsFixed()) << where << ": the frame is on the page now";
        }
    }
}

// A symbol face is published as a picture, so no visitor lacks it: the
// font kinds do not name it, in the check or in the test after Edit.
TEST(TypefaceKindTest, SymbolFacesCountAsSafe)
{
    const CString face(u"DejaVu Serif");
    for (const bool html : {false, true})
        for (const bool symbol : {false, true})
        {
            // A site is made for each of the four pairs, so no text or problem passes from one
            // pair to the next.
            CheckerSite site;
            // Set once the site's own settings are in place.
            VCFont::SetChosenWebExportStrategy(face, symbol ? VCFont::WebDrawAsPicture : -1);
            Frame* frame =
                site.AddText(1, QStringLiteral("Some words"), CRect(36000, 36000, 300000, 100000), face.ToQString());
            frame->SetStoryProxyFlag(html);
            WebSiteChecker engine(&site.GetDocument(), false);
            site.Check(engine);
            // Problems of kind 17 and kind 18 are both read through one class, which holds the
            // names of the faces.
            std::vector<CString> names;
            for (WebSiteError* problem : site.Of(html ? 17 : 18))
                for (const CString& name : static_cast<WebSiteErrorHtmlUnsafeTypeface*>(problem)->GetUnsafeFonts())
                    names.push_back(name);
            // Other faces, such as that of the paragraph mark, may be reported as well. The test
            // therefore asks whether this face is among the names and not whether the list is
            // empty.
            const bool named = std::find(names.begin(), names.end(), face) != names.end();
            EXPECT_EQ(named, !symbol) << (html ? "HTML text" : "creative text")
                                      << (symbol ? ", a symbol face" : ", a face no browser has");
            if (html)
            {
                // With a symbol face and no other name reported, the answer must be false. If the
                // check named another face, it must be true even though the symbol face itself is
                // safe.
                EXPECT_EQ(HasUnsafeFonts(frame, true), !symbol || !names.empty());
            }
            // The choice is kept for the face and not in the site, so it would outlast this round
            // and reach other tests if it were not taken back.
            VCFont::SetChosenWebExportStrategy(face, -1);
        }
}

// The link to a file survives saving the site: opened again, the site is
// reported once the file is gone.
TEST(ResourceKindTest, ALinkedFileDeletedAfterTheSiteWasSavedIsReported)
{
    // The folder is made outside the block below, so the saved site outlives the document it was
    // saved from.
    TempDir dir;
    const QString path = dir.File(QStringLiteral("prices.pdf"));
    WritePriceList(path);
    const QString saved = dir.File(QStringLiteral("site.tsy"));
    {
        // The first site is gone at the end of the block, so the link checked later can only have
        // come out of the saved file.
        CheckerSite site;
        LinkFile(site, path, false, false);
        site.GetDocument().SetQuiet(true);
        ASSERT_TRUE(site.GetDocument().SavePackageFile(CString(saved)));
    }
    // Removed after saving and before opening, so the document has to open with its linked file
    // already missing.
    ASSERT_TRUE(QFile::remove(path));
    DornelDoc reopened;
    reopened.SetQuiet(true);
    ASSERT_TRUE(reopened.OnOpenDocument(CString(saved)));
    WebSiteChecker engine(&reopened, false);
    // There is no CheckerSite around the reopened document, so the test takes the steps itself:
    // the detectors are created first, and then the visitor runs over the document and hands what
    // it finds to the engine.
    engine.CreateDetectors();
    WebSiteErrorVisitor visitor(nullptr, &engine);
    visitor.Run(&reopened);
    int found = 0;
    for (WebSiteError* problem : engine.GetProblems())
    {
        // The kind is read before the problem is deleted.
        found += problem->GetKind() == 11 ? 1 : 0;
        delete problem;
    }
    // The problems were deleted above, so the list is emptied to leave the engine no pointers to
    // them.
    engine.ClearProblems();
    EXPECT_EQ(found, 1);
}
