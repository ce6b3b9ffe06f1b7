// The resource rows a walk of the site makes, their statuses and their
// replacing of a resource as one undoable step.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

#include <functional>

#include "../export/PageTextObjects.h"
#include "ResourceSite.h"
#include "SiteManagerSite.h"
#include "commands/CmdTransaction.h"
#include "document/web/CRSSFeeds.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSItem.h"
#include "model/ColourScheme.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCCmdStack.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "support/TempDir.h"
#include "web/sitemanager/WebResourceListItemBitmapObject.h"
#include "web/sitemanager/WebResourceListItemFavIcon.h"
#include "web/sitemanager/WebResourceListItemObjectHyperlink.h"
#include "web/sitemanager/WebResourceListItemSound.h"
#include "web/forms/WebFormObject.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/sitemanager/WebResourceListItemFormScript.h"
#include "web/objects/AnimatedMarqueeParam.h"
#include "web/objects/MediaObjectLink.h"
#include "web/sitemanager/WebResourceListItemAnimMarqueeHyperlinkedFile.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoObject.h"

using namespace ResourceSite;

namespace {

const CRect kFrameBox(72000, 72000, 400000, 200000);

QString Bitmap(const char* usage)
{
    return QStringLiteral("WebResourceListItemBitmapObject: Object ") + QString::fromUtf8(usage);
}

// The first row of a walk, owned by the caller.
std::unique_ptr<WebResourceListItem> FirstRow(DornelDoc& document)
{
    WebResourceUpdateVisitor visitor(&document);
    visitor.CollectAll();
    auto rows = visitor.TakeRows();
    return rows.empty() ? nullptr : std::move(rows.front());
}

} // namespace

