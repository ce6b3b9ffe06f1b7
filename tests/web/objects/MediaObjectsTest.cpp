// Videos and hosted videos: their stored forms, copies, pictures, player
// addresses and previews.

#include <gtest/gtest.h>

#include <functional>

#include <QImage>

#include <memory>
#include <string>

#include "model/Hyperlink.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceHelpers.h"
#include "model/webinfo/HtmlPlaceholders.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/mfc/CArchive.h"
#include "settings/AppAttributesMgr.h"
#include "support/RoundTrip.h"
#include "web/objects/HostedPreviews.h"
#include "web/objects/VideoObject.h"
#include "web/objects/YoutubeObject.h"

namespace {

// Converts through QString to UTF-8, so expectations can be written as plain literals and gtest
// prints readable text when one fails.
std::string Utf8(const CString& text)
{
    return text.ToQString().toStdString();
}

// A Flash movie with every setting away from its default.
std::unique_ptr<VideoObject> FlashMovie()
{
    auto video = std::make_unique<VideoObject>();
    video->SetIsShockwaveFile(true);
    video->SetIsLoop(true);
    video->SetDisplayType(MediaInlineStartOnLoad);
    video->SetIsVideoUrl(true);
    video->SetVideoUrl(CString(u"http://example.com/clip.swf"));
    video->SetIsTransparentBackground(true);
    video->SetAllowFullScreen(true);
    // Live connect is on in a fresh object, so false is the value that shows whether it was really
    // stored.
    video->SetIsLiveConnect(false);
    video->SetShockScaleMode(VideoObject::ScaleExactFit);
    video->SetShockQuality(VideoObject::QualityBest);
    video->SetShockAlignment(VideoObject::AlignBottomRight);
    // A fresh object reads 8, so 10 cannot come from a default.
    video->SetMinFlashVer(10);
    video->SetNoParamTranslation(true);
    // At 750 units to a 96 dpi pixel this is 550 by 400 pixels.
    video->SetDefaultSize(CSize(412500, 300000));
    // The single parameter tells the two stored forms apart: the property form brings it back, the
    // archive reads back with none.
    video->AddParam(new VideoParamPair(CString(u"movie"), CString(u"intro")));
    return video;
}

// Compares what both stored forms bring back. The address, its flag and the parameters are left
// out because the archive does not return them; full screen and the Flash version are checked by
// the property test itself. EXPECT rather than ASSERT lets one run report several differing
// settings.
void ExpectSameFlashSettings(const VideoObject& read, const VideoObject& written)
{
    EXPECT_EQ(read.GetIsShockwaveFile(), written.GetIsShockwaveFile());
    EXPECT_EQ(read.GetIsLoop(), written.GetIsLoop());
    EXPECT_EQ(read.GetDisplayType(), written.GetDisplayType());
    EXPECT_EQ(read.GetIsTransparentBackground(), written.GetIsTransparentBackground());
    EXPECT_EQ(read.GetIsLiveConnect(), written.GetIsLiveConnect());
    EXPECT_EQ(read.GetShockScaleMode(), written.GetShockScaleMode());
    EXPECT_EQ(read.GetShockQuality(), written.GetShockQuality());
    EXPECT_EQ(read.GetShockAlignment(), written.GetShockAlignment());
    EXPECT_EQ(read.GetNoParamTranslation(), written.GetNoParamTranslation());
    EXPECT_EQ(read.GetStoredDefaultSize(), written.GetStoredDefaultSize());
}

} // namespace

