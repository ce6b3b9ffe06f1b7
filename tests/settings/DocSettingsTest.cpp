/*
 * Checks the keyed default attributes that application and document managers hold, from filling
 * them in to storing and reloading them. Most tests fill a source manager, style sheet or byte
 * array, hand it to a target and read typed values back from that target. Binary forms pass
 * through two helpers that run a callback against an in-memory archive, while the property form
 * goes through an XML text. One test works on the application's shared manager, which outlives a
 * single test, so it resets that manager before relying on its values.
 */
#include <gtest/gtest.h>

#include "platform/common/VCAppRegistry.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/story/style/CStyleSheet.h"
#include "settings/AppAttributesMgr.h"
#include "settings/DocAttributesMgr.h"
#include "settings/KeyFontMap.h"
#include "settings/KeyStory.h"
#include "model/settings/Layout.h"
#include "model/settings/PageSize.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/printing/VCPaperSize.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/CVariant.h"

#include <algorithm>
#include <vector>
#include "support/TempDir.h"

namespace {

// Entry i is paired with entry i of the style names in EmptyManagerGetsTheFontMapAndTextDefaults,
// so a change of order or length here must be made there too.
const CString kTextKeys[] = {u"DefaultFrameTextAtts", u"DefaultShapedFrameTextAtts", u"DefaultTableTextAtts",
                             u"DefaultArtisticTextTextAtts"};

// GoogleTest builds a new fixture object for each TEST_F, so each test gets its own directory and
// sets the registry files again before its body runs.
class DocSettingsTest : public ::testing::Test
{
protected:
    DocSettingsTest()
    {
        // Set before the next line asks for the default user file, so that a path built from this
        // variable falls inside the temporary directory. The variable belongs to the process and
        // stays set after the test.
        qputenv("XDG_CONFIG_HOME", dir.Path().toUtf8());
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), dir.File("no-install.txt"));
    }
    // As a member it is built before the constructor body uses its path, and it lasts until the
    // test body has ended.
    TempDir dir;
};

// Runs the callback on a storing archive and returns exactly the bytes it wrote, so tests can
// inspect a stored form or hand-build a malformed one.
template <typename Write> QByteArray Archived(Write write)
{
    CMemFile file;
    {
        // The archive gets a scope of its own because CArchive buffers its output and passes the
        // rest to the file when it is destroyed. Detaching while it is still alive could lose the
        // end of the data.
        CArchive ar(&file, CArchive::store);
        write(ar);
    }
    return file.Detach();
}

// Runs the callback on a loading archive placed at the first byte. Results leave through what the
// callback captures, and an exception it throws passes on to the caller, which
// LengthsPastTheEndAreRefused depends on.
template <typename Read> void ReadArchived(const QByteArray& bytes, Read read)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    read(ar);
}

// Gives a delta with the style name as its one entry. Tests compare it by value, through the
// dereferenced pointers, so a stored delta with any further entry would not match.
Kernel::CPtr<Story::CParaAttsDelta> ParaStyle(const CString& name)
{
    return Story::Delta(Story::ParaString::StyleName, name);
}

// The weight goes in under integer attribute 10. SourceValuesWinAndFontMapsLoseTheirEmbeddedFonts
// changes that same number directly, so the two must stay in step.
Kernel::CPtr<Story::CGlyphAttsDelta> GlyphWeight(int weight)
{
    return Story::Delta(Story::GlyphInt::Type(10), weight);
}

// Builds a map with two independent parts: one mapping from a face to a single substitute, and one
// embedded font. That lets a test see the embedded part dropped while the mapping stays. The
// embedded bytes are only a short text, as no test here loads them as a font.
VCFontMap MapWithEmbeddedFont()
{
    VCFontMap map;
    LOGFONT face;
    face.lfFaceName = u"Missing Face";
    LOGFONT substitute;
    substitute.lfFaceName = u"DejaVu Serif";
    substitute.lfWeight = 700;
    VCMappedFonts fonts{VCMappedFont(face)};
    fonts.Add(VCMappedFont(substitute, VCMappedFont::KindDefault));
    map.SetMap(fonts);
    map.Embed(u"Embedded Face", QByteArray("font data"));
    return map;
}

