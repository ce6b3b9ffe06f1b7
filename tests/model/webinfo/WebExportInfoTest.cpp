/*
 * Checks a web export record four ways: cloning, equality, the binary archive and the property
 * form. Most tests set up a source with Fill, pass it through one of these routes into a second
 * record and hand both to ExpectSameFields, which looks at fields that IsEqual may pass over. The
 * archive carries fewer fields than the properties do, so that comparison takes a flag for the
 * difference. Other tests feed in hand-made older data and check what the record derives from it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/NeighbourTestSupport.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/files/VCFF.h"

using namespace NeighbourTest;

namespace {

// A record with every field away from its default.
void Fill(WebExportInfo& info)
{
    info.SetErrorAction(WebExportInfo::ConvertToGraphic);
    info.SetWebPicType(WebExportInfo::PicPng);
    info.SetUseDefaultAltText(false);
    info.SetAltText(u"A red barn");
    info.SetTreeOutputType(WebExportInfo::TreeSingleGraphic);
    info.SetTitleText(u"Barn");
    info.SetWebPictureOption(WebExportInfo::PictureUserName);
    // The path is given without a closing slash and the setter adds one, so later comparisons see
    // images/farm/ on both sides.
    info.GetUserOutputFile().SetSavedPath(u"images/farm");
    info.GetUserOutputFile().SetName(u"barn.png");
    info.SetOverrideJpegCompression(true);
    info.SetOwnJpegCompression(37);
    info.SetPictureResampleOption(WebExportInfo::ResampleNever);
    info.SetTextExportOption(WebExportInfo::TextPicture);
    info.SetExcludeFromOptimisation(true);
    info.SetExportTransparentPNG(WebExportInfo::TriYes);
    info.SetUseTransparentPNGHack(WebExportInfo::TriNo);
    // The filter number is kept only when the first argument is true, so the override has to be on
    // here for filter 1 to reach the round trips.
    info.SetOverrideResampler(true, 1);
    info.SetWebErrorAction(0x8004);
}

// Every field, compared one by one (IsEqual ignores some on purpose).
void ExpectSameFields(const WebExportInfo& a, const WebExportInfo& b, bool withUnarchived)
{
    EXPECT_EQ(a.GetErrorActionValue(), b.GetErrorActionValue());
    EXPECT_EQ(a.GetErrorFree(), b.GetErrorFree());
    EXPECT_EQ(a.GetWebPicType(), b.GetWebPicType());
    EXPECT_EQ(a.GetUseDefaultAltText(), b.GetUseDefaultAltText());
    EXPECT_EQ(Str(a.GetAltText()), Str(b.GetAltText()));
    EXPECT_EQ(a.GetTreeOutputType(), b.GetTreeOutputType());
    EXPECT_EQ(Str(a.GetTitleText()), Str(b.GetTitleText()));
    EXPECT_EQ(a.GetWebPictureOption(), b.GetWebPictureOption());
    // The nested output file is compared by value, since two records hold two separate objects
    // even when their contents agree.
    EXPECT_TRUE(a.GetUserOutputFile().IsEqual(b.GetUserOutputFile()));
    EXPECT_EQ(a.GetOverrideJpegCompression(), b.GetOverrideJpegCompression());
    EXPECT_EQ(a.GetOwnJpegCompression(), b.GetOwnJpegCompression());
    EXPECT_EQ(a.GetPictureResampleOption(), b.GetPictureResampleOption());
    EXPECT_EQ(a.GetTextExportOption(), b.GetTextExportOption());
    EXPECT_EQ(a.GetExcludeFromOptimisation(), b.GetExcludeFromOptimisation());
    EXPECT_EQ(a.GetWebErrorAction(), b.GetWebErrorAction());
    // These four values are missing from the archive form, so the archive test passes false.
    // Cloning and the property form carry them and pass true. A newly added field belongs above
    // this branch only if Serialize writes it too.
    if (withUnarchived) {
        EXPECT_EQ(a.GetExportTransparentPNG(), b.GetExportTransparentPNG());
        EXPECT_EQ(a.GetUseTransparentPNGHack(), b.GetUseTransparentPNGHack());
        EXPECT_EQ(a.GetOverrideResampler(), b.GetOverrideResampler());
        EXPECT_EQ(a.GetResampleFilterType(), b.GetResampleFilterType());
    }
}

// The output file is a nested object handed out by reference, so a clone that shared it would let
// an edit of one record change the other.
TEST(WebExportInfoTest, CopiesHoldTheirOwnOutputFile)
{
    WebExportInfo source;
    Fill(source);
    std::unique_ptr<WebExportInfo> clone(source.Clone());
    ExpectSameFields(*clone, source, true);
    EXPECT_TRUE(clone->IsEqual(source));
    EXPECT_NE(&clone->GetUserOutputFile(), &source.GetUserOutputFile());
    // Editing through the clone must leave barn.png in the source. The failed equality that
    // follows also proves that the output file's name takes part in IsEqual.
    clone->GetUserOutputFile().SetName(u"other.png");
    EXPECT_EQ(Str(source.GetUserOutputFile().GetName()), "barn.png");
    EXPECT_FALSE(clone->IsEqual(source));
}

// Each case changes one of two fresh records. A value that is switched off, such as an alternative
// text while the default text is used, must not make records differ, or they would count as
// changed with no effect on the output.
TEST(WebExportInfoTest, EqualityComparesOnlyWhatTakesEffect)
{
    struct Case
    {
        const char* what;
        void (*change)(WebExportInfo&);
        bool equal;
    };
    const Case cases[] = {
        {"alt text while the default is used", [](WebExportInfo& i) { i.SetAltText(u"x"); }, true},
        {"alt text in use",
         [](WebExportInfo& i) {
             // The switch is what makes the text count: the case above sets the same text without
             // it and expects equality.
             i.SetUseDefaultAltText(false);
             i.SetAltText(u"x");
         },
         false},
        {"JPEG compression without override", [](WebExportInfo& i) { i.SetOwnJpegCompression(80); }, true},
        {"JPEG compression with override",
         [](WebExportInfo& i) {
             i.SetOverrideJpegCompression(true);
             i.SetOwnJpegCompression(80);
         },
         false},
        {"title text case", [](WebExportInfo& i) { i.SetTitleText(u"T"); }, false},
        {"tree output type", [](WebExportInfo& i) { i.SetTreeOutputType(2); }, false},
        {"warnings switched off", [](WebExportInfo& i) { i.SetWebErrorAction(1); }, false},
        {"transparent PNG", [](WebExportInfo& i) { i.SetExportTransparentPNG(0); }, false},
    };
    // Both directions are checked because the switch is on in b only. An IsEqual that looked at
    // just its own switch would give different answers for a and b.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WebExportInfo a;
        WebExportInfo b;
        c.change(b);
        EXPECT_EQ(a.IsEqual(b), c.equal);
        EXPECT_EQ(b.IsEqual(a), c.equal);
    }

    // The filter counts only while it overrides the site's.
    WebExportInfo a;
    WebExportInfo b;
    // Filter 0 is set with the override on, then 3 is passed with the override off. The 3 is not
    // taken over, so the filter still reads 0.
    b.SetOverrideResampler(true, 0);
    b.SetOverrideResampler(false, 3);
    EXPECT_EQ(b.GetResampleFilterType(), 0);
    EXPECT_TRUE(a.IsEqual(b));
    // Now both records override, with filters 6 and 0, so the filter decides and they differ.
    a.SetOverrideResampler(true, 6);
    b.SetOverrideResampler(true, 0);
    EXPECT_FALSE(a.IsEqual(b));
}

// The same Serialize method writes and reads, the direction coming from the archive, so the order
// of fields has to match on both paths.
TEST(WebExportInfoTest, ArchiveRoundTripKeepsEveryArchivedField)
{
    WebExportInfo source;
    Fill(source);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { source.Serialize(ar); });
    WebExportInfo target;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { target.Serialize(ar); }), 0);
    ExpectSameFields(target, source, false);
    // Not part of the archive form: a record read keeps their defaults.
    EXPECT_EQ(target.GetExportTransparentPNG(), WebExportInfo::TriSiteDefault);
    EXPECT_EQ(target.GetUseTransparentPNGHack(), WebExportInfo::TriSiteDefault);
    EXPECT_FALSE(target.GetOverrideResampler());
}

// The archive holds JPEG compression on a scale up to 255 while the record works in percent. The
// table tests the conversion alone, the loop tests writing and reading together.
TEST(WebExportInfoTest, OldJpegScaleReadsAsTheNearestPercentage)
{
    struct Case
    {
        long long stored;
        int expected;
    };
    const Case cases[] = {{255, 100}, {2, 0}, {128, 50}, {15, 5}, {3, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(WebExportInfo::ConvertOldJpegCompression(c.stored), c.expected) << c.stored;

    // Every percentage survives the store and load through the old scale.
    for (int percent = 0; percent <= 100; ++percent) {
        // With 256 steps for 101 percentages there is room for each to keep a step of its own. A
        // change in rounding on one side alone could make values drift by one with each save.
        WebExportInfo source;
        source.SetOwnJpegCompression(percent);
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { source.Serialize(ar); });
        WebExportInfo target;
        ArchiveLoad(bytes, [&](CArchive& ar) { target.Serialize(ar); });
        // ASSERT ends the test at the first percentage that fails, which avoids a long run of
        // similar failures.
        ASSERT_EQ(target.GetOwnJpegCompression(), percent);
    }
}

// Schema 7 has no stored flag for using the default alternative text, so the reader derives it: a
// text such as "A barn" means the default is not used, an empty one means it is.
TEST(WebExportInfoTest, ASchemaSevenArchiveDerivesTheAltTextChoice)
{
    for (const char16_t* alt : {u"", u"A barn"}) {
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            int schema = 7;
            VCFF::SerializeSchema(ar, schema);
            // The stream has no field names, so order and types are the format. A value left out
            // or written with another width would shift everything read after it.
            ar << DWORD(1) << true << DWORD(0);  // error action, error free, picture type
            ar << CString(alt);                  // alternative text
            ar << DWORD(3) << CString(u"title"); // tree output type, title
            ar << true;                          // the user chose the output file
            // The nested file writes its own schema number and strings in the middle of the
            // record's data, so it must go through its own Serialize.
            WebOutputFile file;
            file.Serialize(ar);
            // The 128 is on the old scale and reads back as 50 percent. The closing true is read
            // as the exclusion from optimisation.
            ar << false << LONG(128) << LONG(0) << LONG(0) << true;
        });
        WebExportInfo target;
        EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { target.Serialize(ar); }), 0);
        EXPECT_EQ(target.GetUseDefaultAltText(), CString(alt).IsEmpty());
        EXPECT_EQ(target.GetWebPictureOption(), WebExportInfo::PictureUserName);
        EXPECT_EQ(target.GetOwnJpegCompression(), 50);
        EXPECT_TRUE(target.GetExcludeFromOptimisation());
    }
}

TEST(WebExportInfoTest, AFreshRecordWritesOnlyItsNonDefaultKeys)
{
    WebExportInfo fresh;
    Pass pass;
    ASSERT_TRUE(fresh.GetProperties(pass.Root()));
    CVariant value;
    int compression = 0;
    // The compression has to be written even for a fresh record: its value of 5 differs from the
    // stored default of 100, so a reader that found no key could not get it back.
    ASSERT_TRUE(pass.Root()->GetValue(u"Jpeg100Compression", value));
    ASSERT_TRUE(value.ToInt(compression));
    EXPECT_EQ(compression, 5);
    // These fields are at their defaults and leave no key behind, so a reader must take a missing
    // key as the default.
    for (const char16_t* key : {u"ErrorAction", u"TreeOutputType", u"ExportTransparentPNG", u"ErrorFree",
                                u"AltText", u"WebPictureOption", u"OverrideResampler",
                                u"ResampleFilterType"})
        EXPECT_FALSE(HasValue(pass.Root(), key)) << Str(CString(key));
    EXPECT_NE(pass.Root()->FindChild(u"WebOutputFile"), nullptr);
}

TEST(WebExportInfoTest, PropertiesRoundTripEveryField)
{
    WebExportInfo source;
    Fill(source);
    Pass pass;
    source.GetProperties(pass.Root());
    // Enumerations are stored by name, not number, so renaming one of these strings would make
    // existing data unreadable.
    EXPECT_EQ(Str(StringValue(pass.Root(), u"TreeOutputType")), "SingleGraphic");
    // The three-valued options keep their historical stored names.
    EXPECT_EQ(Str(StringValue(pass.Root(), u"ExportTransparentPNG")), "False");
    EXPECT_EQ(Str(StringValue(pass.Root(), u"ResampleFilterType")), "Smoother");
    WebExportInfo target;
    ASSERT_TRUE(target.SetProperties(pass.Root()));
    ExpectSameFields(target, source, true);
}

// A compression equal to the stored default still reads back (a new
// record's own default differs from it).
TEST(WebExportInfoTest, ACompressionOfTheStoredDefaultSurvives)
{
    WebExportInfo source;
    source.SetOwnJpegCompression(100);
    // The helper hands back a new record, or null if the trip failed, hence the ASSERT before the
    // pointer is used.
    const auto read = PropertyRoundTrip<WebExportInfo>(source, false);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetOwnJpegCompression(), 100);
}

TEST(WebExportInfoTest, OlderPackageKeysAreUnderstood)
{
    Pass pass;
    pass.Root()->SetValue(u"UserOutputFile", CVariant(true));
    pass.Root()->SetValue(u"JpegCompression", CVariant(255));
    pass.Root()->SetValue(u"TreeOutputType", CVariant(u"NoSuchName"));
    pass.Root()->SetValue(u"ResampleFilterType", CVariant(u"NoSuchFilter"));
    WebExportInfo target;
    // The target starts with other choices on purpose. Had it been fresh, the tree output type
    // would already be at its default and the test could not tell a fallback from an ignored key.
    target.SetTreeOutputType(WebExportInfo::TreeObjects);
    target.SetOverrideResampler(true, 0);
    // The old boolean becomes PictureUserName and 255 becomes 100 percent. Names that are not
    // recognised reset the field to its default instead of keeping the target's earlier value.
    target.SetProperties(pass.Root());
    EXPECT_EQ(target.GetWebPictureOption(), WebExportInfo::PictureUserName);
    EXPECT_EQ(target.GetOwnJpegCompression(), 100);
    EXPECT_EQ(target.GetTreeOutputType(), WebExportInfo::TreeDefault);
    EXPECT_EQ(target.GetResampleFilterType(), WebExportInfo::kDefaultResampleFilterType);
}

} // namespace
