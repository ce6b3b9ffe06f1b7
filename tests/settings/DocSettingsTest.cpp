#include <gtest/gtest.h>

#include "platform/common/VCAppRegistry.h"
#include "platform/gdi/VCFontMap.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "settings/AppAttributesMgr.h"
#include "settings/DocAttributesMgr.h"
#include "settings/KeyFontMap.h"
#include "settings/KeyStory.h"
#include "support/TempDir.h"

namespace {

const CString kTextKeys[] = {u"DefaultFrameTextAtts", u"DefaultShapedFrameTextAtts", u"DefaultTableTextAtts",
                             u"DefaultArtisticTextTextAtts"};

class DocSettingsTest : public ::testing::Test
{
protected:
    DocSettingsTest()
    {
        qputenv("XDG_CONFIG_HOME", dir.Path().toUtf8());
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), dir.File("no-install.txt"));
    }
    TempDir dir;
};

template <typename Write> QByteArray Archived(Write write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
    }
    return file.Detach();
}

template <typename Read> void ReadArchived(const QByteArray& bytes, Read read)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    read(ar);
}

Kernel::CPtr<Story::CParaAttsDelta> ParaStyle(const CString& name)
{
    return Story::Delta(Story::ParaString::StyleName, name);
}

Kernel::CPtr<Story::CGlyphAttsDelta> GlyphWeight(int weight)
{
    return Story::Delta(Story::GlyphInt::Type(10), weight);
}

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

TEST_F(DocSettingsTest, EmptyManagerGetsTheFontMapAndTextDefaults)
{
    AppAttributesMgr target;
    AppAttributesMgr::AddObjectDefaults(target, nullptr);
    const Kernel::CPtr<VCFontMap> map = AppAttributesMgr::GetDefaultFontMap(target);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->GetCount(), 0);
    const CString styles[] = {u"Body", u"Body", u"Table Body", u"Artistic Body"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(kTextKeys[i].ToQString().toStdString());
        Kernel::CPtr<Story::CParaAttsDelta> para;
        Kernel::CPtr<Story::CGlyphAttsDelta> glyph;
        ASSERT_TRUE(AppAttributesMgr::GetStoryDefaults(target, kTextKeys[i], para, glyph));
        ASSERT_TRUE(para);
        EXPECT_EQ(*para, *ParaStyle(styles[i]));
        EXPECT_FALSE(glyph);
    }
    Kernel::CPtr<Story::CParaAttsDelta> para;
    Kernel::CPtr<Story::CGlyphAttsDelta> glyph;
    EXPECT_FALSE(AppAttributesMgr::GetStoryDefaults(target, u"No Such Key", para, glyph));
    EXPECT_FALSE(AppAttributesMgr::GetDefaultFontMap(AppAttributesMgr()));
}

