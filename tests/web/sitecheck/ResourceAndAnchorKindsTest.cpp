#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include "CheckerSite.h"
#include "commands/CmdTransaction.h"
#include "model/Hyperlink.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "web/export/PublishProblemFixes.h"
#include "web/sitecheck/WebSiteChecker.h"
#include "web/sitecheck/WebSiteError.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorInvalidExternalLink.h"
#include "web/sitecheck/WebSiteErrorLinkToNonExistentAnchor.h"

namespace {

void WritePng(const QString& path, QRgb colour)
{
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "PNG"));
}

// Moves the file's time on, as an edit in another program does.
void Touch(const QString& path, int seconds)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(seconds), QFileDevice::FileModificationTime));
}

void PlaceLinkedPicture(CheckerSite& site, const QString& path)
{
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    ASSERT_TRUE(resource->Create(CString(path), false, nullptr));
    site.GetDocument().GetResourceManager()->AddResource(resource.get());
    ASSERT_TRUE(resource->GetBitmap(true));
    auto* picture = new BitmapObject(resource.get());
    picture->SetTransform(V2DLtGeneral(V2DLtTranslate(72000, 300000)));
    site.Add(1, picture);
}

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
    const std::vector<ResourceCase> cases{
        {"untouched", [](const QString&) {}, false},
        {"saved again the same", [](const QString& p) { WritePng(p, qRgb(10, 120, 200)); Touch(p, 60); }, false},
        {"redrawn", [](const QString& p) { WritePng(p, qRgb(200, 20, 20)); Touch(p, 60); }, true},
        {"no longer a picture",
         [](const QString& p) {
             QFile file(p);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write("not a picture");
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
        c.change(path);
        WebSiteChecker engine(&site.GetDocument(), false);
        site.Check(engine);
        const std::vector<WebSiteError*> found = site.Of(11);
        ASSERT_EQ(found.size(), c.reported ? 1u : 0u) << c.name;
        if (!c.reported)
            continue;
        CString title;
        found.front()->GetTitle(title);
        EXPECT_EQ(title, CString(u"Resource File needs updating")) << c.name;
    }
}


// Links to anchors placed in text: from objects and from text, to a
// page that has the anchor in a frame's text, or does not.
TEST(AnchorKindTest, AnchorsPlacedInTextAreFound)
{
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
    Kernel::CPtr<Story::CListAtts> lists(new Story::CListAtts);
    const Kernel::CPtr<Story::CListAtt> bullets(new Story::CListAtt(Story::ParaList::Bullet));
    lists->SetAt(0, bullets.get());
    Story::CParaAttsDelta delta;
    delta.Add(Story::ParaAtt::List, Kernel::CPtr<const Story::CAtt>(lists.get()));
    Story::CStory* story = frame->GetStory(0);
    for (int p = 0; p < story->GetParagraphCount(); ++p)
        story->GetParagraph(p)->SetAtts(story->GetParagraph(p)->GetAtts()->ApplyToCopy(delta));
    frame->Compose();
}

} // namespace

// The faces of bulleted paragraphs of HTML text are the page's own; in
// creative text bullets are always reported.
TEST(TypefaceKindTest, BulletedParagraphsOfHtmlTextAreLeftOutOfTheFontTest)
{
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
    for (const Case& c : {Case{"HTML, bulleted, odd face", true, true, u"No Such Face", 17, false, 1},
                          Case{"HTML, bulleted, bullet face", true, true, u"Wingdings", 17, false, -1},
                          Case{"HTML, plain, odd face", true, false, u"No Such Face", 17, true, 1},
                          Case{"creative, bulleted, bullet face", false, true, u"Wingdings", 18, true, 1}})
    {
        CheckerSite site;
        Frame* frame = site.AddText(1, QStringLiteral("A point"), CRect(36000, 36000, 300000, 100000),
                                    CString(c.face).ToQString());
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
    const Story::CLogPos start(story, 0, 0);
    const Story::CLogPos end(story, 0, 4);
    const auto edited = [&](WebSiteError& problem) {
        problem.Edit(navigator);
        return problem.IsFixed();
    };

    site.LinkText(frame, Story::GlyphHyperLink::Anchor, CString(u"2#gone"));
    WebSiteErrorLinkToNonExistentAnchor anchor(&site.GetDocument(), true, site.Page(1), story->GetParagraph(0), start,
                                               end);
    anchor.PrepareEditCommand();
    EXPECT_FALSE(edited(anchor));
    PlaceTextAnchor(site.AddText(2, QStringLiteral("Target"), CRect(36000, 200000, 300000, 260000)), u"gone");
    EXPECT_TRUE(edited(anchor));

    // No traffic: the address is not one of the web's.
    site.LinkText(frame, Story::GlyphHyperLink::Url, CString(u"file:///etc/passwd"));
    WebSiteErrorInvalidExternalLink external(&site.GetDocument(), true, site.Page(1), story->GetParagraph(0), start,
                                             end, CString(u"file:///etc/passwd"));
    external.PrepareEditCommand();
    EXPECT_FALSE(edited(external));
    site.UnlinkText(frame);
    EXPECT_TRUE(edited(external));
}
