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
#include "model/text/Frame.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/gdi/BitmapResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "web/export/PublishProblemFixes.h"
#include "web/sitecheck/WebSiteChecker.h"
#include "web/sitecheck/WebSiteError.h"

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

namespace {

void LinkTextToAnchor(CheckerSite& site, Frame* frame, const char16_t* target)
{
    auto* link = new HyperLinkAttProxy(Story::GlyphHyperLink::Anchor);
    link->SetString(CString(target));
    CmdTransaction direct(&site.GetDocument(), false, CString());
    Story::CStory* story = frame->GetStory(0);
    ApplyTextLink(direct, Story::CLogPos(story, 0, 0), Story::CLogPos(story, 0, 4), link);
}

void PlaceTextAnchor(Frame* frame, const char16_t* name)
{
    Story::CStory* story = frame->GetStory(0);
    story->Insert(2, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(new Story::CGlyphAnchor(name, 1)),
                                            (*story->GetParagraph(0))[0].GetAtts())});
}

} // namespace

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
            LinkTextToAnchor(site, site.AddText(1, QStringLiteral("Jump there")), u"2#here");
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