// The keys every manager's object defaults consist of, in registration order.
const char16_t* const kObjectDefaultKeys[] = {
    u"DefaultBrushFill", u"DefaultBrushTransparency", u"DefaultPenFill", u"DefaultPenTransparency",
    u"DefaultLineStyle", u"DefaultPictureBrushFill", u"DefaultPictureBrushTransparency",
    u"DefaultPicturePenFill", u"DefaultPicturePenTransparency", u"DefaultPictureLineStyle",
    u"DefaultFrameNumColumns", u"DefaultFrameColumnGap", u"DefaultFrameLeftMargin",
    u"DefaultFrameRightMargin", u"DefaultFrameBrushFill", u"DefaultFrameBrushTransparency",
    u"DefaultFramePenFill", u"DefaultShapedFramePenFill", u"DefaultFramePenTransparency",
    u"DefaultFrameLineStyle", u"DefaultFrameMargins", u"DefaultFrameTopMargin", u"DefaultFrameBottomMargin",
    u"DefaultFrameVerticalAlign", u"DefaultShapedFrameVerticalAlign", u"DefaultFrameAutoFit",
    u"DefaultShapedFrameAutoFit", u"DefaultHtmlFrameBrushFill", u"DefaultHtmlFrameBrushTransparency",
    u"DefaultHtmlFramePenFill", u"DefaultHtmlFramePenTransparency", u"DefaultHtmlFrameLineStyle",
    u"DefaultHTMLFrameMargins", u"DefaultArtisticTextVerticalAlign", u"DefaultPathTextAutoFit",
    u"DefaultOrientation", u"DefaultShapedFrameLineStyle", u"DefaultLanguage", u"DefaultPageSizeObj",
    u"DefaultLayout", u"AnchoredObject Is Floating", u"AnchoredObject Inline Align",
    u"AnchoredObject Inline Offset", u"AnchoredObject Inline Is Scale", u"AnchoredObject Inline Scale",
    u"AnchoredObject Collision Rule", u"AnchoredObject H Align", u"AnchoredObject H Area",
    u"AnchoredObject H Keep Within", u"AnchoredObject H Is Rel", u"AnchoredObject H Rel Offset",
    u"AnchoredObject H Abs Offset", u"AnchoredObject Is Mirror", u"AnchoredObject V Align",
    u"AnchoredObject V Area", u"AnchoredObject V Keep Within", u"AnchoredObject V Is Rel",
    u"AnchoredObject V Rel Offset", u"AnchoredObject V Abs Offset", u"Wrap Borders Text", u"Wrap Style Text",
    u"Wrap Side Text", u"Wrap Borders Shape", u"Wrap Style Shape", u"Wrap Side Shape", u"Wrap Borders Inline",
    u"Wrap Style Inline", u"Wrap Side Inline", u"Wrap Borders Floating", u"Wrap Style Floating",
    u"Wrap Side Floating", u"DefaultLogoLayout", u"DefaultFontMap", u"DEFAULTUNITTYPE",
    u"Text Sizes In Points", u"Line Widths In Points", u"WebSiteCentre", u"WebTextAsPix", u"WebSiteOptimise",
    u"Play Metafile As", u"Play OLE As", u"DefaultHtmlOverflowOption", u"DefaultFillOpenCurve",
    u"DefaultFrameTextAtts", u"DefaultShapedFrameTextAtts", u"DefaultTableTextAtts",
    u"DefaultArtisticTextTextAtts", u"Print Job Info", u"Print Colour Bar ON", u"Print Shade Bar ON",
    u"Print Reg Marks", u"Print Reg Marks Negative", u"Print Reg Mark Style", u"Print OPI ON",
    u"Print Suppress Image ON", u"Print Trap ON", u"Print Auto Margin ON", u"Print Trap Graphic PC",
    u"Print Trap Graphic MAX", u"Print Trap Text Value", u"Print Trap Text Thresh", u"Print Seps Paper",
    u"Print Bleed Distance", u"Print Bleed ON", u"Print Auto-Fit", u"Print All As Bitmap",
    u"Print Transparent Res", u"Print Clip Transparent", u"Print Image Stripping", u"Print Multi Style",
    u"Print Crop Style",
};