TEST_F(DocSettingsTest, StyleSheetDecidesWhetherTextDefaultsNameAStyle)
{
    Story::CStyleSheet sheet;
    sheet.Add(Story::CStyle(u"Body", false)); // a character style of that name does not count
    sheet.Add(Story::CStyle(u"Table Body", true));
    AppAttributesMgr target;
    AppAttributesMgr::AddObjectDefaults(target, nullptr, &sheet);
    Kernel::CPtr<Story::CParaAttsDelta> para;
    Kernel::CPtr<Story::CGlyphAttsDelta> glyph;
    ASSERT_TRUE(AppAttributesMgr::GetStoryDefaults(target, u"DefaultFrameTextAtts", para, glyph));
    EXPECT_FALSE(para);
    ASSERT_TRUE(AppAttributesMgr::GetStoryDefaults(target, u"DefaultTableTextAtts", para, glyph));
    ASSERT_TRUE(para);
    EXPECT_EQ(*para, *ParaStyle(u"Table Body"));
}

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
    ASSERT_EQ(map->GetCount(), 1);
    ASSERT_EQ(map->Get(0).GetCount(), 1);
    EXPECT_EQ(map->Get(0).Get(0).GetFaceName(), CString(u"DejaVu Serif"));
    EXPECT_EQ(map->Get(0).Get(0).GetLogFont().lfWeight, 700);

    Kernel::CPtr<Story::CParaAttsDelta> para;
    Kernel::CPtr<Story::CGlyphAttsDelta> glyph;
    ASSERT_TRUE(AppAttributesMgr::GetStoryDefaults(target, u"DefaultFrameTextAtts", para, glyph));
    EXPECT_FALSE(para);
    ASSERT_TRUE(glyph);
    EXPECT_EQ(*glyph, *GlyphWeight(700));
    // What a caller gets is a copy: changing it leaves the stored key alone.
    glyph->Add(Story::GlyphInt::Type(10), 400);
    ASSERT_TRUE(AppAttributesMgr::GetStoryDefaults(target, u"DefaultFrameTextAtts", para, glyph));
    EXPECT_EQ(*glyph, *GlyphWeight(700));
}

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
        if (!c.para)
            EXPECT_EQ(bytes.left(4), QByteArray(4, '\0'));
        KeyStory loaded;
        loaded.SetParaDelta(ParaStyle(u"Old").get());
        ReadArchived(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bool(loaded.GetParaDelta()), bool(c.para));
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
    EXPECT_EQ(loadedMap.GetFontMap()->Get(0).GetFont().GetFaceName(), CString(u"Missing Face"));
    EXPECT_EQ(loadedMap.GetFontMap()->Get(0).Get(0).GetKind(), int(VCMappedFont::KindDefault));
}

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
    EXPECT_FALSE(KeyStory::LoadGlyphDelta(QByteArray("not a delta")));

    // A key whose first blob is of the wrong class still loads its second.
    const QByteArray key = Archived([&](CArchive& ar) {
        ar << DWORD(glyphBlob.size());
        ar.Write(glyphBlob.constData(), UINT(glyphBlob.size()));
        ar << DWORD(glyphBlob.size());
        ar.Write(glyphBlob.constData(), UINT(glyphBlob.size()));
    });
    KeyStory loaded;
    ReadArchived(key, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_FALSE(loaded.GetParaDelta());
    ASSERT_TRUE(loaded.GetGlyphDelta());
}

TEST_F(DocSettingsTest, LengthsPastTheEndAreRefused)
{
    const QByteArray storyLength = Archived([](CArchive& ar) { ar << DWORD(0x7FFFFFF0) << DWORD(0); });
    const QByteArray mapCount = Archived([](CArchive& ar) {
        ar << LONG(10);
        ar.WriteCount(1000000);
    });
    const QByteArray managerLength = Archived([](CArchive& ar) { ar << DWORD(1000); });
    KeyStory story;
    KeyFontMap map;
    DocAttributesMgr manager;
    EXPECT_THROW(ReadArchived(storyLength, [&](CArchive& ar) { story.Serialize(ar); }), CArchiveException);
    EXPECT_THROW(ReadArchived(mapCount, [&](CArchive& ar) { map.Serialize(ar); }), CArchiveException);
    EXPECT_THROW(ReadArchived(managerLength, [&](CArchive& ar) { manager.Serialize(ar); }), CArchiveException);
}

TEST_F(DocSettingsTest, StoredDocumentDefaultsMergeOverTheApplicationDefaults)
{
    GetAppAttributes()->SetDefaults();
    GetAppAttributes()->Set(u"DefaultFillOpenCurve", 1);
    DocAttributesMgr older(nullptr, nullptr);
    older.RemoveKey(u"DefaultFillOpenCurve");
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
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(AppAttributesMgr::SaveDocumentDefaults(document, nullptr));
    ASSERT_TRUE(GetAppAttributes()->Get(u"DefaultFrameNumColumns", value));
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(QFile::exists(AppAttributesMgr::GetConfigFile().ToQString()));
}

} // namespace