TEST(WebResourceVisitorTest, CollectAllFindsEachUseOnceInItsOrder)
{
    struct Case
    {
        const char* name;
        std::function<void(SiteManagerSite&)> build;
        std::function<std::vector<QString>(SiteManagerSite&)> expected;
    };
    const QByteArray png = PngBytes(8, 6, 30);
    const std::vector<Case> cases = {
        {"an empty site gives nothing", [](SiteManagerSite&) {},
         [](SiteManagerSite&) { return std::vector<QString>{}; }},
        {"an inline picture gives its text row only",
         [&](SiteManagerSite& site) {
             DornelDoc& document = site.GetDocument();
             Frame* frame = AddTextFrame(document, 0, kFrameBox, QStringLiteral("Words around"));
             AddInlinePicture(document, frame, 3,
                              Embedded(document, png, QStringLiteral("inline.png")).get());
         },
         [](SiteManagerSite&) {
             return std::vector<QString>{
                 QStringLiteral("WebResourceListItemGlyphObject: Object inline.png - Emb. Bitmap")};
         }},
        {"a layer that does not print gives none",
         [&](SiteManagerSite& site) {
             DornelDoc& document = site.GetDocument();
             auto* hidden = new Layer(0);
             hidden->GetInfo()->SetPrintable(false);
             document.GetSpread(0)->AppendChild(hidden);
             hidden->AddObject(new BitmapObject(Embedded(document, png, QStringLiteral("hidden.png")).get()),
                               true);
         },
         [](SiteManagerSite&) { return std::vector<QString>{}; }},
        {"pages come after masters and the pasteboard last",
         [&](SiteManagerSite& site) {
             DornelDoc& document = site.GetDocument();
             AddPicture(document.GetSpecialSpread(0),
                        Embedded(document, png, QStringLiteral("board.png")).get());
             AddPicture(document.GetSpread(1), Embedded(document, png, QStringLiteral("page.png")).get());
             AddPicture(document.GetMasterSpread(0),
                        Embedded(document, png, QStringLiteral("master.png")).get());
         },
         [](SiteManagerSite&) {
             return std::vector<QString>{Bitmap("master.png - Emb. Bitmap"), Bitmap("page.png - Emb. Bitmap"),
                                         Bitmap("board.png - Emb. Bitmap")};
         }},
        {"a page on a master gives no background row; one without does",
         [&](SiteManagerSite& site) {
             DornelDoc& document = site.GetDocument();
             for (int page : {0, 1}) {
                 Spread* spread = document.GetSpread(page);
                 auto* background = new WebBackgroundInfo;
                 background->SetInUse(true);
                 background->SetImage(Kernel::CPtr<VorelGDI::DocResource>(
                     Embedded(document, png, QStringLiteral("back%1.png").arg(page)).get()));
                 spread->GetPageProperties()->SetBackgroundInfo(background);
             }
         },
         [](SiteManagerSite& site) {
             const bool homeOnMaster = site.GetDocument().GetSpread(0)->GetMaster() != nullptr;
             return homeOnMaster ? std::vector<QString>{}
                                 : std::vector<QString>{QStringLiteral(
                                       "WebResourceListItemBkImage: Background image for Home")};
         }},
        {"one text link across differently styled runs gives one row",
         [&](SiteManagerSite& site) {
             DornelDoc& document = site.GetDocument();
             Frame* frame = AddTextFrame(document, 0, kFrameBox, QStringLiteral("Download the brochure now"));
             Kernel::CPtr<FileResource> file(new FileResource);
             file->Create(CString(u"/nowhere/brochure.pdf"), false, nullptr);
             LinkText(frame, 0, 12, file.get());
             Story::CGlyphAttsDelta bold;
             bold.Add(Story::GlyphBool::Bold, true);
             Story::CStory* story = frame->GetStory(0);
             Story::CSelection middle(story->ToLogPos(3), story->ToLogPos(6));
             Story::CCmdApplyGlyphDelta(&bold).Do(&middle);
         },
         [](SiteManagerSite&) {
             return std::vector<QString>{
                 QStringLiteral("WebResourceListItemTextHyperlink: File linked from text in Creative Frame - "
                                "Download the brochure now")};
         }},
        {"a colour scheme picture comes first",
         [&](SiteManagerSite& site) {
             DornelDoc& document = site.GetDocument();
             AddPicture(document.GetSpread(0), Embedded(document, png, QStringLiteral("first.png")).get());
             Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
             scheme->SetPictureBackground(Embedded(document, png, QStringLiteral("scheme.png")).get());
             document.SetColourScheme(scheme.get(), 0);
         },
         [](SiteManagerSite&) {
             return std::vector<QString>{
                 QStringLiteral("WebResourceListItemSchemeBkImage: Color scheme background image"),
                 Bitmap("first.png - Emb. Bitmap")};
         }},
        {"the site's icon and its own files come before the pages",
         [&](SiteManagerSite& site) {
             DornelDoc& document = site.GetDocument();
             AddPicture(document.GetSpread(0), Embedded(document, png, QStringLiteral("first.png")).get());
             Kernel::CPtr<FileResource> icon(new FileResource);
             icon->Create(CString(u"/nowhere/favicon.ico"), false, nullptr);
             document.SetFavIcon(
                 ResourceOutputPair(Kernel::CPtr<VorelGDI::DocResource>(icon.get()), nullptr));
         },
         [](SiteManagerSite&) {
             return std::vector<QString>{QStringLiteral("WebResourceListItemFavIcon: Site Favourites Icon"),
                                         Bitmap("first.png - Emb. Bitmap")};
         }},
    };
    for (const Case& c : cases) {
        SiteManagerSite site;
        c.build(site);
        const auto text = [](const std::vector<QString>& rows) {
            std::vector<std::string> out;
            for (const QString& row : rows)
                out.push_back(row.toStdString());
            return out;
        };
        EXPECT_EQ(text(Describe(site.GetDocument())), text(c.expected(site))) << c.name;
    }
}

// Two objects linking to one file are two uses; a row and the fresh one a
// replace makes for the same object are one.
TEST(WebResourceVisitorTest, ObjectLinksToOneFileAreSeparateUses)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    const QByteArray png = PngBytes(4, 4, 10);
    Kernel::CPtr<FileResource> file(new FileResource);
    file->Create(CString(u"/nowhere/sheet.pdf"), false, nullptr);
    std::vector<BitmapObject*> objects;
    for (int i = 0; i < 2; ++i) {
        BitmapObject* picture =
            AddPicture(document.GetSpread(0), Embedded(document, png, QStringLiteral("p.png")).get());
        auto* link = new Hyperlink;
        link->SetFile(file.get(), CString());
        picture->SetHyperlink(link);
        objects.push_back(picture);
    }
    WebResourceListItemObjectHyperlink first(&document, objects[0]);
    WebResourceListItemObjectHyperlink second(&document, objects[1]);
    WebResourceListItemObjectHyperlink again(&document, objects[0]);
    EXPECT_EQ(first.GetResource(), second.GetResource());
    EXPECT_FALSE(first.IsSameAs(&second));
    EXPECT_TRUE(first.IsSameAs(&again));
    EXPECT_TRUE(first.IsOnSpread(document.GetSpread(0)));
    EXPECT_FALSE(first.IsOnSpread(document.GetSpread(1)));
}