// Gives both key lists the same order, so that comparing them tests which keys are present and not
// the order they were written in. The order is by character value and so depends on case:
// "DEFAULTUNITTYPE" comes before "DefaultBrushFill".
bool ByText(const CString& a, const CString& b)
{
    return a.ToQString() < b.ToQString();
}

// The names a manager writes when it writes every key.
std::vector<CString> WrittenKeys(AppAttributesMgr& manager)
{
    VCClassPropertySession session(nullptr, true, false);
    // EXPECT is used because the ASSERT form returns without a value, which does not compile in a
    // function that returns a vector.
    EXPECT_TRUE(manager.GetProperties(session.GetRoot()));
    QVector<CString> values, children;
    session.GetRoot()->GetValueNames(values);
    session.GetRoot()->GetChildNames(children);
    // A key may be written as a plain value or as a child node, so the full set is both name lists
    // joined. A name present in both would appear twice and fail the comparison.
    std::vector<CString> out(values.begin(), values.end());
    out.insert(out.end(), children.begin(), children.end());
    std::sort(out.begin(), out.end(), ByText);
    return out;
}

// Compares the complete set of key names first, then samples the values: the page, the two layouts
// and a few print settings. A key added to or removed from the defaults must be matched in
// kObjectDefaultKeys.
TEST_F(DocSettingsTest, AnEmptyManagerGetsExactlyTheObjectDefaults)
{
    AppAttributesMgr target;
    AppAttributesMgr::AddObjectDefaults(target, nullptr);
    std::vector<CString> expected(std::begin(kObjectDefaultKeys), std::end(kObjectDefaultKeys));
    // Checks the expected list itself, so a slip in editing it stops the test here and not in a
    // long list comparison. The number changes together with the list.
    ASSERT_EQ(expected.size(), 111u);
    std::sort(expected.begin(), expected.end(), ByText);
    EXPECT_EQ(WrittenKeys(target), expected);

    const PageSize* page = nullptr;
    ASSERT_TRUE(target.GetConst(u"DefaultPageSizeObj", page));
    EXPECT_EQ(page->GetWidth(), 562500);
    EXPECT_EQ(page->GetHeight(), 750000);
    EXPECT_EQ(page->GetName(), VCPaperSize::GetPaperNameFor(VCPaperSize::kCustomPaper));
    const Layout* layout = nullptr;
    const Layout* logo = nullptr;
    ASSERT_TRUE(target.GetConst(u"DefaultLayout", layout));
    ASSERT_TRUE(target.GetConst(u"DefaultLogoLayout", logo));
    EXPECT_TRUE(*layout == Layout());
    EXPECT_FALSE(layout->m_CentreGuides);
    // A default layout with one field changed is the whole expectation for the logo layout, so any
    // other field that Layout's comparison covers must still have its default.
    Layout centred;
    centred.m_CentreGuides = true;
    EXPECT_TRUE(logo->m_CentreGuides);
    EXPECT_TRUE(*logo == centred) << "the logo layout differs only in its centre guides";

    // CVariant lets one table hold bool, int and string defaults, each read through the same Get
    // call.
    const struct
    {
        const char16_t* key;
        CVariant value;
    } print[] = {{u"Print Auto Margin ON", true}, {u"Print Transparent Res", 300}, {u"Print Image Stripping", 1},
                 {u"Print Auto-Fit", true},       {u"Print Bleed ON", false},      {u"Print Seps Paper", CString()}};
    for (const auto& p : print) {
        CVariant value;
        ASSERT_TRUE(target.Get(p.key, value)) << QString::fromUtf16(p.key).toStdString();
        EXPECT_EQ(value, p.value) << QString::fromUtf16(p.key).toStdString();
    }
}