TEST(VideoStoredForms, ThePropertyFormKeepsEverySettingInFullAndWithDefaultsLeftOut)
{
    // With false, settings equal to their default are not written, so the reader has to supply
    // them; with true they are written out. Both passes must end in the same object.
    for (bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll);
        std::unique_ptr<VideoObject> movie = FlashMovie();
        std::unique_ptr<VideoObject> read = PropertyRoundTrip<VideoObject>(*movie, writesAll);
        // The checks below dereference the result, so a failed read has to end the test here.
        ASSERT_TRUE(read);
        ExpectSameFlashSettings(*read, *movie);
        EXPECT_EQ(read->GetIsVideoUrl(), true);
        EXPECT_EQ(read->GetVideoUrl(), movie->GetVideoUrl());
        EXPECT_TRUE(read->GetAllowFullScreen());
        EXPECT_EQ(read->GetMinFlashVer(), 10);
        ASSERT_EQ(read->GetParamCount(), 1);
        EXPECT_EQ(Utf8(read->GetParam(0)->GetValue()), "intro");
        // The movie was given no picture, so the icon falls back to the Flash placeholder.
        // Comparing pointers shows that it is the shared bitmap and not an equal one made for this
        // object.
        EXPECT_EQ(read->GetIconResource(), GetSwfPlaceholderBitmap().get()) << "a movie without a picture";

        // An untouched object tests the other direction: live connect true, quality high and
        // version 8 are not zero values, so a reader that merely cleared what it did not find
        // would fail here.
        VideoObject plain;
        std::unique_ptr<VideoObject> defaults = PropertyRoundTrip<VideoObject>(plain, writesAll);
        ASSERT_TRUE(defaults);
        EXPECT_TRUE(defaults->GetIsLiveConnect());
        EXPECT_EQ(defaults->GetShockQuality(), VideoObject::QualityHigh);
        EXPECT_EQ(defaults->GetMinFlashVer(), 8);
        EXPECT_EQ(defaults->GetStoredDefaultSize(), CSize(0, 0));
        EXPECT_EQ(defaults->GetIconResource(), GetVideoPlaceholderBitmap(MediaIcon1).get());
    }
}

TEST(VideoStoredForms, TheArchiveKeepsTheSizeAndFlashSettingsButNoParameters)
{
    std::unique_ptr<VideoObject> movie = FlashMovie();
    // The target starts with default settings, so each one that matches the movie afterwards must
    // have come out of the archive.
    VideoObject read;
    ArchiveRoundTrip([&](CArchive& ar) { movie->Serialize(ar); }, [&](CArchive& ar) { read.Serialize(ar); });
    ExpectSameFlashSettings(read, *movie);
    EXPECT_EQ(read.GetParamCount(), 0) << "parameters travel in the property form";
    EXPECT_FALSE(read.GetIsVideoUrl()) << "the address travels in the property form";
}

TEST(VideoStoredForms, AnOlderSchemaReadsItsFieldsAndDefaultsTheRest)
{
    // The fields are cumulative, so the row for schema 7 also passes through the blocks added by 5
    // and 6. Each row lists what should be read; what its schema lacks is expected at the default,
    // such as no loop and a size of 0 by 0 for schema 2.
    const struct
    {
        int schema;
        bool loop;
        CSize size;
        bool transparent;
    } rows[] = {
        {2, false, CSize(0, 0), false},
        {3, true, CSize(0, 0), false},
        {4, true, CSize(7500, 7500), false},
        {7, true, CSize(7500, 7500), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.schema);
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            VideoObject drawable;
            int schema = row.schema;
            VCFF::SerializeSchema(ar, schema);
            // The qualified call writes the base class part alone. A plain Serialize would go to
            // the video's own version and write the present layout instead of the old one.
            drawable.DrawObject::Serialize(ar);
            int type = MediaIcon2;
            VCFF::SerializeAsWord(ar, type);
            ar.WriteObject(nullptr);
            bool on = true;
            // From here each block appears only from its schema onwards. The archive holds values
            // without names, so the order and width of these writes must match what the reader
            // expects for that number.
            if (row.schema >= 3) {
                VCFF::Serialize(ar, on);
                VCFF::Serialize(ar, on);
            }
            if (row.schema >= 4) {
                // Ten pixels square at 750 units to a pixel.
                SIZE size{7500, 7500};
                VCFF::Serialize(ar, size);
            }
            if (row.schema >= 5) {
                // Schema 5 stored the parameters and then a list of companion files. The empty
                // list still has to be written, since the reader goes through it before it reaches
                // the flags of schemas 6 and 7.
                OwnedObjectArray<VideoParamPair> params;
                params.Append(new VideoParamPair(CString(u"a"), CString(u"1")));
                params.Serialize(ar);
                FileResourceList none;
                none.Serialize(ar);
            }
            if (row.schema >= 6)
                VCFF::Serialize(ar, on);
            if (row.schema >= 7)
                VCFF::Serialize(ar, on);
        });
        VideoObject read;
        EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
        EXPECT_EQ(read.GetDisplayType(), MediaIcon2);
        EXPECT_EQ(read.GetIsLoop(), row.loop);
        EXPECT_EQ(read.GetStoredDefaultSize(), row.size);
        EXPECT_EQ(read.GetIsTransparentBackground(), row.transparent);
        // Schemas 2, 3 and 4 give 0 and schema 7 gives 1, although an archive written today
        // carries no parameters.
        EXPECT_EQ(read.GetParamCount(), row.schema >= 5 ? 1 : 0) << "old files carried their parameters";
        EXPECT_TRUE(read.GetIsLiveConnect()) << "schema 8 alone has it";
        EXPECT_EQ(read.GetShockQuality(), VideoObject::QualityHigh);
    }
}