TEST(WebResourceVisitorTest, StatusFollowsTheLinkedFile)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("linked.png"));
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(PngBytes(5, 5, 70));
    }
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Kernel::CPtr<VorelGDI::BitmapResource> linked = Linked(document, path);
    AddPicture(document.GetSpread(0), linked.get());
    auto row = FirstRow(document);
    ASSERT_TRUE(row);
    CString status;
    row->GetStatus(status);
    EXPECT_EQ(status.ToQString(), u"OK");
    qint64 size = 0;
    EXPECT_TRUE(row->GetFileSize(size));
    EXPECT_EQ(size, QFile(path).size());

    {
        QFile touched(path);
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(120),
                                        QFileDevice::FileModificationTime));
    }
    row->GetStatus(status);
    EXPECT_EQ(status.ToQString(), u"Modified Externally");

    ASSERT_TRUE(QFile::remove(path));
    row->GetStatus(status);
    EXPECT_EQ(status.ToQString(), u"Missing since loaded");

    // Never read, and its file gone: plainly missing.
    Kernel::CPtr<VorelGDI::BitmapResource> unread(new VorelGDI::BitmapResource);
    unread->SetFileName(CString(path));
    unread->SetEmbedding(false);
    EXPECT_EQ(WebResourceListItem::StatusOf(*unread).ToQString(), u"Missing");
    // Embedded without bytes.
    Kernel::CPtr<VorelGDI::BitmapResource> empty(new VorelGDI::BitmapResource);
    EXPECT_EQ(WebResourceListItem::StatusOf(*empty).ToQString(), u"Missing");
}

TEST(WebResourceVisitorTest, ReplaceIsOneUndoableStepAndGivesTheSameUse)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Kernel::CPtr<VorelGDI::BitmapResource> before =
        Embedded(document, PngBytes(6, 6, 1), QStringLiteral("old.png"));
    Kernel::CPtr<VorelGDI::BitmapResource> after =
        Embedded(document, PngBytes(9, 3, 200), QStringLiteral("new.png"));
    BitmapObject* picture = AddPicture(document.GetSpread(0), before.get());
    WebResourceListItemBitmapObject row(&document, picture);
    const int steps = site.UndoCount();

    WebResourceUpdateVisitor fresh(&document);
    {
        CmdTransaction transaction(&document, CString(u"Modify Resource"));
        row.Replace(transaction, after.get(), fresh);
    }
    EXPECT_EQ(site.UndoCount(), steps + 1);
    EXPECT_EQ(picture->GetResource(), after.get());
    ASSERT_EQ(fresh.GetRows().size(), 1u);
    // Both read the object's current resource: the same use.
    EXPECT_TRUE(fresh.GetRows().front()->IsSameAs(&row));
    EXPECT_EQ(fresh.GetRows().front()->GetResource(), after.get());
    int width = 0;
    int height = 0;
    EXPECT_TRUE(fresh.GetRows().front()->GetNativeSize(width, height));
    EXPECT_EQ(width, 9);
    EXPECT_EQ(height, 3);

    document.GetCmdStack()->Undo();
    EXPECT_EQ(picture->GetResource(), before.get());
    document.GetCmdStack()->Redo();
    EXPECT_EQ(picture->GetResource(), after.get());
}