// Follows four changed keys, two objects, a number and a string, along two hops: from source to
// target through AddObjectDefaults, then from target to back through a property tree and its XML
// text.
TEST_F(DocSettingsTest, PageAndLayoutDefaultsComeFromTheSourceAndSurviveThePropertyForm)
{
    AppAttributesMgr source;
    AppAttributesMgr::AddObjectDefaults(source, nullptr);
    // US Letter is 8.5 by 11 inches, or 612 by 792 points, so lengths here are in thousandths of a
    // point. On that scale the default page of 562500 by 750000 is 562.5 by 750 points.
    PageSize letter(CString(u"Letter"), 612000, 792000);
    Layout columns;
    columns.m_Columns = 3;
    columns.m_Margins = CRect(100, 200, 300, 400);
    ASSERT_TRUE(source.Set(u"DefaultPageSizeObj", &letter));
    ASSERT_TRUE(source.Set(u"DefaultLayout", &columns));
    ASSERT_TRUE(source.Set(u"Print Bleed Distance", 8504));
    ASSERT_TRUE(source.Set(u"Print Seps Paper", CString(u"Film")));

    AppAttributesMgr target;
    AppAttributesMgr::AddObjectDefaults(target, &source);
    // Through the property form and back, as the settings file keeps them.
    VCClassPropertySession write(nullptr, false, false);
    // The tree is written to XML and parsed into a second, separate tree, so nothing can reach
    // back except through the text.
    ASSERT_TRUE(target.GetProperties(write.GetRoot()));
    VCClassPropertySession read(nullptr, false, false);
    VCPropertyXml::Read(VCPropertyXml::Write(*write.GetRoot()), *read.GetRoot());
    AppAttributesMgr back;
    // Filled with no source, so back begins with the plain defaults and the changed values found
    // in it below must have come from the XML.
    AppAttributesMgr::AddObjectDefaults(back, nullptr);
    ASSERT_TRUE(back.SetProperties(read.GetRoot()));

    // The same checks run on both managers: target shows that the source's values were taken over,
    // and back shows that they survived the property form.
    for (const AppAttributesMgr* manager : {&target, &back}) {
        const PageSize* page = nullptr;
        ASSERT_TRUE(manager->GetConst(u"DefaultPageSizeObj", page));
        EXPECT_TRUE(page->IsEqual(letter));
        EXPECT_EQ(page->GetName(), CString(u"Letter"));
        // The source was given the address of a local object. Holding on to that address would tie
        // the manager's value to the caller's variable.
        EXPECT_NE(page, &letter) << "the manager keeps a copy";
        const Layout* layout = nullptr;
        ASSERT_TRUE(manager->GetConst(u"DefaultLayout", layout));
        EXPECT_TRUE(*layout == columns);
        int bleed = 0;
        ASSERT_TRUE(manager->Get(u"Print Bleed Distance", bleed));
        EXPECT_EQ(bleed, 8504);
        CString paper;
        ASSERT_TRUE(manager->Get(u"Print Seps Paper", paper));
        EXPECT_EQ(paper, CString(u"Film"));
    }

    // Back to the default when the stored form lacks the key.
    VCClassPropertySession empty(nullptr, false, true);
    // A missing key is reset, not skipped: back holds the three-column layout before this call and
    // a default Layout after it.
    ASSERT_TRUE(back.SetProperties(empty.GetRoot()));
    const Layout* layout = nullptr;
    ASSERT_TRUE(back.GetConst(u"DefaultLayout", layout));
    EXPECT_TRUE(*layout == Layout());
}

TEST_F(DocSettingsTest, EmptyManagerGetsTheFontMapAndTextDefaults)
{
    AppAttributesMgr target;
    AppAttributesMgr::AddObjectDefaults(target, nullptr);
    const Kernel::CPtr<VCFontMap> map = AppAttributesMgr::GetDefaultFontMap(target);
    // The map exists but has no entries, which differs from the null result checked at the end for
    // a manager that was never filled.
    ASSERT_TRUE(map);
    EXPECT_EQ(map->GetCount(), 0);
    // Frames and shaped frames both use "Body"; tables and artistic text each have a style of
    // their own.
    const CString styles[] = {u"Body", u"Body", u"Table Body", u"Artistic Body"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(kTextKeys[i].ToQString().toStdString());
        // Declared inside the loop so that a delta from the previous key cannot pass for the
        // result of this one.
        Kernel::CPtr<Story::CParaAttsDelta> para;
        Kernel::CPtr<Story::CGlyphAttsDelta> glyph;
        // The return value tells whether the key is present, not whether it holds any delta. Here
        // it is true although glyph comes back null.
        ASSERT_TRUE(AppAttributesMgr::GetStoryDefaults(target, kTextKeys[i], para, glyph));
        ASSERT_TRUE(para);
        EXPECT_EQ(*para, *ParaStyle(styles[i]));
        EXPECT_FALSE(glyph);
    }
    Kernel::CPtr<Story::CParaAttsDelta> para;
    Kernel::CPtr<Story::CGlyphAttsDelta> glyph;
    // An unknown key is reported by returning false, and a missing font map by a null pointer;
    // neither throws.
    EXPECT_FALSE(AppAttributesMgr::GetStoryDefaults(target, u"No Such Key", para, glyph));
    EXPECT_FALSE(AppAttributesMgr::GetDefaultFontMap(AppAttributesMgr()));
}