TEST(VideoStoredForms, APlaceholderWordInAParameterSurvivesBothForms)
{
    // The word is looked up through the token table instead of being spelled out, so the test
    // follows whatever text the resource holds.
    const CString word = LoadResString(GetHtmlPlaceholderTokens()[0].wordId);
    VideoParamPair param(CString(u"title"), word);
    std::unique_ptr<VideoParamPair> viaProperties = PropertyRoundTrip<VideoParamPair>(param, false);
    ASSERT_TRUE(viaProperties);
    EXPECT_EQ(viaProperties->GetValue(), word);
    VideoParamPair viaArchive;
    ArchiveRoundTrip([&](CArchive& ar) { param.Serialize(ar); }, [&](CArchive& ar) { viaArchive.Serialize(ar); });
    EXPECT_EQ(viaArchive.GetValue(), word);
    // The oldest files held the word itself.
    const QByteArray old = ArchiveBytes([&](CArchive& ar) {
        // Schema 0 is the name followed by the value, both as plain strings. Reading it must hand
        // the word back unchanged, just as the newer forms do.
        int schema = 0;
        VCFF::SerializeSchema(ar, schema);
        CString name(u"title"), value = word;
        VCFF::Serialize(ar, name);
        VCFF::Serialize(ar, value);
    });
    VideoParamPair fromOld;
    EXPECT_EQ(ArchiveLoad(old, [&](CArchive& ar) { fromOld.Serialize(ar); }), 0);
    EXPECT_EQ(fromOld.GetValue(), word);
}

TEST(Video, ACopyHasItsOwnParametersAndTheSameCompanionFiles)
{
    std::unique_ptr<VideoObject> movie = FlashMovie();
    // The test keeps its own reference, so the file can be compared by pointer after the list and
    // the copy have taken theirs.
    Kernel::CPtr<FileResource> companion(new FileResource);
    movie->GetVideoResources().Add(companion);
    // Clone returns a raw base pointer that the caller must delete; the cast below then checks
    // that the copy is still a video.
    std::unique_ptr<DrawObject> cloned(movie->Clone());
    auto* copy = dynamic_cast<VideoObject*>(cloned.get());
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->GetParamCount(), 1);
    // Different pointers mean that the pair was duplicated, so editing a parameter of the copy
    // leaves the original alone. The companion file below is the opposite case, one object shared
    // by both.
    EXPECT_NE(copy->GetParam(0), movie->GetParam(0));
    ASSERT_EQ(copy->GetVideoResources().GetSize(), 1);
    EXPECT_EQ(copy->GetVideoResources()[0].get(), companion.get());
    EXPECT_EQ(copy->GetShockAlignment(), movie->GetShockAlignment());
    EXPECT_EQ(copy->GetMinFlashVer(), movie->GetMinFlashVer());
    EXPECT_EQ(copy->GetStoredDefaultSize(), CSize(0, 0)) << "the copy's size is its transform's";
}

TEST(Video, RemovingCompanionFilesClampsTheFirstAndIgnoresALastPastTheEnd)
{
    // Both ends count, and the files are 0 to 2. So 1..2 leaves one; -4..0 becomes 0..0 and leaves
    // two; 0..3 ends past the last file and removes nothing; 0..2 empties the list.
    const struct
    {
        int first, last;
        int left;
    } rows[] = {{1, 2, 1}, {-4, 0, 2}, {0, 3, 3}, {0, 2, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.first << ".." << row.last);
        VideoObject video;
        for (int i = 0; i < 3; ++i)
            video.GetVideoResources().Add(Kernel::CPtr<FileResource>(new FileResource));
        video.RemoveVideoResources(row.first, row.last);
        EXPECT_EQ(video.GetVideoResources().GetSize(), row.left);
    }
}