TEST(WebResourceVisitorTest, AFavIconTakesOnlyFileResources)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Kernel::CPtr<FileResource> icon(new FileResource);
    icon->Create(CString(u"/nowhere/favicon.ico"), false, nullptr);
    document.SetFavIcon(ResourceOutputPair(Kernel::CPtr<VorelGDI::DocResource>(icon.get()), nullptr));
    WebResourceListItemFavIcon row(&document);
    Kernel::CPtr<VorelGDI::BitmapResource> picture =
        Embedded(document, PngBytes(4, 4, 9), QStringLiteral("icon.png"));
    const int steps = site.UndoCount();

    WebResourceUpdateVisitor fresh(&document);
    {
        CmdTransaction transaction(&document, CString(u"Modify Resource"));
        row.Replace(transaction, picture.get(), fresh);
    }
    EXPECT_TRUE(fresh.GetRows().empty());
    EXPECT_EQ(document.GetFavIcon()->GetResource().get(), icon.get());

    Kernel::CPtr<FileResource> other(new FileResource);
    other->Create(CString(u"/nowhere/other.ico"), false, nullptr);
    {
        CmdTransaction transaction(&document, CString(u"Modify Resource"));
        row.Replace(transaction, other.get(), fresh);
    }
    EXPECT_EQ(document.GetFavIcon()->GetResource().get(), other.get());
    ASSERT_EQ(fresh.GetRows().size(), 1u);
    EXPECT_TRUE(fresh.GetRows().front()->IsSameAs(&row));
    EXPECT_GT(site.UndoCount(), steps);
}

// A sound or video object's media file is listed as "Sound" or "Video";
// replacing it keeps the row's kind, so the fresh row is the same use.
TEST(WebResourceVisitorTest, SoundAndVideoObjectsListTheirMediaFiles)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    const auto file = [](const char16_t* path) {
        Kernel::CPtr<FileResource> resource(new FileResource);
        resource->Create(CString(path), false, nullptr);
        return resource;
    };
    Kernel::CPtr<FileResource> tune = file(u"/nowhere/tune.mp3");
    Kernel::CPtr<FileResource> clip = file(u"/nowhere/clip.mp4");
    auto* sound = new SoundObject;
    sound->SetSize(CSize(10000, 10000));
    MediaObjectLink::LinkToFile(*sound, tune.get());
    document.GetSpread(0)->GetNextLayer()->AddObject(sound, true);
    auto* video = new VideoObject;
    video->SetSize(CSize(10000, 10000));
    MediaObjectLink::LinkToFile(*video, clip.get());
    document.GetSpread(1)->GetNextLayer()->AddObject(video, true);

    WebResourceUpdateVisitor visitor(&document);
    visitor.CollectAll();
    const WebResourceListItem* soundRow = nullptr;
    const WebResourceListItem* videoRow = nullptr;
    for (const auto& row : visitor.GetRows()) {
        if (row->GetResource() == tune.get())
            soundRow = row.get();
        if (row->GetResource() == clip.get())
            videoRow = row.get();
    }
    ASSERT_TRUE(soundRow);
    ASSERT_TRUE(videoRow);
    EXPECT_STREQ(soundRow->GetRuntimeClass()->m_lpszClassName, "WebResourceListItemSound");
    EXPECT_STREQ(videoRow->GetRuntimeClass()->m_lpszClassName, "WebResourceListItemVideo");
    CString usage;
    soundRow->GetUsage(usage);
    EXPECT_EQ(usage.ToQString(), u"Sound");
    videoRow->GetUsage(usage);
    EXPECT_EQ(usage.ToQString(), u"Video");

    Kernel::CPtr<FileResource> other = file(u"/nowhere/other.mp3");
    WebResourceListItemSound row(&document, sound);
    WebResourceUpdateVisitor fresh(&document);
    {
        CmdTransaction transaction(&document, CString(u"Modify Resource"));
        row.Replace(transaction, other.get(), fresh);
    }
    ASSERT_EQ(fresh.GetRows().size(), 1u);
    EXPECT_TRUE(fresh.GetRows().front()->IsSameAs(&row));
    EXPECT_EQ(fresh.GetRows().front()->GetResource(), other.get());
    document.GetCmdStack()->Undo();
    EXPECT_EQ(row.GetResource(), tune.get());
}