// When a style sheet is passed, a text default names its style only if the sheet has a paragraph
// style of that name. Without a sheet, as in the test above, the names are set unchecked.
TEST_F(DocSettingsTest, StyleSheetDecidesWhetherTextDefaultsNameAStyle)
{
    Story::CStyleSheet sheet;
    sheet.Add(Story::CStyle(u"Body", false)); // a character style of that name does not count
    sheet.Add(Story::CStyle(u"Table Body", true));
    AppAttributesMgr target;
    AppAttributesMgr::AddObjectDefaults(target, nullptr, &sheet);
    Kernel::CPtr<Story::CParaAttsDelta> para;
    Kernel::CPtr<Story::CGlyphAttsDelta> glyph;
    // The key is still stored when its style is not found. It just holds no paragraph delta, so
    // the call succeeds and para is null.
    ASSERT_TRUE(AppAttributesMgr::GetStoryDefaults(target, u"DefaultFrameTextAtts", para, glyph));
    EXPECT_FALSE(para);
    ASSERT_TRUE(AppAttributesMgr::GetStoryDefaults(target, u"DefaultTableTextAtts", para, glyph));
    ASSERT_TRUE(para);
    EXPECT_EQ(*para, *ParaStyle(u"Table Body"));
}

// Only two keys are set on the source, and each must reach the target in place of the built-in
// default. The font map is the exception to a plain copy, as it arrives without its embedded
// fonts.
TEST_F(DocSettingsTest, SourceValuesWinAndFontMapsLoseTheirEmbeddedFonts)
{
    AppAttributesMgr source;
    AppAttributesMgr::SetDefaultFontMap(source, MapWithEmbeddedFont());
    AppAttributesMgr::SetStoryDefaults(source, u"DefaultFrameTextAtts", nullptr, GlyphWeight(700).get());
    AppAttributesMgr target;
    AppAttributesMgr::AddObjectDefaults(target, &source);

    const Kernel::CPtr<VCFontMap> map = AppAttributesMgr::GetDefaultFontMap(target);
    ASSERT_TRUE(map);
    EXPECT_FALSE(map->HasEmbedded());
    // Dropping the embedded font leaves the mapping whole: still one mapped face with one
    // substitute, DejaVu Serif at weight 700.
    ASSERT_EQ(map->GetCount(), 1);
    ASSERT_EQ(map->Get(0).GetCount(), 1);
    EXPECT_EQ(map->Get(0).Get(0).GetFaceName(), CString(u"DejaVu Serif"));
    EXPECT_EQ(map->Get(0).Get(0).GetLogFont().lfWeight, 700);

    Kernel::CPtr<Story::CParaAttsDelta> para;
    Kernel::CPtr<Story::CGlyphAttsDelta> glyph;
    ASSERT_TRUE(AppAttributesMgr::GetStoryDefaults(target, u"DefaultFrameTextAtts", para, glyph));
    // The source's key replaces the default as a whole. It has no paragraph delta, and the "Body"
    // style of the built-in default is not filled in for it.
    EXPECT_FALSE(para);
    ASSERT_TRUE(glyph);
    EXPECT_EQ(*glyph, *GlyphWeight(700));
    // What a caller gets is a copy: changing it leaves the stored key alone.
    glyph->Add(Story::GlyphInt::Type(10), 400);
    // Reads the key afresh into the same pointer, so the comparison below sees the stored weight
    // of 700 and not the 400 just added to the caller's copy.
    ASSERT_TRUE(AppAttributesMgr::GetStoryDefaults(target, u"DefaultFrameTextAtts", para, glyph));
    EXPECT_EQ(*glyph, *GlyphWeight(700));
}