TEST(Video, TheDescriptionNamesTheFileAndTheKind)
{
    Kernel::CPtr<FileResource> file(new FileResource);
    // The folder is there to be dropped: the description shows the name alone.
    file->SetFileName(CString(u"/films/holiday.avi"));
    VideoObject video(file.get(), nullptr);
    EXPECT_EQ(Utf8(video.GetDescription()), "holiday.avi - Video");
    // The file is still an .avi, so the kind in the description follows this flag and not the
    // extension. The export prefix stays the video one.
    video.SetIsShockwaveFile(true);
    EXPECT_EQ(Utf8(video.GetDescription()), "holiday.avi - Flash File");
    EXPECT_EQ(Utf8(LoadResString(video.GetExportPrefixId())), "vid_");
    video.SetDisplayType(MediaInline);
    EXPECT_FALSE(video.SuitsFixedGraphic() || video.CapabilityC()) << "an inline player is no group graphic";
    Kernel::CPtr<VorelGDI::BitmapResource> picture(new VorelGDI::BitmapResource);
    // Returning the same object means that the picture was replaced in place, with no new object
    // for the caller to insert.
    EXPECT_EQ(video.ReplaceResource(picture.get()), &video);
    EXPECT_EQ(video.GetIconResource(), picture.get());
}

TEST(Youtube, ThePlayerParametersFollowTheOptionsInOrder)
{
    // Options left at their default add nothing, except that full screen is allowed by default and
    // writes fs=1. Showinfo and rel appear only when switched off, as 0, and a border brings both
    // colours with it. The exact strings also fix the order, for instance autoplay before loop
    // before hd.
    const struct
    {
        // A plain function pointer is enough because the setters capture nothing.
        void (*set)(YoutubeObject&);
        const char* parameters;
    } rows[] = {
        {[](YoutubeObject&) {}, "oGKQZY-uHMI&fs=1"},
        {[](YoutubeObject& v) { v.SetShowInfo(false), v.SetIncludeRelated(false); },
         "oGKQZY-uHMI&showinfo=0&rel=0&fs=1"},
        {[](YoutubeObject& v) { v.SetAutoPlay(true), v.SetLoop(true), v.SetAllowFullscreen(false), v.SetPlayInHd(true); },
         "oGKQZY-uHMI&autoplay=1&loop=1&hd=1"},
        {[](YoutubeObject& v) { v.SetBorder(true); }, "oGKQZY-uHMI&fs=1&border=1&color1=0x234900&color2=0x4e9e00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.parameters);
        YoutubeObject video;
        video.SetYoutubeId(CString(u"oGKQZY-uHMI"));
        row.set(video);
        EXPECT_EQ(Utf8(video.GetPlayerParameters()), row.parameters);
    }
}

TEST(Youtube, TheIdStaysOneSegmentOfThePlayersAddress)
{
    YoutubeObject video;
    video.SetYoutubeId(CString(u"a/../b?x=1&y\"<"));
    const std::string url = Utf8(video.GetPlayerUrl());
    // Slashes, the question mark, the equals sign, the ampersand, the quote and the angle bracket
    // are percent-encoded; the dots may stay, since without slashes around them they are no path
    // step. The &fs=1 is appended after the encoding and keeps its ampersand.
    EXPECT_EQ(url, "http://" + Utf8(YoutubeObject::GetServiceHost()) + "/v/a%2F..%2Fb%3Fx%3D1%26y%22%3C&fs=1");
}

TEST(Youtube, StoredFormsKeepTheOptionsInPropertiesAndOnlyTheIdInTheArchive)
{
    YoutubeObject video;
    video.SetYoutubeId(CString(u"abc_123"));
    video.SetAutoPlay(true);
    video.SetShowInfo(false);
    video.SetBorder(true);
    // The second colour is left at its default on purpose, so the pass that omits defaults has to
    // fill it in again.
    video.SetColour1(0x123456);
    for (bool writesAll : {false, true}) {
        std::unique_ptr<YoutubeObject> read = PropertyRoundTrip<YoutubeObject>(video, writesAll);
        ASSERT_TRUE(read);
        // One string covers the id, autoplay, showinfo, the border and both colours.
        EXPECT_EQ(read->GetPlayerParameters(), video.GetPlayerParameters());
        EXPECT_EQ(read->GetColour2(), YoutubeObject::kDefaultColour2);
    }
    YoutubeObject archived;
    ArchiveRoundTrip([&](CArchive& ar) { video.Serialize(ar); }, [&](CArchive& ar) { archived.Serialize(ar); });
    // The options set above are gone and the defaults apply, which leaves the id and fs=1.
    EXPECT_EQ(Utf8(archived.GetPlayerParameters()), "abc_123&fs=1");
    EXPECT_EQ(Utf8(video.GetDescription()), "YouTube Video abc_123");
}

namespace {
// Stands in for the browser for as long as it lives. The installed callback captures this object's
// address, so it must not be copied or moved. The renderer and the preview setting are global,
// which is why the destructor puts both back for the tests that follow.
struct PreviewRenderer
{
    int calls = 0;
    // When set, the picture stays one colour throughout.
    bool blank = false;
    QString address;
    // Run while the page renders, as what the render's own loop runs.
    std::function<void()> whileRendering;
    PreviewRenderer()
    {
        HostedPreviews::InstallRenderer([this](const QString& page, int width, int height, bool, bool&) {
            // Counted before the hook runs, so a render started from inside another one is counted
            // as well.
            ++calls;
            if (whileRendering)
                whileRendering();
            address = page;
            QImage image(width, height, QImage::Format_ARGB32);
            image.fill(Qt::white);
            // A single red pixel on white is enough for the picture to count as more than the bare
            // background.
            if (!blank)
                image.setPixel(width / 2, height / 2, qRgb(200, 0, 0));
            Kernel::CPtr<VorelGDI::BitmapResource> picture(new VorelGDI::BitmapResource);
            picture->Attach(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image)), true);
            return picture;
        });
    }
    ~PreviewRenderer()
    {
        // Drops the callback before the object it points to is gone.
        HostedPreviews::InstallRenderer({});
        GetAppAttributes()->Set(CString(u"Hosted Object Previews"), true);
    }
};
} // namespace