// A marquee's message linking to a file is a use of its own; a message
// linking elsewhere is none. Replacing it is one step on that message.
TEST(WebResourceVisitorTest, AMarqueeMessagesFileLinkIsAUse)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Kernel::CPtr<FileResource> sheet(new FileResource);
    sheet->Create(CString(u"/nowhere/sheet.pdf"), false, nullptr);
    auto* marquee = new AnimatedMarqueeObject;
    for (const char16_t* text : {u"away", u"news"}) {
        auto* line = new AnimatedMarqueeParam;
        line->SetText(CString(text));
        marquee->AddMessage(line);
    }
    marquee->GetMessage(0)->GetHyperlink()->SetURL(CString(u"https://example.org/"));
    marquee->GetMessage(1)->GetHyperlink()->SetFile(sheet.get(), CString());
    marquee->SetSize(CSize(20000, 3000));
    document.GetSpread(0)->GetNextLayer()->AddObject(marquee, true);

    WebResourceUpdateVisitor visitor(&document);
    visitor.CollectAll();
    std::vector<const WebResourceListItemAnimMarqueeHyperlinkedFile*> rows;
    for (const auto& row : visitor.GetRows())
        if (auto* line = dynamic_cast<const WebResourceListItemAnimMarqueeHyperlinkedFile*>(row.get()))
            rows.push_back(line);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->GetIndex(), 1);
    EXPECT_EQ(rows[0]->GetResource(), sheet.get());
    EXPECT_TRUE(rows[0]->IsOnSpread(document.GetSpread(0)));

    Kernel::CPtr<FileResource> other(new FileResource);
    other->Create(CString(u"/nowhere/other.pdf"), false, nullptr);
    WebResourceListItemAnimMarqueeHyperlinkedFile row(&document, marquee, 1);
    const int steps = site.UndoCount();
    WebResourceUpdateVisitor fresh(&document);
    {
        CmdTransaction transaction(&document, CString(u"Modify Resource"));
        row.Replace(transaction, other.get(), fresh);
    }
    EXPECT_EQ(site.UndoCount(), steps + 1);
    EXPECT_EQ(marquee->GetIndexedHyperlink(1)->GetLinkFile(), other.get());
    EXPECT_EQ(marquee->GetIndexedHyperlink(0)->GetURL().ToQString(), u"https://example.org/");
    ASSERT_EQ(fresh.GetRows().size(), 1u);
    EXPECT_TRUE(fresh.GetRows().front()->IsSameAs(&row));
    document.GetCmdStack()->Undo();
    EXPECT_EQ(marquee->GetIndexedHyperlink(1)->GetLinkFile(), sheet.get());
}

// A form submitting to a script file lists the script; its redirect link
// is no use of a resource. Replacing the script keeps the form's other
// settings and is one step.
TEST(WebResourceVisitorTest, AFormsScriptIsAUseAndItsRedirectIsNone)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    const auto file = [](const char16_t* path) {
        Kernel::CPtr<FileResource> resource(new FileResource);
        resource->Create(CString(path), false, nullptr);
        return resource;
    };
    Kernel::CPtr<FileResource> script = file(u"/nowhere/order.php");
    auto* form = new WebFormObject;
    form->SetSize(CSize(20000, 20000));
    form->SetSubmitType(WebFormSubmitType::ScriptFile);
    form->SetScriptResource(Kernel::CPtr<VorelGDI::DocResource>(script.get()));
    Kernel::CPtr<FileResource> thanksFile = file(u"/nowhere/thanks.pdf");
    auto* thanks = new Hyperlink;
    thanks->SetFile(thanksFile.get(), CString());
    form->SetRedirectLink(thanks, true);
    document.GetSpread(0)->GetNextLayer()->AddObject(form, true);
    auto* mailed = new WebFormObject;
    mailed->SetSize(CSize(20000, 20000));
    mailed->SetSubmitType(WebFormSubmitType::Email);
    mailed->SetScriptResource(Kernel::CPtr<VorelGDI::DocResource>(file(u"/nowhere/unused.pl").get()));
    document.GetSpread(0)->GetNextLayer()->AddObject(mailed, true);

    WebResourceUpdateVisitor visitor(&document);
    visitor.CollectAll();
    std::vector<QString> kinds;
    for (const auto& row : visitor.GetRows())
        kinds.push_back(QString::fromLatin1(row->GetRuntimeClass()->m_lpszClassName));
    EXPECT_EQ(kinds, std::vector<QString>{QStringLiteral("WebResourceListItemFormScript")});
    CString usage;
    visitor.GetRows().front()->GetUsage(usage);
    EXPECT_EQ(usage.ToQString(), QStringLiteral("Script for ") + form->GetDescription().ToQString());

    Kernel::CPtr<FileResource> other = file(u"/nowhere/checkout.php");
    WebResourceListItemFormScript row(&document, form);
    const int steps = site.UndoCount();
    WebResourceUpdateVisitor fresh(&document);
    {
        CmdTransaction transaction(&document, CString(u"Modify Resource"));
        row.Replace(transaction, other.get(), fresh);
    }
    EXPECT_EQ(site.UndoCount(), steps + 1);
    EXPECT_EQ(form->GetScriptResource(), other.get());
    EXPECT_EQ(form->GetSubmitType(), WebFormSubmitType::ScriptFile);
    ASSERT_TRUE(form->GetRedirectLink());
    EXPECT_EQ(form->GetRedirectLink()->GetLinkFile(), thanksFile.get());
    ASSERT_EQ(fresh.GetRows().size(), 1u);
    EXPECT_TRUE(fresh.GetRows().front()->IsSameAs(&row));
    document.GetCmdStack()->Undo();
    EXPECT_EQ(form->GetScriptResource(), script.get());
}

