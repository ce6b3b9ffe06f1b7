/*
 * Checks how a site's picture options are stored, and how they are combined with a single
 * picture's export settings into the format, file name, folder, transparency, compression and
 * filter to use. The storage tests cover the property form, the archive form and hand-written
 * older content. The resolving tests hand PictureOptions::Resolve a small document that supplies
 * the site's options and, where wanted, a WebExportInfo for the object. In general the object's
 * own setting is taken first and the site's fills in where the object has none.
 */
#include <gtest/gtest.h>

#include "model/IDornelDoc.h"
#include "model/NeighbourTestSupport.h"
#include "model/webinfo/PictureOptions.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPictureOptions.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/CVariant.h"

using namespace NeighbourTest;

namespace {

// A document that holds nothing but its picture options.
class PictureDocument : public IDornelDoc
{
public:
    void UpdateAllViews(CView*, LONG, CObject*) override {}
    void RepairWebDirectories(DrawObject*) override {}
    WebPictureOptions* GetWebPictureOptions() const override { return &m_Options; }

    // Mutable because the const getter above returns a pointer through which the options can be
    // changed. It is public so that a test can set the site's values directly before it resolves a
    // picture.
    mutable WebPictureOptions m_Options;
};

void Fill(WebPictureOptions& options)
{
    options.SetTransparentColour(0x102030);
    options.SetExportFormat(WebPictureOptions::kGifFormat);
    options.SetJpegCompression(40);
    options.SetExportTransparentPNGs(false);
    options.SetUseTransparentPNGHack(false);
    options.SetArchiveOnlyFlag(0, false);
    options.SetArchiveOnlyFlag(3, true);
    // A new record has filter 6 and the similar-size choice switched on. With 1 and false, a
    // stored form that fails to carry them is noticed.
    options.SetResampleFilterType(1);
    options.SetDontResampleIfSimilarSize(false);
    options.SetUseOriginalNames(true);
}

TEST(WebPictureOptionsTest, BothStoredFormsKeepWhatTheyCarry)
{
    WebPictureOptions source;
    Fill(source);
    for (const bool writesAll : {false, true}) {
        const auto read = PropertyRoundTrip<WebPictureOptions>(source, writesAll);
        ASSERT_NE(read, nullptr);
        // The archive-only flags stay at a new record's values.
        read->SetArchiveOnlyFlag(0, false);
        // Set by hand to the values from Fill, so that the flags, which the property form does not
        // carry, cannot spoil the comparison of the whole record below.
        read->SetArchiveOnlyFlag(3, true);
        EXPECT_EQ(read->GetExportFormat(), source.GetExportFormat());
        EXPECT_EQ(read->GetTransparentColour(), source.GetTransparentColour());
        EXPECT_EQ(read->GetJpegCompression(), source.GetJpegCompression());
        EXPECT_EQ(read->GetExportTransparentPNGs(), source.GetExportTransparentPNGs());
        EXPECT_EQ(read->GetUseTransparentPNGHack(), source.GetUseTransparentPNGHack());
        EXPECT_EQ(read->GetResampleFilterType(), source.GetResampleFilterType());
        EXPECT_EQ(read->GetUseOriginalNames(), source.GetUseOriginalNames());
        EXPECT_TRUE(read->IsEqual(source));
    }
    WebPictureOptions read;
    ArchiveRoundTrip([&](CArchive& ar) { source.Serialize(ar); }, [&](CArchive& ar) { read.Serialize(ar); });
    // The filter and the similar-size choice are not archived.
    EXPECT_EQ(read.GetResampleFilterType(), 6);
    EXPECT_TRUE(read.GetDontResampleIfSimilarSize());
    // Both are brought into line with the source by hand, so that IsEqual can then judge what the
    // archive does carry.
    read.SetResampleFilterType(1);
    read.SetDontResampleIfSimilarSize(false);
    EXPECT_TRUE(read.IsEqual(source));

    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { source.Serialize(ar); });
    // Cuts the record at each length from empty to one byte short. The target is reused, since
    // only the cause of the failure matters here, and EXPECT lets the loop go on to report each
    // length that fails.
    for (qsizetype length = 0; length < bytes.size(); ++length)
        EXPECT_NE(ArchiveLoadCause(bytes.left(length), [&](CArchive& ar) { read.Serialize(ar); }),
                  CArchiveException::none)
            << length;
}