// Writes each key object to bytes and loads them into another one. The story cases cover both
// deltas, one missing and both missing, since an absent delta has a stored form of its own.
TEST_F(DocSettingsTest, KeysRoundTripThroughTheirArchiveForms)
{
    struct Case
    {
        const char* name;
        Kernel::CPtr<Story::CParaAttsDelta> para;
        Kernel::CPtr<Story::CGlyphAttsDelta> glyph;
    };
    const Case cases[] = {
        {"both", ParaStyle(u"Body"), GlyphWeight(700)},
        {"no paragraph delta", nullptr, GlyphWeight(700)},
        {"none", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyStory stored;
        stored.SetParaDelta(c.para.get());
        stored.SetGlyphDelta(c.glyph.get());
        const QByteArray bytes = Archived([&](CArchive& ar) { stored.Serialize(ar); });
        // The paragraph part comes first, led by a four-byte length. An absent delta is stored as
        // length zero, so the glyph part's length follows at byte 4.
        if (!c.para)
            EXPECT_EQ(bytes.left(4), QByteArray(4, '\0'));
        KeyStory loaded;
        // Loading goes into a key that already has a paragraph style. In the cases without one,
        // the loaded key must end up empty, which shows that a zero length clears the old delta
        // and does not keep it.
        loaded.SetParaDelta(ParaStyle(u"Old").get());
        ReadArchived(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bool(loaded.GetParaDelta()), bool(c.para));
        // Null pointers cannot be compared by value, so presence is checked above and contents
        // only where the case has a delta.
        if (c.para)
            EXPECT_EQ(*loaded.GetParaDelta(), *c.para);
        EXPECT_EQ(bool(loaded.GetGlyphDelta()), bool(c.glyph));
        if (c.glyph)
            EXPECT_EQ(*loaded.GetGlyphDelta(), *c.glyph);
    }

    KeyFontMap storedMap;
    storedMap.SetFontMap(MapWithEmbeddedFont());
    const QByteArray mapBytes = Archived([&](CArchive& ar) { storedMap.Serialize(ar); });
    KeyFontMap loadedMap;
    ReadArchived(mapBytes, [&](CArchive& ar) { loadedMap.Serialize(ar); });
    ASSERT_EQ(loadedMap.GetFontMap()->GetCount(), 1);
    // GetFont is the face being replaced, while the inner Get(0) is the first of its substitutes.
    // Both levels must survive the archive.
    EXPECT_EQ(loadedMap.GetFontMap()->Get(0).GetFont().GetFaceName(), CString(u"Missing Face"));
    EXPECT_EQ(loadedMap.GetFontMap()->Get(0).Get(0).GetKind(), int(VCMappedFont::KindDefault));
}

// A delta blob carries its class, so a loader can tell a glyph delta from a paragraph delta. A
// blob of the wrong class, or one that cannot be read, gives null and leaves the caller to go on.
TEST_F(DocSettingsTest, DeltaBlobsOfOtherClassesGiveNoDelta)
{
    const QByteArray glyphBlob = KeyStory::SaveDelta(GlyphWeight(700).get());
    EXPECT_FALSE(KeyStory::LoadParaDelta(glyphBlob));
    ASSERT_TRUE(KeyStory::LoadGlyphDelta(glyphBlob));
    // The older form: an archive holding one object by class.
    const QByteArray older = Archived([](CArchive& ar) { ar.WriteObject(GlyphWeight(700).get()); });
    EXPECT_FALSE(KeyStory::LoadParaDelta(older));
    const Kernel::CPtr<Story::CGlyphAttsDelta> olderGlyph = KeyStory::LoadGlyphDelta(older);
    ASSERT_TRUE(olderGlyph);
    EXPECT_EQ(*olderGlyph, *GlyphWeight(700));
    // Bytes that are no blob at all also give null. This differs from a bad length in the
    // surrounding archive, which throws, as the next test shows.
    EXPECT_FALSE(KeyStory::LoadGlyphDelta(QByteArray("not a delta")));

    // A key whose first blob is of the wrong class still loads its second.
    const QByteArray key = Archived([&](CArchive& ar) {
        // Builds by hand the layout that KeyStory reads: a DWORD byte count and then the blob,
        // first for the paragraph and then for the glyph delta. The glyph blob is put in both
        // places, so the first is of the wrong class.
        ar << DWORD(glyphBlob.size());
        ar.Write(glyphBlob.constData(), UINT(glyphBlob.size()));
        ar << DWORD(glyphBlob.size());
        ar.Write(glyphBlob.constData(), UINT(glyphBlob.size()));
    });
    KeyStory loaded;
    ReadArchived(key, [&](CArchive& ar) { loaded.Serialize(ar); });
    // The rejected blob must still be consumed in full. With a blob of n bytes, the second count
    // stands at offset 4 + n, and stopping short of that would misread it.
    EXPECT_FALSE(loaded.GetParaDelta());
    ASSERT_TRUE(loaded.GetGlyphDelta());
}

// Each stream announces more data than it holds, and loading must end in an archive exception
// instead of going on with what little is there.
TEST_F(DocSettingsTest, LengthsPastTheEndAreRefused)
{
    // The first count claims 2147483632 bytes, but only the four bytes of the second count follow
    // it.
    const QByteArray storyLength = Archived([](CArchive& ar) { ar << DWORD(0x7FFFFFF0) << DWORD(0); });
    const QByteArray mapCount = Archived([](CArchive& ar) {
        // After the leading number comes a count of one million entries, and then the stream ends.
        ar << LONG(10);
        ar.WriteCount(1000000);
    });
    // A manager's stored form also begins with a length. This one says 1000 with nothing behind
    // it.
    const QByteArray managerLength = Archived([](CArchive& ar) { ar << DWORD(1000); });
    KeyStory story;
    KeyFontMap map;
    DocAttributesMgr manager;
    // EXPECT_THROW matches the type thrown, so these errors are thrown as CArchiveException
    // objects and not as pointers to them, as MFC does.
    EXPECT_THROW(ReadArchived(storyLength, [&](CArchive& ar) { story.Serialize(ar); }), CArchiveException);
    EXPECT_THROW(ReadArchived(mapCount, [&](CArchive& ar) { map.Serialize(ar); }), CArchiveException);
    EXPECT_THROW(ReadArchived(managerLength, [&](CArchive& ar) { manager.Serialize(ar); }), CArchiveException);
}

// Shows the three layers at work: a key missing from the stored document takes the application's
// value, a stored key overrides it, and the application changes only when the document's defaults
// are saved to it.
TEST_F(DocSettingsTest, StoredDocumentDefaultsMergeOverTheApplicationDefaults)
{
    // The application manager is shared with other code in the process, so it is reset before the
    // test sets and reads values on it.
    GetAppAttributes()->SetDefaults();
    GetAppAttributes()->Set(u"DefaultFillOpenCurve", 1);
    DocAttributesMgr older(nullptr, nullptr);
    // Removing the key keeps it out of the stored bytes, so the 1 read from the document later is
    // the value set on the application above and not one carried by the archive.
    older.RemoveKey(u"DefaultFillOpenCurve");
    // Differs from the application's value of 1, so the checks below can tell which of the two
    // managers a number came from.
    older.Set(u"DefaultFrameNumColumns", 3);
    AppAttributesMgr::SetStoryDefaults(older, u"DefaultTableTextAtts", ParaStyle(u"Custom").get(), nullptr);
    const QByteArray bytes = Archived([&](CArchive& ar) { older.Serialize(ar); });

    DocAttributesMgr document(nullptr, nullptr);
    ReadArchived(bytes, [&](CArchive& ar) { document.Serialize(ar); });
    int value = 0;
    ASSERT_TRUE(document.Get(u"DefaultFillOpenCurve", value));
    EXPECT_EQ(value, 1);
    ASSERT_TRUE(document.Get(u"DefaultFrameNumColumns", value));
    EXPECT_EQ(value, 3);
    Kernel::CPtr<Story::CParaAttsDelta> para;
    Kernel::CPtr<Story::CGlyphAttsDelta> glyph;
    ASSERT_TRUE(AppAttributesMgr::GetStoryDefaults(document, u"DefaultTableTextAtts", para, glyph));
    ASSERT_TRUE(para);
    EXPECT_EQ(*para, *ParaStyle(u"Custom"));
    // The application keeps its own value until the defaults are saved.
    ASSERT_TRUE(GetAppAttributes()->Get(u"DefaultFrameNumColumns", value));
    // Still one column, although a document with three has been built, stored and loaded by now.
    EXPECT_EQ(value, 1);
    // Saving copies the document's values into the application manager, where the column count
    // goes from 1 to 3, and also writes the configuration file checked at the end.
    EXPECT_TRUE(AppAttributesMgr::SaveDocumentDefaults(document, nullptr));
    ASSERT_TRUE(GetAppAttributes()->Get(u"DefaultFrameNumColumns", value));
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(QFile::exists(AppAttributesMgr::GetConfigFile().ToQString()));
}

} // namespace