// The site's feeds use the files their channels and articles link to: a
// row for each file link, after the scheme's background and before the
// site's icon; a link to a page is no use. Replacing an episode's file is
// one undoable step that keeps its size and type, and gives the same use.
TEST(WebResourceVisitorTest, FeedFileLinksAreUsesAndAnEpisodeIsReplacedAsOneStep)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    const auto file = [](const char16_t* path) {
        Kernel::CPtr<FileResource> resource(new FileResource);
        resource->Create(CString(path), false, nullptr);
        return resource;
    };
    auto* feed = new RSSFeed;
    RSSChannel* channel = feed->GetChannel(0);
    channel->SetTitle(CString(u"News"));
    Hyperlink link;
    link.SetFile(file(u"/nowhere/about.pdf").get(), CString());
    channel->SetSiteLink(&link);
    link.SetFile(file(u"/nowhere/cover.png").get(), CString());
    channel->SetImage(&link);
    auto* item = new RSSItem;
    item->SetTitle(CString(u"Pilot"));
    Hyperlink page;
    page.SetSitePage(0);
    item->SetItemLink(&page);
    link.SetFile(file(u"/nowhere/pilot.mp3").get(), CString());
    item->SetEnclosure(&link);
    item->SetEnclosureFileSize(1234);
    item->SetEnclosureMimeType(CString(u"audio/mpeg"));
    channel->AddItem(item);
    document.GetRSSFeeds()->AddFeed(feed);
    Kernel::CPtr<FileResource> icon = file(u"/nowhere/favicon.ico");
    document.SetFavIcon(ResourceOutputPair(Kernel::CPtr<VorelGDI::DocResource>(icon.get()), nullptr));

    EXPECT_EQ(Describe(document), (std::vector<QString>{
                                      u"WebResourceListItemRSSChannelLink: RSS Channel News Site Link"_qs,
                                      u"WebResourceListItemRSSChannelImage: RSS Channel News Image"_qs,
                                      u"WebResourceListItemRSSItemEnclosure: PodCast Episode Pilot"_qs,
                                      u"WebResourceListItemFavIcon: Site Favourites Icon"_qs,
                                  }));

    WebResourceUpdateVisitor walk(&document);
    walk.CollectRSSFeeds();
    ASSERT_EQ(walk.GetRows().size(), 3u);
    WebResourceListItem& row = *walk.GetRows()[2];
    Kernel::CPtr<FileResource> other = file(u"/nowhere/second.mp3");
    const int steps = site.UndoCount();
    WebResourceUpdateVisitor fresh(&document);
    {
        CmdTransaction transaction(&document, CString(u"Modify Resource"));
        row.Replace(transaction, other.get(), fresh);
    }
    EXPECT_EQ(site.UndoCount(), steps + 1);
    EXPECT_EQ(item->GetEnclosure()->GetLinkFile(), other.get());
    EXPECT_EQ(item->GetEnclosureFileSize(), 1234u);
    EXPECT_EQ(item->GetEnclosureMimeType(), CString(u"audio/mpeg"));
    ASSERT_EQ(fresh.GetRows().size(), 1u);
    EXPECT_TRUE(fresh.GetRows().front()->IsSameAs(&row));
    document.GetCmdStack()->Undo();
    EXPECT_EQ(item->GetEnclosure()->GetLinkFile()->GetFileName(), CString(u"/nowhere/pilot.mp3"));
}
