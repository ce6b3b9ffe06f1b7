// The Fonts tab's list: the search text's groups and terms, the order of
// the names, and the sections over the fonts the tests install.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/gdi/fonts/VCFontCollections.h"
#include "platform/gdi/fonts/VCMRUFonts.h"
#include "settings/AppAttributesMgr.h"
#include "support/TempDir.h"
#include "ui/controls/FontListBox.h"
#include "ui/controls/FontMetaFunctor.h"

namespace {

// Checks FontListBox at two levels. The query and order tests hand it fonts made here from a name
// and trait bits and look at what SelectFonts or SortFonts returns, with no window created. The
// section tests create the list over the installed fonts and read its rows back as strings, so
// headers, fonts and their order are compared together. Settings, collections and recent fonts are
// reached through shared objects, which is why the fixtures point the registry at temporary files
// before a list is made.
VCFont Font(const char16_t* face, unsigned traits = 0)
{
    LOGFONT log;
    log.lfFaceName = CString(face);
    return VCFont(log, false, VCFont::WebUnknown, traits);
}

std::vector<QString> Names(const std::vector<VCFont>& fonts)
{
    std::vector<QString> names;
    for (const VCFont& font : fonts)
        names.push_back(font.GetFaceName().ToQString());
    return names;
}

// A fresh user registry, so that the sections' settings and the
// favourites start from their defaults.
class FreshSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters: the registry gets its new files first, then the attributes are set to
        // defaults, and only then are the collections read again, so that they do not come from
        // the earlier files.
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            m_dir.File(QStringLiteral("install.txt")));
        GetAppAttributes()->SetDefaults();
        VCFontCollections::Instance().Reload();
    }
    void TearDown() override { VCFontCollections::Instance().Reload(); }
    // Destroyed after TearDown has run, so the directory still exists during the Reload there.
    TempDir m_dir;
};

using FontListQuery = FreshSettings;

TEST_F(FontListQuery, GroupsAreAlternativesAndTermsMustAllPass)
{
    // Not in sorted order, "Epsilon Mono" being last, so the expected lists also show that
    // SelectFonts sorts what it returns.
    const std::vector<VCFont> fonts = {
        Font(u"Alpha Sans", VCFont::TraitBold),      Font(u"Beta Serif", VCFont::TraitBold | VCFont::TraitItalic),
        Font(u"Serif Gamma", VCFont::TraitItalic),   Font(u"sans delta"),
        Font(u"Epsilon Mono", VCFont::TraitMonospaced),
    };
    // Registered by address, so the tests are declared before the list and outlive it.
    IsFontBold bold;
    IsFontItalic italic;
    FontListBox list;
    list.RegisterTest(CString(u"bold"), &bold);
    list.RegisterTest(CString(u"italic"), &italic);
    // A comma separates groups and a blank separates terms. "sans, ^ser" takes "Alpha Sans" and
    // "sans delta" by the first group and "Serif Gamma" by the second; "Beta Serif" has "Ser" only
    // inside its name. "SERIF :bold" ignores case and drops "Serif Gamma", which is italic but not
    // bold.
    const struct
    {
        const char16_t* query;
        std::vector<QString> listed;
    } cases[] = {
        // A plain text, then a group of a name that starts with another.
        {u"sans, ^ser", {QStringLiteral("Alpha Sans"), QStringLiteral("Serif Gamma"), QStringLiteral("sans delta")}},
        // Two named tests by the start of their names: both must pass.
        {u":bo :it", {QStringLiteral("Beta Serif")}},
        // A name no test has: its group holds no test and passes every font.
        {u":zz", {QStringLiteral("Alpha Sans"), QStringLiteral("Beta Serif"), QStringLiteral("Epsilon Mono"),
                  QStringLiteral("Serif Gamma"), QStringLiteral("sans delta")}},
        // A bare prefix ends its group at once, whatever follows.
        {u": mono", {QStringLiteral("Alpha Sans"), QStringLiteral("Beta Serif"), QStringLiteral("Epsilon Mono"),
                     QStringLiteral("Serif Gamma"), QStringLiteral("sans delta")}},
        {u"SERIF :bold", {QStringLiteral("Beta Serif")}},
        {u"^serif", {QStringLiteral("Serif Gamma")}},
        {u"nothing", {}},
        {u"", {QStringLiteral("Alpha Sans"), QStringLiteral("Beta Serif"), QStringLiteral("Epsilon Mono"),
               QStringLiteral("Serif Gamma"), QStringLiteral("sans delta")}},
    };
    for (const auto& row : cases) {
        // One list serves all the cases, so each query must fully replace the one before.
        list.SetQuery(CString(row.query));
        EXPECT_EQ(Names(list.SelectFonts(fonts)), row.listed) << QString::fromUtf16(row.query).toStdString();
    }
}