// A new record differs from the property defaults in its compression and
// transparency, so those are written; older keys still read.
TEST(WebPictureOptionsTest, PropertyDefaultsAndOlderKeys)
{
    WebPictureOptions fresh;
    Pass pass;
    fresh.GetProperties(pass.Root());
    // A new record's compression is 5. That is not the property default, so the key is written
    // even though nothing was changed.
    EXPECT_EQ(Str(StringValue(pass.Root(), u"ExportJpeg100Compression")), "5");
    EXPECT_TRUE(HasValue(pass.Root(), u"ExportTransparentPNGs"));
    // Format and filter of a new record equal the property defaults, so this pass leaves their
    // keys out.
    EXPECT_FALSE(HasValue(pass.Root(), u"ExportFormat"));
    EXPECT_FALSE(HasValue(pass.Root(), u"ResampleFilterType2"));

    Pass old;
    // Both compression keys are present and the older one wins. Its scale runs to 255, so 128
    // becomes 128 * 100 / 255 = 50.2, read as 50, and the 77 under the newer key is not used.
    old.Root()->SetValue(u"ExportJpegCompression", CVariant(128));
    old.Root()->SetValue(u"ExportJpeg100Compression", CVariant(77));
    old.Root()->SetValue(u"ExportFormat", CVariant(u"not a guid"));
    old.Root()->SetValue(u"ResampleFilterType2", CVariant(u"Smoother"));
    WebPictureOptions read;
    // Set beforehand because the stored format is not a valid identifier: such a text must leave
    // the present format alone and not reset it.
    read.SetExportFormat(WebPictureOptions::kJpegFormat);
    read.SetProperties(old.Root());
    EXPECT_EQ(read.GetJpegCompression(), 50);
    EXPECT_EQ(read.GetExportFormat(), WebPictureOptions::kJpegFormat);
    // The filter is stored by name, and "Smoother" reads as number 1.
    EXPECT_EQ(read.GetResampleFilterType(), 1);
}

// Schemas below 2 kept the format as an image-type number.
TEST(WebPictureOptionsTest, AnOldArchiveNamesItsFormatByNumber)
{
    struct Case
    {
        int type;
        QUuid format;
    };
    // Type 9 has no matching format. It reads as a null identifier, and the load itself still
    // succeeds.
    for (const Case& c : {Case{1, WebPictureOptions::kGifFormat}, Case{2, WebPictureOptions::kJpegFormat},
                          Case{9, QUuid()}}) {
        // The bytes are built anew for each case, as the type number sits in the middle of the
        // record and the values after it must follow in their place.
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            int schema = 0;
            VCFF::SerializeSchema(ar, schema);
            DWORD colour = 0xFF;
            VCFF::Serialize(ar, colour);
            // No count is stored with these flags, so exactly as many must be written as the
            // reader expects.
            for (int i = 0; i < WebPictureOptions::kArchiveOnlyFlagCount; ++i) {
                bool flag = false;
                VCFF::Serialize(ar, flag);
            }
            int type = c.type;
            // The old scale ends at 255, which has to read as 100.
            int jpeg = 255;
            bool transparent = false;
            VCFF::SerializeAsDWord(ar, type);
            VCFF::SerializeAsDWord(ar, jpeg);
            VCFF::Serialize(ar, transparent);
        });
        WebPictureOptions read;
        EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
        EXPECT_EQ(read.GetExportFormat(), c.format) << c.type;
        EXPECT_EQ(read.GetJpegCompression(), 100);
        EXPECT_FALSE(read.GetArchiveOnlyFlag(0));
        // Schema 0 has no work-around flag: a new record's stays.
        EXPECT_TRUE(read.GetUseTransparentPNGHack());
    }
}

