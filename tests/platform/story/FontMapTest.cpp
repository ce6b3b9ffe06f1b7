/*
 * Checks how a font map chooses a face to stand in for a missing one, how it keeps embedded font
 * data, and how a root holds its map. GetDefaultSubstitute answers without a map object, from the
 * face name and the fonts of the desktop. GetClosestInstalled first keeps an installed face, then
 * tries the map's own substitutes in order, and falls back to the default last. Embedded fonts are
 * kept by face name, and a clone has its own set of them.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/gdi/fonts/VCFontMap.h"
#include "support/MetricFontsDesktop.h"
#include "platform/story/text/CRoot.h"

namespace {

LOGFONT Font(const char16_t* face, LONG weight = FW_NORMAL, BYTE italic = 0)
{
    LOGFONT lf;
    lf.lfFaceName = CString(face);
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    return lf;
}

} // namespace

// Where fontconfig knows no face for a missing one (the tests' own fonts,
// without aliases) the free face of its look stands in.
TEST(FontMapTest, WindowsFacesMapToTheFreeFontOfTheirLook)
{
    struct Case
    {
        const char16_t* face;
        const char16_t* free;
    };
    // Case and surrounding spaces do not matter, as "  verdana " and "GEORGIA" show. A name that
    // is unknown or empty gets the sans face. The paths name serif files and still get the sans
    // face, which shows that they are not opened.
    const Case cases[] = {
        {u"Arial", u"DejaVu Sans"},           {u"  verdana ", u"DejaVu Sans"},   {u"Segoe UI", u"DejaVu Sans"},
        {u"Times New Roman", u"DejaVu Serif"}, {u"GEORGIA", u"DejaVu Serif"},     {u"Courier New", u"DejaVu Sans Mono"},
        {u"Consolas", u"DejaVu Sans Mono"},    {u"Some Display Face", u"DejaVu Sans"}, {u"", u"DejaVu Sans"},
        // A name is only a name, never a file to open.
        {u"/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", u"DejaVu Sans"},
        {u"..\\..\\Windows\\Fonts\\times.ttf", u"DejaVu Sans"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VCFontMap::GetDefaultSubstitute(CString(c.face)), CString(c.free)) << QString::fromUtf16(c.face).toStdString();
}

// On a desktop with the Liberation faces and fontconfig's metric aliases, a
// missing common face is drawn with its metric-compatible twin, the face
// the browser draws it with; a face fontconfig only meets with a generic
// family keeps the free face of its look, and a name is still only a name.
TEST(FontMapTest, MetricCompatibleFacesStandInWhereFontconfigNamesThem)
{
    // Held in an optional so that the test can end the desktop halfway through with reset and look
    // at the substitutes again.
    std::optional<MetricFontsDesktop> desktop(std::in_place);
    if (!desktop->IsReady())
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    struct Case
    {
        const char16_t* face;
        const char16_t* drawnWith;
    };
    const Case cases[] = {
        {u"Times New Roman", u"Liberation Serif"}, {u"times", u"Liberation Serif"},
        {u"Arial", u"Liberation Sans"},            {u"Helvetica", u"Liberation Sans"},
        {u"Courier New", u"Liberation Mono"},      {u"GEORGIA", u"DejaVu Serif"},
        {u"Verdana", u"DejaVu Sans"},              {u"Some Display Face", u"DejaVu Sans"},
        {u"/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf", u"DejaVu Sans"},
    };
    for (const Case& c : cases) {
        const QString face = QString::fromUtf16(c.face);
        EXPECT_EQ(VCFontMap::GetDefaultSubstitute(CString(c.face)).ToQString(), QString::fromUtf16(c.drawnWith))
            << face.toStdString();
        // Availability is wider than having a metric twin: Georgia and Verdana count as available
        // although a DejaVu face draws them. Only the unknown face and the path do not.
        EXPECT_EQ(VCFontMap::IsAvailable(CString(c.face)), face != u"Some Display Face" && !face.startsWith(u'/'))
            << face.toStdString();
    }
    desktop.reset();
    // The same name gave Liberation Serif above, so an answer remembered from then would fail
    // here.
    EXPECT_EQ(VCFontMap::GetDefaultSubstitute(CString(u"Times New Roman")), CString(u"DejaVu Serif"))
        << "the faces gone, the free face stands in again";
}

TEST(FontMapTest, ClosestInstalledFaceTakesTheDocumentsSubstitutesFirst)
{
    // The default substitute must really be installed, or the checks below would say nothing about
    // the choice between faces.
    ASSERT_TRUE(VCFontMap::IsInstalled(CString(u"DejaVu Sans")));
    EXPECT_TRUE(VCFontMap::IsInstalled(CString(u"dejavu serif")));
    EXPECT_FALSE(VCFontMap::IsInstalled(CString(u"No Such Face 1234")));
    EXPECT_FALSE(VCFontMap::IsInstalled(CString()));

    VCFontMap map;
    const LOGFONT missing = Font(u"No Such Face 1234", FW_BOLD);
    // With no entry in the map the default substitute is used.
    EXPECT_EQ(map.GetClosestInstalled(missing), CString(u"DejaVu Sans"));
    // An installed face is returned as it was asked for, without changing its case to the font's
    // own.
    EXPECT_EQ(map.GetClosestInstalled(Font(u"dejavu sans mono")), CString(u"dejavu sans mono"));

    // An entry is built from the missing font, followed by its substitutes in order of preference.
    // The first substitute is missing too, so the search has to go on to DejaVu Serif.
    VCMappedFonts entry{VCMappedFont(missing)};
    entry.Add(VCMappedFont(Font(u"Another Missing Face")));
    entry.Add(VCMappedFont(Font(u"DejaVu Serif")));
    map.SetMap(entry);
    EXPECT_EQ(map.GetClosestInstalled(missing), CString(u"DejaVu Serif"));
    // The count covers the two substitutes and not the missing font itself; the lookup ignores
    // case.
    EXPECT_EQ(map.GetMap(CString(u"NO SUCH FACE 1234"))->GetCount(), 2);

    // Setting the same face again replaces its entry.
    VCMappedFonts replaced{VCMappedFont(Font(u"no such face 1234"))};
    // Adds a substitute marked as the default kind, which reports the face the default resolves
    // to, here DejaVu Sans.
    replaced.AddDefault();
    map.SetMap(replaced);
    ASSERT_EQ(map.GetCount(), 1);
    EXPECT_EQ(map.Get(0).Get(0).GetFaceName(), CString(u"DejaVu Sans"));
    EXPECT_EQ(map.Get(0).Get(0).GetKind(), int(VCMappedFont::KindDefault));
    EXPECT_EQ(VCMappedFont(missing).GetFullFace(), CString(u"No Such Face 1234 Bold"));
    EXPECT_EQ(VCMappedFont(Font(u"Arial", FW_NORMAL, 1)).GetFullFace(), CString(u"Arial Italic"));
    EXPECT_TRUE(map.RemoveMap(CString(u"No Such Face 1234")));
    EXPECT_EQ(map.GetMap(CString(u"No Such Face 1234")), nullptr);
    // Once its only entry is removed, the map refuses an index with an exception, while a lookup
    // by name gives null.
    EXPECT_THROW(map.Get(0), std::out_of_range);
}

TEST(FontMapTest, EmbeddedFontsByFaceAndCopiesThatStandApart)
{
    VCFontMap map;
    EXPECT_FALSE(map.HasEmbedded());
    map.Embed(CString(u"House Face"), QByteArray("font data"));
    EXPECT_TRUE(map.IsEmbedded(CString(u"house face")));
    EXPECT_FALSE(map.IsEmbedded(CString(u"Arial")));
    // A name of nothing but spaces is refused, as embedded data is found by face name alone.
    EXPECT_THROW(map.Embed(CString(u"  "), QByteArray("x")), std::invalid_argument);
    // The same face in other letters replaces the data, so the count stays at one.
    map.Embed(CString(u"HOUSE FACE"), QByteArray("newer"));
    ASSERT_EQ(map.GetEmbeddedCount(), 1);
    EXPECT_EQ(map.GetEmbeddedData(CString(u"House Face")), QByteArray("newer"));

    // Emptying the clone must leave the fonts of the original in place.
    Kernel::CPtr<VCFontMap> copy(map.Clone());
    copy->RemoveEmbeddedFonts();
    EXPECT_TRUE(map.HasEmbedded());
    EXPECT_TRUE(map.RemoveEmbeddedFont(CString(u"House Face")));
    // Removing a face that is already gone reports false, and asking for its data gives an empty
    // array instead of throwing.
    EXPECT_FALSE(map.RemoveEmbeddedFont(CString(u"House Face")));
    EXPECT_TRUE(map.GetEmbeddedData(CString(u"House Face")).isEmpty());
}

TEST(FontMapTest, RootHoldsAMapAndIsToldWhenItChanges)
{
    // Counts the calls of the hook that the root makes when its map is set.
    struct CountingRoot : Story::CRoot
    {
        int changes = 0;
        void OnFontMapChanged() override { ++changes; }
    } root;
    ASSERT_NE(root.GetFontMap(), nullptr);
    EXPECT_EQ(root.GetFontMap()->GetCount(), 0);
    Kernel::CPtr<VCFontMap> map(new VCFontMap);
    map->Embed(CString(u"House Face"), QByteArray("x"));
    root.SetFontMap(map.get());
    EXPECT_TRUE(root.GetFontMap()->IsEmbedded(CString(u"House Face")));
    // Null does not leave the root without a map: it gets an empty one, so GetFontMap can be used
    // without a check. This counts as a change too, which makes two in all.
    root.SetFontMap(nullptr);
    EXPECT_NE(root.GetFontMap(), nullptr);
    EXPECT_FALSE(root.GetFontMap()->HasEmbedded());
    EXPECT_EQ(root.changes, 2);
}