TEST_F(FontListQuery, ARegisteredNameIsReplacedNotRepeated)
{
    IsFontBold bold;
    IsFontItalic italic;
    FontListBox list;
    list.RegisterTest(CString(u"style"), &bold);
    list.RegisterTest(CString(u"style"), &italic);
    list.SetQuery(CString(u":style"));
    // Only "I" may be listed. Had the first test stayed, "B" would be listed instead; had both
    // stayed and both been required, neither font would pass.
    EXPECT_EQ(Names(list.SelectFonts({Font(u"B", VCFont::TraitBold), Font(u"I", VCFont::TraitItalic)})),
              std::vector<QString>{QStringLiteral("I")});
}

TEST(FontListOrder, VerticalFacesComeLastAndCaseCounts)
{
    // By character code "Z" comes before "b", so "Zeta" precedes "beta". The "@" comes before the
    // letters as well, so putting those names last takes a rule of its own; among themselves they
    // keep the usual order.
    std::vector<VCFont> fonts = {Font(u"@Alpha"), Font(u"beta"), Font(u"Zeta"), Font(u"@Aardvark"), Font(u"Alpha")};
    FontListBox::SortFonts(fonts);
    EXPECT_EQ(Names(fonts), (std::vector<QString>{QStringLiteral("Alpha"), QStringLiteral("Zeta"),
                                                  QStringLiteral("beta"), QStringLiteral("@Aardvark"),
                                                  QStringLiteral("@Alpha")}));
}

TEST_F(FontListQuery, RefreshIfQueriedMatchesWholeNamedTerms)
{
    FontListBox list;
    // A term with a colon must match to its end: ":usedx" is not ":used", while a comma after it
    // does no harm. A plain text matches on a part and without regard to case, as "deja" does in
    // "DejaVu".
    const struct
    {
        const char16_t* query;
        const char16_t* text;
        bool queried;
    } cases[] = {
        {u"sans :used", u":used", true},
        {u":used, mono", u":used", true},
        {u":usedx", u":used", false},
        {u":styles", u":used", false},
        {u"DejaVu", u"deja", true},
        {u"DejaVu", u"serif", false},
    };
    for (const auto& row : cases) {
        list.SetQuery(CString(row.query));
        EXPECT_EQ(list.RefreshIfQueried(CString(row.text)), row.queried)
            << QString::fromUtf16(row.query).toStdString() << " / " << QString::fromUtf16(row.text).toStdString();
    }
}

// The list made as the panel makes it, over the installed fonts.
class FontListSections : public FreshSettings
{
protected:
    void SetUp() override
    {
        // The base comes first because it sets the defaults, which would otherwise overwrite the
        // value set next. That value must in turn be there before Create.
        FreshSettings::SetUp();
        // The web-safe section starts hidden; the test that shows it sets it.
        GetAppAttributes()->Set(CString(u"FontList Websafe"), 0);
        m_list.resize(250, 4000);
        // A fatal failure in SetUp keeps the test body from running, so no test works on a list
        // that was not created.
        ASSERT_TRUE(m_list.Create(0, QRect(0, 0, 250, 4000), nullptr, 31153));
    }
    // Each row: a header's title, or the font's name after two spaces.
    std::vector<QString> Rows() const
    {
        std::vector<QString> rows;
        for (int i = 0; i < m_list.GetCount(); ++i) {
            // A null header cell marks a font row, and only then is the font cell asked for. The
            // two spaces keep a font apart from a header with the same text.
            if (const FontListHeaderCell* header = m_list.GetHeaderCell(i))
                rows.push_back(header->GetTitle().ToQString());
            else
                rows.push_back(QStringLiteral("  ") + m_list.GetFontCell(i)->GetName().ToQString());
        }
        return rows;
    }
    // Returns the first row whose whole text is equal, or -1. A font's name needs its two leading
    // spaces, and "  DejaVu Sans" does not find "  DejaVu Sans Mono".
    int RowOf(const QString& text) const
    {
        const std::vector<QString> rows = Rows();
        const auto found = std::find(rows.begin(), rows.end(), text);
        return found == rows.end() ? -1 : int(found - rows.begin());
    }
    // The row must exist. Clicking a header changes the rows below it, so a row number found
    // earlier should be looked up again.
    void Click(int row)
    {
        QTest::mouseClick(m_list.viewport(), Qt::LeftButton, Qt::NoModifier, m_list.GetItemRect(row).center());
    }
    FontListBox m_list;
};

TEST_F(FontListSections, EmptyFavouritesShowNoHeaderAndWebSafeAlwaysShowsItsOwn)
{
    // Replaces the 0 from SetUp. The list already exists by now, so Populate is called to build
    // the rows from the new setting.
    GetAppAttributes()->Set(CString(u"FontList Websafe"), 1);
    m_list.Populate();
    const std::vector<QString> rows = Rows();
    const QString favourites = LoadResString(2397).ToQString();
    const QString websafe = LoadResString(6842).ToQString();
    const QString all = LoadResString(1116).ToQString();
    EXPECT_EQ(RowOf(favourites), -1);
    EXPECT_EQ(RowOf(LoadResString(4824).ToQString()), -1) << "nothing used recently";
    ASSERT_EQ(RowOf(websafe), 0) << "the test fonts hold no web-safe face, yet the header shows";
    // Row 1 directly after row 0 means that the web-safe section has a header and no fonts; the
    // fonts checked next therefore start at row 2.
    ASSERT_EQ(RowOf(all), 1);
    EXPECT_GE(RowOf(QStringLiteral("  DejaVu Sans")), 2);
    EXPECT_GE(RowOf(QStringLiteral("  DejaVu Serif")), 2);
}