TEST(WebPictureOptionsTest, EachPictureResolvesItsFormatNameAndTransparency)
{
    const QUuid none;
    const QUuid gif = WebPictureOptions::kGifFormat;
    const QUuid jpeg = WebPictureOptions::kJpegFormat;
    const QUuid png = WebPictureOptions::kPngFormat;
    struct Case
    {
        // Besides labelling a failure, the name steers the case: one that contains "gone" gets a
        // saved folder that is not in the tree.
        const char* name;
        int option;  // -1: no export settings
        int picType;
        // The path of the picture's original file. Its extension and name count only where the
        // object has not chosen for itself.
        const char16_t* source;
        bool originalNames;
        bool forceGif;
        bool keepFormat;
        QUuid format;
        const char* fileName;
    };
    // The site's format here is a new record's PNG, so png in a row means that nothing more
    // specific applied. A format or file name chosen on the object beats forced GIF: "barn.jpeg"
    // gives JPEG although GIF is forced and the source is "x.png". Forced GIF in turn beats the
    // site. A PCD source is turned into JPEG whatever the case of its extension, unless the format
    // is to be kept. An original name survives for the GIF source, but for the BMP source it is
    // dropped and the site's PNG is used.
    const Case cases[] = {
        {"user format auto takes the site's", WebExportInfo::PictureUserFormat, WebExportInfo::PicAuto, u"", false,
         false, false, png, ""},
        {"user format jpeg", WebExportInfo::PictureUserFormat, WebExportInfo::PicJpg, u"a.png", true, true, false,
         jpeg, ""},
        {"upper-case PCD becomes JPEG", -1, 0, u"C:\\photos\\SCAN.PCD", false, false, false, jpeg, ""},
        {"keep format stays with the site", -1, 0, u"scan.pcd", false, false, true, png, ""},
        {"force GIF", -1, 0, u"scan.jpg", false, true, false, gif, ""},
        {"original GIF name kept", -1, 0, u"/pics/My Logo.GIF", true, false, false, gif, "mylogo.gif"},
        {"original BMP name not kept", -1, 0, u"/pics/logo.bmp", true, false, false, png, ""},
        {"user file names the format", WebExportInfo::PictureUserName, 0, u"x.png", true, true, false, jpeg,
         "barn.jpeg"},
        {"a user file in a folder that is gone", WebExportInfo::PictureUserName, 0, u"x.png", false, false, false,
         jpeg, "barn.jpeg"},
        {"no source", WebExportInfo::PictureDefault, 0, u"", false, false, false, png, ""},
    };
    WebSiteDirectory root(nullptr, CString());
    // Passing the root as parent links this folder into the tree, so that the saved path "images"
    // can be found from the root.
    WebSiteDirectory images(&root, CString(u"images"));
    PictureOptions::Site folders;
    folders.root = &root;
    // With these two switches "My Logo.GIF" loses its space and its capitals and becomes
    // "mylogo.gif".
    folders.naming.RemoveSpaces = true;
    folders.naming.LowerCase = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureDocument document;
        document.m_Options.SetUseOriginalNames(c.originalNames);
        WebExportInfo info;
        // An option of -1 has no meaning for the export settings, so 0 is stored instead. It does
        // not matter, because such a case passes a null pointer to Resolve.
        info.SetWebPictureOption(c.option < 0 ? 0 : c.option);
        info.SetWebPicType(c.picType);
        info.GetUserOutputFile().SetName(u"barn.jpeg");
        const bool gone = std::string(c.name).find("gone") != std::string::npos;
        info.GetUserOutputFile().SetSavedPath(gone ? u"old" : u"images");
        const PictureOptions options = PictureOptions::Resolve(&document, c.option < 0 ? nullptr : &info,
                                                               CString(c.source), c.forceGif, c.keepFormat, false,
                                                               &folders);
        EXPECT_EQ(options.format, c.format);
        EXPECT_EQ(Str(options.fileName), c.fileName);
        // A folder results only for a file named by the user whose folder exists, and it gains a
        // final slash. When the folder is gone the name "barn.jpeg" still holds, but the file goes
        // to the root, whose path is empty.
        EXPECT_EQ(Str(options.folderPath), c.option == WebExportInfo::PictureUserName && !gone ? "images/" : "");
    }
    (void)none;

    // A stored name that would leave its folder is not taken.
    PictureDocument document;
    WebExportInfo info;
    info.SetWebPictureOption(WebExportInfo::PictureUserName);
    info.GetUserOutputFile().SetName(u"../../evil.png");
    const PictureOptions refused = PictureOptions::Resolve(&document, &info, CString(u"/pics/Logo.png"), false,
                                                           false, false, &folders);
    // The name of the source takes over, put in lower case by the naming switches:
    // "/pics/Logo.png" gives "logo.png".
    EXPECT_EQ(Str(refused.fileName), "logo.png");

    // After folders changed, the stored path follows the tree.
    info.GetUserOutputFile().SetSavedPath(u"old");
    // The root has no folder "old", so the path is cleared and the file falls back to the root.
    // "images" does exist and is rewritten in its full form, with the final slash.
    info.FixOutputFolder(&root);
    EXPECT_TRUE(info.GetUserOutputFile().GetSavedPath().IsEmpty());
    info.GetUserOutputFile().SetSavedPath(u"images");
    info.FixOutputFolder(&root);
    EXPECT_EQ(Str(info.GetUserOutputFile().GetSavedPath()), "images/");
}