TEST(Youtube, OnePassMakesThePreviewAndACopyHasNone)
{
    PreviewRenderer renderer;
    YoutubeObject video;
    video.SetYoutubeId(CString(u"abc"));
    // 425 by 355 pixels at 750 units to a pixel.
    video.FitToRect(CRect(0, 0, 318750, 266250), false);
    EXPECT_FALSE(video.GetPreview()) << "a new object shows the placeholder";
    video.UpdatePreview(0, true);
    ASSERT_TRUE(video.GetPreview());
    EXPECT_TRUE(video.DrawsPreview());
    EXPECT_TRUE(renderer.address.startsWith(u"file://"));
    video.UpdatePreview(0, true);
    EXPECT_EQ(renderer.calls, 1) << "a second pass builds nothing";
    YoutubeObject copy(video);
    EXPECT_FALSE(copy.GetPreview());
    EXPECT_EQ(copy.GetPlayerParameters(), video.GetPlayerParameters());

    GetAppAttributes()->Set(CString(u"Hosted Object Previews"), false);
    // The copy has no preview yet and would render one, so an unchanged count shows that the
    // setting stopped it.
    copy.UpdatePreview(0, true);
    EXPECT_EQ(renderer.calls, 1) << "previews off: no page is written";
}

// Work that the render's loop runs may ask the video for its preview again
// (the idle preview step does): the page renders once, not inside itself.
TEST(Youtube, APreviewAskedForWhileItRendersIsNotRenderedInsideIt)
{
    PreviewRenderer renderer;
    YoutubeObject video;
    video.SetYoutubeId(CString(u"abc"));
    video.FitToRect(CRect(0, 0, 318750, 266250), false);
    int depth = 0;
    // The limit keeps a failure finite: if renders did nest, the hook would ask again four times
    // and stop at the fifth call, giving a count of 5 instead of a stack overflow.
    renderer.whileRendering = [&] {
        if (++depth < 5)
            video.UpdatePreview(0, true);
    };
    video.UpdatePreview(0, true);
    EXPECT_EQ(renderer.calls, 1);
    // Turning the inner request away must not cost the outer render its picture.
    EXPECT_TRUE(video.GetPreview());
}

TEST(Youtube, APreviewOfTheBareBackgroundLeavesThePlaceholder)
{
    PreviewRenderer renderer;
    renderer.blank = true;
    YoutubeObject video;
    video.FitToRect(CRect(0, 0, 318750, 266250), false);
    video.UpdatePreview(0, true);
    // The picture is kept even though it is not drawn; having a preview and drawing it are
    // separate answers.
    EXPECT_TRUE(video.GetPreview());
    EXPECT_FALSE(video.DrawsPreview()) << "a browser without the player drew only the page";
}

TEST(Youtube, ThePreviewPageEscapesThePlayersAddress)
{
    YoutubeObject video;
    // The id tries to close the attribute it is written into and to open an element of its own.
    video.SetYoutubeId(CString(u"\"><script>alert(1)</script>"));
    const QByteArray page = video.WritePreviewPage(425, 355);
    EXPECT_FALSE(page.contains("<script>"));
    EXPECT_TRUE(page.contains("width=\"425\" height=\"355\""));
    EXPECT_TRUE(page.contains("window.external.PreviewComplete()"));
}