TEST_F(FontListSections, FavouritesAndRecentFontsHaveTheirSections)
{
    const VCFont* serif = FontListBox::FindInstalledFont(CString(u"DejaVu Serif"));
    ASSERT_NE(serif, nullptr);
    // Toggling adds the font here, because the favourites start out empty in the fresh registry.
    VCFontCollections::Instance().ToggleInCollection(LoadResString(FontListBox::kFavouritesName), *serif);
    VCMRUFonts::Instance().Add(CString(u"DejaVu Sans Mono"));
    VCMRUFonts::Instance().Add(CString(u"No Such Face"));
    // The list follows both changes itself.
    const std::vector<QString> rows = Rows();
    // Needed before rows[0] to rows[4] are read: two sections of a header and one font each, then
    // the header of all fonts.
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[0], LoadResString(2397).ToQString());
    EXPECT_EQ(rows[1], QStringLiteral("  DejaVu Serif"));
    EXPECT_EQ(rows[2], LoadResString(4824).ToQString());
    EXPECT_EQ(rows[3], QStringLiteral("  DejaVu Sans Mono")) << "a face not installed is not listed";
    EXPECT_EQ(rows[4], LoadResString(1116).ToQString());
    // The favourites are kept for the next run.
    VCFontCollections::Instance().Reload();
    // The collection is looked up under string 3989, while its header shows string 2397; the
    // stored name and the title are separate strings.
    EXPECT_TRUE(VCFontCollections::Instance().GetFontCollection(LoadResString(3989))->Contains(CString(u"DejaVu Serif")));
}

TEST_F(FontListSections, AHeaderClickCollapsesAndExpandsItsSection)
{
    const QString all = LoadResString(1116).ToQString();
    const int header = RowOf(all);
    ASSERT_GE(header, 0);
    const int expanded = m_list.GetCount();
    // The section must hold at least one font, or collapsing it would change nothing that the test
    // can see.
    ASSERT_GT(expanded, header + 1);
    Click(header);
    // The section of all fonts is the last, so collapsing it leaves the rows up to and including
    // its header: with the header at row 0, one row.
    EXPECT_EQ(m_list.GetCount(), header + 1) << "only the header is left";
    // The state is kept in the settings: 2 is collapsed and 1 expanded, as the check after the
    // second click shows.
    EXPECT_EQ(FontListBox::GetSectionState(CString(u"FontList All"), 0), 2);
    Click(RowOf(all));
    EXPECT_EQ(m_list.GetCount(), expanded);
    EXPECT_EQ(FontListBox::GetSectionState(CString(u"FontList All"), 0), 1);
}

TEST_F(FontListSections, InstalledTraitsFeedTheNamedTests)
{
    IsFontMonospaced mono;
    IsFontBold bold;
    m_list.RegisterTest(CString(u"monospaced"), &mono);
    m_list.RegisterTest(CString(u"bold"), &bold);
    m_list.SetQuery(CString(u":mono"));
    // ":mono" finds the test by the start of "monospaced". SetQuery rebuilds the rows of a created
    // list itself, so they can be read straight away.
    EXPECT_EQ(Rows(), (std::vector<QString>{LoadResString(1116).ToQString(), QStringLiteral("  DejaVu Sans Mono")}));
    m_list.SetQuery(CString(u"dejavu :bold"));
    EXPECT_NE(RowOf(QStringLiteral("  DejaVu Serif")), -1);
    EXPECT_EQ(RowOf(QStringLiteral("  DejaVu Math TeX Gyre")), -1) << "a family with no bold face of its own";
}

TEST_F(FontListSections, ClicksOnFontsAndHoverReachTheOwner)
{
    std::vector<std::pair<int, int>> told;
    m_list.SetNotifyHandler([&](int code, int index) {
        told.emplace_back(code, index);
        return 0;
    });
    m_list.show();
    const int row = RowOf(QStringLiteral("  DejaVu Sans"));
    ASSERT_GE(row, 0);
    // The pointer is moved first so that the hover is told before the click. The whole sequence is
    // compared, so a second hover notice from the click on the same spot would fail the test.
    QTest::mouseMove(m_list.viewport(), m_list.GetItemRect(row).center());
    Click(row);
    const std::vector<std::pair<int, int>> expected = {{FontListBox::NotifyHotChanged, row},
                                                       {FontListBox::NotifyClick, row}};
    EXPECT_EQ(told, expected);
    EXPECT_TRUE(m_list.GetCell(row)->IsSelected());
}

} // namespace