TEST(WebPictureOptionsTest, TransparencyWorkAroundCompressionAndFilterFollowTheObjectThenTheSite)
{
    struct Case
    {
        bool withInfo;
        int transparentPng;
        int hack;
        bool siteTransparent;
        bool siteHack;
        // When set, the picture must not be transparent, even if the object asks for it.
        bool noTransparency;
        bool transparent;
        bool workaround;
    };
    // The work-around is taken from the object as soon as the object decides its own transparency.
    // In the fourth row the transparency is "no" and the work-around is left at the site default,
    // yet the site's true is not used and the result is false. The third row shows that
    // suppressing transparency leaves a requested work-around in force.
    const Case cases[] = {
        {true, WebExportInfo::TriSiteDefault, WebExportInfo::TriSiteDefault, false, true, false, false, true},
        {true, WebExportInfo::TriYes, WebExportInfo::TriSiteDefault, false, false, false, true, false},
        {true, WebExportInfo::TriYes, WebExportInfo::TriYes, false, false, true, false, true},
        {true, WebExportInfo::TriNo, WebExportInfo::TriSiteDefault, true, true, false, false, false},
        // A work-around of "no" on an object that follows the site still takes the site's.
        {true, WebExportInfo::TriSiteDefault, WebExportInfo::TriNo, true, true, false, true, true},
        {false, 0, 0, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        PictureDocument document;
        document.m_Options.SetExportTransparentPNGs(c.siteTransparent);
        document.m_Options.SetUseTransparentPNGHack(c.siteHack);
        document.m_Options.SetJpegCompression(30);
        WebExportInfo info;
        info.SetExportTransparentPNG(c.transparentPng);
        info.SetUseTransparentPNGHack(c.hack);
        // The info is filled in for each case but only passed on when the case wants it; a null
        // pointer stands for an object without export settings.
        const PictureOptions options =
            PictureOptions::Resolve(&document, c.withInfo ? &info : nullptr, CString(), false, false, c.noTransparency);
        EXPECT_EQ(options.transparent, c.transparent) << c.transparentPng << c.hack;
        EXPECT_EQ(options.pngWorkaround, c.workaround) << c.transparentPng << c.hack;
        // The object has not switched on an override for either value, so the site's 30 and a new
        // record's filter 6 come through.
        EXPECT_EQ(options.jpegCompression, 30);
        EXPECT_EQ(options.resampleFilter, 6);
    }

    PictureDocument document;
    WebExportInfo info;
    // The object's own compression counts only together with this switch, so both are set.
    info.SetOverrideJpegCompression(true);
    info.SetOwnJpegCompression(80);
    // Filter 0 is a valid choice: it must be used as it is and not be taken for "none chosen",
    // which would give the site's 6.
    info.SetOverrideResampler(true, 0);
    const PictureOptions own = PictureOptions::Resolve(&document, &info, CString(), false, false, false);
    EXPECT_EQ(own.jpegCompression, 80);
    EXPECT_EQ(own.resampleFilter, 0);
    // Without export settings a tree falls back to TreeOptimise; with them the object's own type
    // is returned.
    EXPECT_EQ(WebExportInfo::EffectiveTreeOutputType(&document, nullptr), WebExportInfo::TreeOptimise);
    info.SetTreeOutputType(WebExportInfo::TreeSingleGraphic);
    EXPECT_EQ(WebExportInfo::EffectiveTreeOutputType(&document, &info), WebExportInfo::TreeSingleGraphic);
    // The variant without an object: everything comes from the site, so there is no file name to
    // suggest.
    const PictureOptions site = PictureOptions::FromSite(&document);
    EXPECT_EQ(site.format, WebPictureOptions::kPngFormat);
    EXPECT_TRUE(site.fileName.IsEmpty());
}

} // namespace