// Defaults taken from a text position hold that place's paragraph and glyph formatting as deltas.
// What belongs to the text itself is left behind: the link is dropped and the spelling mark is set
// back.
TEST(StoryDefaultsFromPosition, TakeTheFormattingWithoutLinkOrSpelling)
{
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    story->SetText(CString(u"plain linked"));
    Story::CGlyphAttsDelta marks;
    marks.Add(Story::GlyphBool::Italic, true);
    marks.Add(Story::GlyphInt::SpellingStatus, 2);
    marks.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(new Story::CHyperLinkAtt(1)));
    // In "plain linked" the characters from 6 up to 12 are the word "linked", so the marks cover
    // that word and leave "plain " as it was.
    story->GetParagraph(0)->ApplyGlyphDelta(6, 12, marks);
    Story::CParaAttsDelta centred;
    centred.Add(Story::ParaInt::Alignment, 1);
    // The changes go into a copy because GetDefault hands out the default attributes, which must
    // not take on this paragraph's alignment.
    story->GetParagraph(0)->SetAtts(Story::CParaAtts::GetDefault()->ApplyToCopy(centred));

    AppAttributesMgr manager;
    // Offset 8 in paragraph 0 falls inside "linked", where the italic, spelling and link marks all
    // apply.
    AppAttributesMgr::SetStoryDefaultsFromPosition(manager, u"DefaultFrameTextAtts", Story::CLogPos(story.get(), 0, 8));
    Kernel::CPtr<Story::CParaAttsDelta> para;
    Kernel::CPtr<Story::CGlyphAttsDelta> glyph;
    ASSERT_TRUE(AppAttributesMgr::GetStoryDefaults(manager, u"DefaultFrameTextAtts", para, glyph));
    ASSERT_TRUE(para);
    ASSERT_TRUE(glyph);
    // The delta holds just the alignment, the one attribute in which the paragraph departs from
    // the defaults.
    EXPECT_EQ(*para, centred);
    Story::CGlyphAttsDelta expected;
    expected.Add(Story::GlyphBool::Italic, true);
    // Spelling status is expected as an explicit 0 in place of the 2 on the text, while the link
    // has no entry at all.
    expected.Add(Story::GlyphInt::SpellingStatus, 0);
    EXPECT_EQ(*glyph, expected);

    // A position in no story, or past its text, stores nothing.
    for (const Story::CLogPos& nowhere : {Story::CLogPos(), Story::CLogPos(story.get(), 0, 40)}) {
        // A new manager without keys is used for each position, so a false result below means that
        // no key was created, not even an empty one. The text has 12 characters, which puts offset
        // 40 well past its end.
        AppAttributesMgr untouched;
        AppAttributesMgr::SetStoryDefaultsFromPosition(untouched, u"DefaultTableTextAtts", nowhere);
        EXPECT_FALSE(AppAttributesMgr::GetStoryDefaults(untouched, u"DefaultTableTextAtts", para, glyph));
    }
}
