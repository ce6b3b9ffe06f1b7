// Navigation bars on a real site document: their two stored forms (every
// archive schema, generated children left out), when they are stale, how a
// rebuilt bar keeps its place, and the site map's columns.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../../model/GoldenImage.h"
#include "NavSiteFixture.h"
#include "document/web/GeneratedObjectUpdateMgr.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/WebSiteDocPage.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/render/CRenderContext.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/text/CStory.h"
#include "support/RenderedOnWhite.h"
#include "support/RoundTrip.h"
#include "support/document/FixtureBox.h"
#include "web/objects/GeneratedObjectRefresh.h"
#include "web/objects/NavBarObjectPosition.h"
#include "web/objects/RefreshBusyState.h"
#include "web/objects/SiteMapNavBarObject.h"

namespace {

using F = NavSiteFixture;

// Puts a site map on the page without building it, so it starts stale and without columns. It is
// handed over to the page's layer; callers use the returned pointer while the site lives and do
// not delete it.
SiteMapNavBarObject* PlaceSiteMap(NavSiteFixture& site, int page, int columns = 1)
{
    auto* map = new SiteMapNavBarObject;
    map->SetNumColumns(columns);
    // 36000 units are 48 pixels at 96 dpi, the offset that the drawing test counts from.
    map->ApplyTransform(V2DLtGeneral(V2DLtTranslate(36000, 36000)), 0);
    site.PageSpread(page)->GetNextLayer()->AddObject(map, true);
    return map;
}

// Each column's text, paragraphs joined by "|".
std::vector<std::string> ColumnTexts(SiteMapNavBarObject& map)
{
    std::vector<std::string> out;
    for (Tree* child = map.GetFirstChild(); child; child = child->GetNextSibling()) {
        // Children that are no text frame, or have no story yet, are passed over. They are missing
        // from the result instead of appearing as empty strings, so the size of the result counts
        // text columns.
        auto* frame = dynamic_cast<Frame*>(child);
        if (!frame || !frame->GetFrameLayout() || !frame->GetFrameLayout()->GetStory())
            continue;
        QString text = frame->GetFrameLayout()->GetStory()->GetText().ToQString();
        // Line feed, carriage return and the Unicode paragraph separator are treated alike, so the
        // expected strings do not depend on which one the story uses.
        text.replace(QChar(u'\n'), u'|').replace(QChar(u'\r'), u'|').replace(QChar(0x2029), u'|');
        // A closing paragraph mark would leave "Welcome|About|"; this trims it to "Welcome|About".
        // Empty paragraphs at the end disappear with it.
        while (text.endsWith(u'|'))
            text.chop(1);
        out.push_back(text.toStdString());
    }
    return out;
}

int ChildCount(const Tree& node)
{
    // Counts direct children and not their descendants. Taking a Tree lets it serve both for bars
    // and for position snapshots.
    int count = 0;
    for (const Tree* child = node.GetFirstChild(); child; child = child->GetNextSibling())
        ++count;
    return count;
}

// A bar's settings as text, to compare what was stored with what came back.
std::string Settings(const SiteMapNavBarObject& map)
{
    // Flags print as 0 or 1, so "2 H1 P1 A0" reads as kind 2, home and parent shown, anchors not.
    // The schema table below spells out whole strings of this form, so a change to the format here
    // means changing those rows too.
    std::string out =
        std::to_string(map.GetFactoryType()) + " H" + std::to_string(map.GetIncludeHome()) + " P" +
        std::to_string(map.GetIncludeParent()) + " A" + std::to_string(map.GetIncludeAnchors()) + " C" +
        std::to_string(map.GetHideCurrent()) + " N" + std::to_string(map.GetNamed()) + " O" +
        std::to_string(map.GetHorizontal()) + " @" + std::to_string(map.GetAnchorPoint()) + " T" +
        std::to_string(map.GetTarget().GetTargetType()) + ":" + Utf8(map.GetTarget().GetTargetName()) +
        " cols" + std::to_string(map.GetNumColumns()) + " m" + std::to_string(map.GetColumnMargin()) + " k" +
        std::to_string(map.GetKeepBlocksTogether()) + " i" + std::to_string(map.GetIndent());
    // Two digits for a level, default colour first and underline second: "10 10 11" underlines the
    // last level alone.
    for (int level = 0; level < SiteMapNavBarObject::kLevels; ++level)
        out +=
            " " + std::to_string(map.GetUseDefaultColour(level)) + std::to_string(map.GetUseUnderline(level));
    out += " texts:" + Utf8(map.GetCustomHomeText()) + "," + Utf8(map.GetCustomPrevText()) + "," +
           Utf8(map.GetCustomNextText()) + "," + Utf8(map.GetCustomUpText()) + "," +
           Utf8(map.GetCustomBackText());
    // The tree pointer is itself the first entry, so the walk starts on it and follows its
    // siblings. Entries further down are not printed, which is why the round trip test compares
    // the lists separately.
    if (map.GetCustomTree())
        for (const Tree* n = map.GetCustomTree(); n; n = n->GetNextSibling())
            out += " [" + Utf8(static_cast<const HyperlinkTree*>(n)->GetTitle()) + "]";
    return out;
}

// Gives the bar distinctive values, so that a setting lost in storing shows up as a difference
// instead of hiding behind an equal default.
void ChangeEverything(SiteMapNavBarObject& map)
{
    map.SetFactoryType(NavBarObject::Custom);
    map.SetIncludeHome(true);
    map.SetIncludeParent(true);
    map.SetIncludeAnchors(true);
    map.SetHideCurrent(true);
    map.SetNamed(true);
    // Horizontal is the default, so false is the telling value.
    map.SetHorizontal(false);
    map.SetAnchorPoint(NavBarObject::AnchorBottomRight);
    HyperlinkTarget target;
    target.SetTargetType(4);
    target.SetTargetName(CString(u"main"));
    map.SetTarget(target);
    // There is no root above the entries: the bar receives the first one, with "Two" as its
    // sibling and "One.1" below it.
    auto* first = new HyperlinkTree;
    first->GetHyperlink().SetURL(CString(u"https://example.org/a"));
    first->SetTitle(CString(u"One"));
    auto* child = new HyperlinkTree;
    child->SetTitle(CString(u"One.1"));
    first->AppendChild(child);
    auto* second = new HyperlinkTree;
    second->SetTitle(CString(u"Two"));
    first->AppendSibling(second);
    map.SetCustomTree(first);
    map.SetCustomHomeText(CString(u"Start"));
    map.SetCustomPrevText(CString(u"Back a page"));
    map.SetCustomNextText(CString(u"On"));
    map.SetCustomUpText(CString(u"Above"));
    map.SetCustomBackText(CString(u"Return"));
    map.SetNumColumns(3);
    map.SetColumnMargin(5000);
    map.SetKeepBlocksTogether(true);
    map.SetIndent(9000);
    // Level 1 gets the opposite of levels 0 and 2 in both settings. A form that stored one value
    // for the three levels, or shifted them by one, would not compare equal.
    for (int level = 0; level < SiteMapNavBarObject::kLevels; ++level) {
        map.SetUseDefaultColour(level, level != 1);
        map.SetUseUnderline(level, level == 1);
    }
}

// The bar is not const because the same Serialize both stores and loads.
QByteArray Store(SiteMapNavBarObject& map)
{
    return ArchiveBytes([&](CArchive& ar) { map.Serialize(ar); });
}

// An archive of the older schemas, written field by field as they stood.
QByteArray OldArchive(int mapSchema, int barSchema, int targetKind)
{
    return ArchiveBytes([&](CArchive& ar) {
        // The map's own schema number comes before that of the bar part, and the map's own fields
        // come last. The two numbers vary independently, so the conditions below test one or the
        // other.
        VCFF::SerializeSchema(ar, mapSchema);
        VCFF::SerializeSchema(ar, barSchema);
        SiteMapNavBarObject drawable;
        // Writes the base class part alone; the map's own Serialize would produce the present
        // layout.
        drawable.DrawObject::Serialize(ar);
        LONG kind = NavBarObject::SameLevel;
        VCFF::Serialize(ar, kind);
        bool parent = true, home = true, horizontal = false, named = true, hide = true, anchors = true;
        VCFF::Serialize(ar, parent);
        VCFF::Serialize(ar, home);
        VCFF::Serialize(ar, horizontal);
        // The archive has no field names, so a field may be written only from the schema that
        // introduced it and in this order. One value too many or too few would shift everything
        // read after it.
        if (barSchema >= 1)
            VCFF::Serialize(ar, named);
        if (barSchema >= 2)
            VCFF::Serialize(ar, hide);
        if (barSchema >= 3)
            VCFF::Serialize(ar, anchors);
        // Schemas 4 and 5 held the target as a bare number and a name; from 6 on the target object
        // writes itself. That is why this is a range with an alternative and not another added
        // field.
        if (barSchema == 4 || barSchema == 5) {
            LONG target = targetKind;
            CString frame(u"side");
            VCFF::Serialize(ar, target);
            VCFF::Serialize(ar, frame);
        } else if (barSchema >= 6) {
            HyperlinkTarget target;
            target.SetTargetType(targetKind);
            target.SetTargetName(CString(u"side"));
            target.Serialize(ar);
        }
        if (barSchema >= 7) {
            LONG point = NavBarObject::AnchorCenter;
            VCFF::Serialize(ar, point);
        }
        // Older maps have no columns, and the table expects them to read as one column, a margin
        // of 3750 and blocks not kept together.
        if (mapSchema >= 3) {
            LONG columns = 2, margin = 1000;
            bool keep = true;
            VCFF::Serialize(ar, columns);
            VCFF::Serialize(ar, margin);
            VCFF::Serialize(ar, keep);
        }
        LONG indent = 8000;
        VCFF::Serialize(ar, indent);
        for (int level = 0; level < SiteMapNavBarObject::kLevels; ++level) {
            // Two null object references are written for each level whatever the schema, ahead of
            // the flags that map schema 2 added.
            ar.WriteObject(nullptr);
            ar.WriteObject(nullptr);
            if (mapSchema >= 2) {
                // Underline differs at level 2 alone, which gives the "10 10 11" of the table.
                bool colour = true, underline = level == 2;
                VCFF::Serialize(ar, colour);
                VCFF::Serialize(ar, underline);
            }
        }
    });
}

} // namespace

TEST(NavBarStoredForms, ArchivesOfEverySchemaReadBack)
{
    // The first number is the kind, SameLevel, as the archive wrote it. The anchor point stays at
    // 4 until bar schema 7 stores the centre, which prints as 8. Target kinds 9 and -1 come back
    // as 0 while the frame name "side" is kept; 3 and 4 are taken as they are. Colours and
    // underlines are 00 before map schema 2, and a flag that the schema lacks reads as 0.
    const struct
    {
        int mapSchema;
        int barSchema;
        int targetKind;
        const char* settings;
    } rows[] = {
        {0, 0, 0, "2 H1 P1 A0 C0 N0 O0 @4 T0: cols1 m3750 k0 i8000 00 00 00 texts:,,,,"},
        {1, 1, 0, "2 H1 P1 A0 C0 N1 O0 @4 T0: cols1 m3750 k0 i8000 00 00 00 texts:,,,,"},
        {2, 2, 0, "2 H1 P1 A0 C1 N1 O0 @4 T0: cols1 m3750 k0 i8000 10 10 11 texts:,,,,"},
        {2, 3, 0, "2 H1 P1 A1 C1 N1 O0 @4 T0: cols1 m3750 k0 i8000 10 10 11 texts:,,,,"},
        {3, 4, 4, "2 H1 P1 A1 C1 N1 O0 @4 T4:side cols2 m1000 k1 i8000 10 10 11 texts:,,,,"},
        {3, 4, 9, "2 H1 P1 A1 C1 N1 O0 @4 T0:side cols2 m1000 k1 i8000 10 10 11 texts:,,,,"},
        {3, 5, -1, "2 H1 P1 A1 C1 N1 O0 @4 T0:side cols2 m1000 k1 i8000 10 10 11 texts:,,,,"},
        {3, 6, 3, "2 H1 P1 A1 C1 N1 O0 @4 T3:side cols2 m1000 k1 i8000 10 10 11 texts:,,,,"},
        {3, 7, 3, "2 H1 P1 A1 C1 N1 O0 @8 T3:side cols2 m1000 k1 i8000 10 10 11 texts:,,,,"},
    };
    for (const auto& row : rows) {
        SiteMapNavBarObject map;
        // The nested call writes the old bytes and the lambda reads them with the present
        // Serialize, so the one reader has to cope with each pair of schema numbers.
        EXPECT_EQ(ArchiveLoad(OldArchive(row.mapSchema, row.barSchema, row.targetKind),
                              [&](CArchive& ar) { map.Serialize(ar); }),
                  0)
            << row.mapSchema << "/" << row.barSchema;
        EXPECT_EQ(Settings(map), row.settings) << row.mapSchema << "/" << row.barSchema;
        EXPECT_EQ(map.GetFirstChild(), nullptr);
    }
}

TEST(NavBarStoredForms, EverySettingRoundTripsAndTheBytesAgain)
{
    SiteMapNavBarObject map;
    ChangeEverything(map);
    const QByteArray bytes = Store(map);
    SiteMapNavBarObject read;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    // The archive has no place for the custom link texts; everything else
    // (the list's labels and links too) comes back.
    SiteMapNavBarObject withoutTexts(map);
    // Goes through the five setters as member pointers and empties those texts on a copy. That
    // copy is what the archive can be expected to return.
    for (auto set :
         {&NavBarObject::SetCustomHomeText, &NavBarObject::SetCustomPrevText,
          &NavBarObject::SetCustomNextText, &NavBarObject::SetCustomUpText, &NavBarObject::SetCustomBackText})
        (withoutTexts.*set)(CString());
    EXPECT_EQ(Settings(read), Settings(withoutTexts));
    // Storing the loaded bar again and comparing bytes also catches differences that the settings
    // string does not print, such as entries below the top level of the custom list.
    EXPECT_EQ(Store(read), bytes);
    EXPECT_FALSE(read.IsUpToDate()) << "a loaded bar is stale";

    for (bool writesAll : {true, false}) {
        std::unique_ptr<SiteMapNavBarObject> copy = PropertyRoundTrip<SiteMapNavBarObject>(map, writesAll);
        ASSERT_NE(copy, nullptr);
        // Unlike the archive, the property form keeps the custom link texts, so the comparison is
        // with the full map.
        EXPECT_EQ(Settings(*copy), Settings(map)) << writesAll;
        ASSERT_NE(copy->GetCustomTree(), nullptr);
        EXPECT_TRUE(copy->GetCustomTree()->IsEqualList(map.GetCustomTree())) << writesAll;
    }
    // With defaults left out, an untouched bar must be rebuilt from the defaults that the reader
    // supplies.
    SiteMapNavBarObject plain;
    std::unique_ptr<SiteMapNavBarObject> defaults = PropertyRoundTrip<SiteMapNavBarObject>(plain, false);
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(Settings(*defaults), Settings(plain));
}

TEST(NavBarStoredForms, AHorizontalBarStaysHorizontalWhenItsDefaultIsLeftOut)
{
    for (bool horizontal : {true, false}) {
        SiteMapNavBarObject map;
        map.SetHorizontal(horizontal);
        VCClassPropertySession write(nullptr, false, false);
        // The round trip is done step by step here instead of through the helper, because the test
        // has to look at the XML in between.
        write.GetRoot()->PutObject(map.GetRuntimeClassName(), &map);
        const QByteArray xml = VCPropertyXml::Write(*write.GetRoot());
        // The name appears only when the bar is vertical. A horizontal bar leaves no trace in the
        // file, so the reader must turn the missing value into true and not into a cleared flag.
        EXPECT_EQ(xml.contains("Horizontal"), !horizontal) << xml.toStdString();
        // Read filling defaults, as a document is read.
        VCClassPropertySession session(nullptr, false, true);
        VCPropertyXml::Read(xml, *session.GetRoot());
        IPropHandler* handler = nullptr;
        ASSERT_TRUE(session.GetRoot()->TakeObject(handler, RUNTIME_CLASS(SiteMapNavBarObject)));
        // The handler arrives as a raw pointer and is owned by the test from here on.
        std::unique_ptr<SiteMapNavBarObject> back(dynamic_cast<SiteMapNavBarObject*>(handler));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetHorizontal(), horizontal);
    }
}

TEST(NavBarStoredForms, GeneratedChildrenNeverReachTheFile)
{
    NavSiteFixture site;
    SiteMapNavBarObject* map = PlaceSiteMap(site, F::About);
    // Storing a bar without children would prove nothing, so one column is built first.
    ASSERT_TRUE(map->Regenerate());
    ASSERT_EQ(ChildCount(*map), 1);
    const QByteArray bytes = Store(*map);
    // The bar on the page must look the same after saving as before it.
    EXPECT_EQ(ChildCount(*map), 1) << "the children are back after storing";
    // A clone comes without the generated children but with the same settings, so its bytes are
    // what a bar without columns would store.
    std::unique_ptr<SiteMapNavBarObject> childless(static_cast<SiteMapNavBarObject*>(map->Clone()));
    ASSERT_EQ(childless->GetFirstChild(), nullptr);
    EXPECT_EQ(bytes, Store(*childless)) << "a bar stores only its settings";
    SiteMapNavBarObject read;
    ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.GetFirstChild(), nullptr);
}

TEST(NavBarStoredForms, ACustomBarWithoutListReadsAsHome)
{
    SiteMapNavBarObject map;
    // No list is set, so there is nothing a custom bar could show; both readers turn it into a
    // Home bar instead of leaving it without entries.
    map.SetFactoryType(NavBarObject::Custom);
    std::unique_ptr<SiteMapNavBarObject> copy = PropertyRoundTrip<SiteMapNavBarObject>(map, true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetFactoryType(), NavBarObject::Home);
    SiteMapNavBarObject read;
    EXPECT_EQ(ArchiveLoad(Store(map), [&](CArchive& ar) { read.Serialize(ar); }), 0);
    EXPECT_EQ(read.GetFactoryType(), NavBarObject::Home) << "the archive form alike";
    EXPECT_EQ(read.GetCustomTree(), nullptr);
}

TEST(SiteMapBar, ListsTheSiteAsLinkedLinesAndRebuildsWhenTheSiteChanges)
{
    NavSiteFixture site;
    SiteMapNavBarObject* map = PlaceSiteMap(site, F::Team);
    EXPECT_FALSE(map->IsUpToDate());
    // The default kind lists the top level with its descendants, so Team and Contact stand between
    // About and Services.
    RefreshGeneratedObjects(&site.doc);
    EXPECT_TRUE(map->IsUpToDate());
    EXPECT_EQ(ColumnTexts(*map), (std::vector<std::string>{"Welcome|About|Team|Contact|Services|Blog"}));

    // Renaming a page and telling the site: stale, and rebuilt by the refresh.
    site.PageSpread(F::Team)->GetPageProperties()->SetPageName(CString(u"Crew"));
    // Hint 60 reports a change to the site. It marks the bar stale but does not rebuild it, so the
    // old lines stay until a refresh.
    site.doc.UpdateAllViews(nullptr, 60, nullptr);
    EXPECT_FALSE(map->IsUpToDate());
    // Refreshes the objects of this one page, which is enough for the map standing on it.
    RefreshSpread(&site.doc, site.PageSpread(F::Team), false, false);
    EXPECT_EQ(ColumnTexts(*map), (std::vector<std::string>{"Welcome|About|Crew|Contact|Services|Blog"}));

    // Anchor changes matter only to bars that show anchors.
    site.doc.UpdateAllViews(nullptr, 61, nullptr);
    // Hint 61 reports changed anchors. This bar shows none, so it stays up to date.
    EXPECT_TRUE(map->IsUpToDate());
    map->SetIncludeAnchors(true);
    // Discards the generated state, so the next refresh builds the map again with its anchors;
    // "Prices" then appears after its page.
    map->ResetGenerated();
    RefreshGeneratedObjects(&site.doc);
    EXPECT_EQ(ColumnTexts(*map),
              (std::vector<std::string>{"Welcome|About|Crew|Contact|Services|Prices|Blog"}));
    site.doc.UpdateAllViews(nullptr, 61, nullptr);
    // The same hint now makes the bar stale, because its lines include an anchor.
    EXPECT_FALSE(map->IsUpToDate());
}

// A custom list may hold a link of a kind text cannot carry (a hosted
// feed): its line is written as plain text and the rest stay links.
TEST(SiteMapBar, ALineOfAKindTextCannotLinkStaysPlainText)
{
    NavSiteFixture site;
    SiteMapNavBarObject* map = PlaceSiteMap(site, F::Team);
    map->SetFactoryType(NavBarObject::Custom);
    auto* feed = new HyperlinkTree;
    feed->GetHyperlink().SetType(Hyperlink::HostedFeed);
    feed->SetTitle(CString(u"Feed"));
    auto* page = new HyperlinkTree;
    page->GetHyperlink().SetURL(CString(u"https://example.org/a"));
    page->SetTitle(CString(u"Page"));
    // The ordinary link comes after the feed on purpose: it shows that the list goes on past the
    // line that cannot be linked.
    feed->AppendSibling(page);
    map->SetCustomTree(feed);
    RefreshGeneratedObjects(&site.doc);
    // The refresh must also finish and mark the bar current, or the bar would count as stale at
    // each following refresh.
    EXPECT_TRUE(map->IsUpToDate());
    EXPECT_EQ(ColumnTexts(*map), (std::vector<std::string>{"Feed|Page"}));
}

TEST(SiteMapBar, ABarOfTheCurrentPageIsStaleOnAnotherPage)
{
    NavSiteFixture site;
    SiteMapNavBarObject* same = PlaceSiteMap(site, F::Team);
    // One bar depends on the page it stands on and the other does not; the rest of the test
    // compares the two.
    same->SetFactoryType(NavBarObject::SameLevel);
    SiteMapNavBarObject* top = PlaceSiteMap(site, F::Team);
    RefreshGeneratedObjects(&site.doc);
    EXPECT_EQ(ColumnTexts(*same), (std::vector<std::string>{"Team|Contact"}))
        << "each entry with its descendants";
    ASSERT_TRUE(same->IsUpToDate() && top->IsUpToDate());
    for (SiteMapNavBarObject* bar : {same, top}) {
        // Unlink takes the bar out of its layer without deleting it, so the same object moves to
        // the other page with its built columns. Staleness must therefore come from the new page
        // and not from a fresh start.
        bar->Unlink();
        site.PageSpread(F::Contact)->GetNextLayer()->AddObject(bar, true);
    }
    EXPECT_FALSE(same->IsUpToDate()) << "its links follow the page it stands on";
    EXPECT_TRUE(top->IsUpToDate()) << "the top level is the same on every page";
    RefreshGeneratedObjects(&site.doc);
    // Contact has no sibling and nothing below it, so it is listed alone.
    EXPECT_EQ(ColumnTexts(*same), (std::vector<std::string>{"Contact"}));
}

// A rename tells every bar the site changed; only the bars that show the
// renamed page are built again, the others keep their children.
TEST(SiteMapBar, ARenameRebuildsOnlyTheBarsThatShowThePage)
{
    NavSiteFixture site;
    SiteMapNavBarObject* same = PlaceSiteMap(site, F::Team);
    same->SetFactoryType(NavBarObject::SameLevel);
    SiteMapNavBarObject* top = PlaceSiteMap(site, F::Team);
    RefreshGeneratedObjects(&site.doc);
    ASSERT_EQ(ColumnTexts(*same), (std::vector<std::string>{"Team|Contact"}));
    // The counts are taken after the first build, so the later checks measure just what the rename
    // causes.
    const int sameBuilds = same->GetRegenerateCount();
    const int topBuilds = top->GetRegenerateCount();
    // The address of the built column. If it is unchanged later, the column was kept and not
    // replaced by an equal one.
    const Tree* sameChild = same->GetFirstChild();

    // Services is not among the entries of the first bar, Team and Contact, but it is listed by
    // the second.
    site.PageSpread(F::Services)->GetPageProperties()->SetPageName(CString(u"Offers"));
    site.doc.UpdateAllViews(nullptr, 60, nullptr);
    // The bar was told of the change as well, yet what it would show is the same as before, so it
    // counts as current without a rebuild.
    EXPECT_TRUE(same->IsUpToDate()) << "its links show what they showed";
    EXPECT_FALSE(top->IsUpToDate());
    RefreshGeneratedObjects(&site.doc);
    EXPECT_EQ(same->GetRegenerateCount(), sameBuilds);
    EXPECT_EQ(same->GetFirstChild(), sameChild) << "kept, not built again";
    EXPECT_EQ(top->GetRegenerateCount(), topBuilds + 1);
    EXPECT_EQ(ColumnTexts(*top), (std::vector<std::string>{"Welcome|About|Team|Contact|Offers|Blog"}));

    // A page the bar shows, renamed below its entry, rebuilds it.
    site.PageSpread(F::Contact)->GetPageProperties()->SetPageName(CString(u"Reach us"));
    site.doc.UpdateAllViews(nullptr, 60, nullptr);
    // Contact stands below Team in this bar, so the comparison has to reach past the top entries.
    EXPECT_FALSE(same->IsUpToDate());
    RefreshGeneratedObjects(&site.doc);
    EXPECT_EQ(ColumnTexts(*same), (std::vector<std::string>{"Team|Reach us"}));
    EXPECT_TRUE(same->IsUpToDate() && top->IsUpToDate());
}

// The site map rebuilt with columns of the height (the next rebuild takes
// the bar's box).
static std::vector<std::string> ColumnsOfHeight(SiteMapNavBarObject& map, int height)
{
    // A bar takes its height from its present columns, so they are stretched first and the rebuild
    // then works with the new box. The map must have been built once before, or there is nothing
    // to stretch.
    for (Tree* child = map.GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* frame = static_cast<Frame*>(child);
        RECT placed = frame->GetBBox(true);
        // The box is in the frame's own coordinates. It is brought into the bar's before fitting,
        // so left, top and width stay and just the bottom edge moves.
        frame->GetTransform().ApplyTo(placed);
        frame->FitToRect(CRect(placed.left, placed.top, placed.right, placed.top + height), false);
        frame->InvalidateBounds(0);
    }
    // The bounds of the frames were reset first and those of the bar follow; otherwise the bar
    // could go on answering with its old height. The check below makes sure of the new one before
    // the rebuild relies on it.
    map.InvalidateBounds(0);
    EXPECT_EQ(map.GetBBox(true).Height(), height);
    EXPECT_TRUE(map.Regenerate());
    return ColumnTexts(map);
}

TEST(SiteMapBar, TwoColumnsKeepBlocksTogetherAndTheRestIsLeftOut)
{
    NavSiteFixture site;
    SiteMapNavBarObject* map = PlaceSiteMap(site, F::Welcome, 2);
    map->SetKeepBlocksTogether(true);
    // Builds the columns that ColumnsOfHeight needs to resize.
    ASSERT_TRUE(map->Regenerate());

    // Two lines a column: About's block starts the second column, does not
    // fit even there and is split; what the last column cannot take is
    // left out.
    EXPECT_EQ(ColumnsOfHeight(*map, 50000), (std::vector<std::string>{"Welcome", "About|Team"}));

    // Three or four lines a column: the block stays whole.
    const std::vector<std::string> columns = ColumnsOfHeight(*map, 75000);
    // The columns are indexed below, so their number must be certain.
    ASSERT_EQ(columns.size(), 2u);
    // A reverse search limited to position 0 is a test for "starts with".
    EXPECT_EQ(columns[0].rfind("Welcome", 0), 0u) << columns[0];
    // About opens the block and Contact closes it, so a column must hold both or neither. The
    // exact line breaks are left open, since three or four lines may fit depending on the font.
    for (const std::string& column : columns)
        EXPECT_EQ(column.find("About") != std::string::npos, column.find("Contact") != std::string::npos)
            << column;
    // The joined columns must be the beginning of the full list. Lines may be missing at the end,
    // but none may be skipped, repeated or swapped in between.
    const std::string joined = columns[0] + "|" + columns[1];
    EXPECT_EQ(std::string("Welcome|About|Team|Contact|Services|Blog").rfind(joined, 0), 0u)
        << "the lines keep the site's order: " << joined;

    // Without keeping blocks together the lines simply flow on.
    map->SetKeepBlocksTogether(false);
    // Two lines fit in a column, so four of the six are placed, and Services and Blog are left
    // out.
    EXPECT_EQ(ColumnsOfHeight(*map, 50000), (std::vector<std::string>{"Welcome|About", "Team|Contact"}));
}

// The map as printed at 96 dpi, on white.
static QImage DrawMap(SiteMapNavBarObject& map)
{
    return RenderedOnWhite(map, 460, 160, map.GetLocalTransform(),
                           [](VorelGDI::CRenderContextStack& context) {
                               context.SetDrawMode(VorelGDI::CRenderContext::DrawModePrint);
                           });
}

// Whether any pixel of the columns of the image from x0 to x1 is inked.
static bool Inked(const QImage& image, int x0, int x1)
{
    // The right edge x1 is excluded. The grey limit of 160 ignores faint smoothing at the edges of
    // letters, so it takes clearly dark ink to count.
    for (int y = 0; y < image.height(); ++y)
        for (int x = x0; x < x1; ++x)
            if (qGray(image.pixel(x, y)) < 160)
                return true;
    return false;
}

TEST(SiteMapBar, TwoColumnsDrawAsTheirLinkedLines)
{
    NavSiteFixture site;
    SiteMapNavBarObject* map = PlaceSiteMap(site, F::Welcome, 2);
    map->SetKeepBlocksTogether(true);
    ASSERT_TRUE(map->Regenerate());
    // 75000 units make columns 100 pixels high.
    const std::vector<std::string> columns = ColumnsOfHeight(*map, 75000);
    ASSERT_EQ(columns.size(), 2u);
    // An empty second column would make the check for ink there fail for the wrong reason.
    ASSERT_FALSE(columns[1].empty());
    const QImage image = DrawMap(*map);
    // The bar stands 48 pixels in; each column is about 197 pixels wide.
    EXPECT_TRUE(Inked(image, 48, 48 + 190)) << "the first column's lines";
    // Two columns of 197 pixels and a default margin of 5 (3750 units) end near 48 + 399. The
    // strips tested stop at 48 + 190 and begin again at 48 + 205, so ink close to the gap is
    // credited to neither column.
    EXPECT_TRUE(Inked(image, 48 + 205, 48 + 400)) << "the second column's lines";
    ExpectMatchesGolden(image, "site-map-two-columns.png");
}

TEST(NavBarPlacement, EveryAnchorPointStaysWhereItWas)
{
    // The anchor point numbers do not run in reading order: 0 to 3 are the middles of the top,
    // bottom, left and right edges, 4 to 7 the corners, and 8 the centre.
    const struct
    {
        int point;
        int x; // 0 left, 1 centre, 2 right of the previous box
        int y; // 0 top, 1 centre, 2 bottom
    } rows[] = {{0, 1, 0}, {1, 1, 2}, {2, 0, 1}, {3, 2, 1}, {4, 0, 0},
                {5, 2, 0}, {6, 0, 2}, {7, 2, 2}, {8, 1, 1}};
    // Picks the same reference point on whichever box it is given. For the previous box below,
    // point 0 gives x = (100000 + 160000) / 2 = 130000 and y = 200000.
    auto at = [](const CRect& r, int x, int y) {
        return CPoint(x == 0   ? r.left
                      : x == 2 ? r.right
                               : (r.left + r.right) / 2,
                      y == 0   ? r.top
                      : y == 2 ? r.bottom
                               : (r.top + r.bottom) / 2);
    };
    for (const auto& row : rows) {
        SiteMapNavBarObject map;
        map.SetAnchorPoint(row.point);
        const CRect previous(100000, 200000, 160000, 260000);
        // The rebuilt content has other proportions than the previous box and is shifted as well,
        // so aligning the wrong corner or edge gives a different position.
        auto* rebuilt = new FixtureBox(20000, 100000);
        rebuilt->ApplyTransform(V2DLtGeneral(V2DLtTranslate(5000, 7000)), 0);
        map.AppendChild(rebuilt);
        // The return value is the width of the previous box, here 60000, and not that of the
        // rebuilt content.
        EXPECT_EQ(map.AlignToAnchorPoint(previous), previous.Width());
        const VCRect now = map.GetBBox(true);
        RECT world = now;
        // GetBBox answers in the bar's own coordinates. Aligning changes the bar's transform, so
        // the result becomes visible only after applying it.
        map.GetTransform().ApplyTo(world);
        const CPoint want = at(previous, row.x, row.y);
        const CPoint got = at(CRect(world), row.x, row.y);
        EXPECT_EQ(got.x, want.x) << "point " << row.point;
        EXPECT_EQ(got.y, want.y) << "point " << row.point;
    }
    SiteMapNavBarObject untouched;
    // A bar that was never built has no former place to keep, and its empty box must not pull it
    // towards the origin.
    untouched.AlignToAnchorPoint(CRect(0, 0, 0, 50000));
    EXPECT_TRUE(untouched.GetTransform().IsIdentity()) << "a previous box without width moves nothing";
}

TEST(NavBarPlacement, AMirrorLeavesTheBarAsItIs)
{
    SiteMapNavBarObject map;
    map.ApplyTransform(V2DLtGeneral(V2DLtTranslate(1000, 2000)), 0);
    const V2DLtGeneral before = map.GetTransform();
    // Taken literally, this mirror would turn the offset 1000 into -1000 and the horizontal scale
    // into -1. Both mirrors must be ignored, so that the text of the bar does not come out
    // reversed.
    map.ApplyTransform(V2DLtGeneral(V2DLtScale(-1, 1)), 0);
    map.ApplyTransform(V2DLtGeneral(V2DLtScale(1, -1)), 0);
    EXPECT_EQ(map.GetTransform().GetDx(), before.GetDx());
    EXPECT_EQ(map.GetTransform().GetM11(), before.GetM11());
    EXPECT_EQ(map.GetTransform().GetM22(), before.GetM22());
}

TEST(NavBarPlacement, ASnapshotRestoresABarWhoseChildrenWereRebuilt)
{
    NavSiteFixture site;
    SiteMapNavBarObject* map = PlaceSiteMap(site, F::About);
    RefreshGeneratedObjects(&site.doc);
    // The snapshot records the bar together with the column it has now; the test owns it.
    std::unique_ptr<ObjectPosition> snapshot(map->CreatePosition(1));
    const double x = map->GetTransform().GetDx();
    map->ApplyTransform(V2DLtGeneral(V2DLtTranslate(50000, 0)), 0);
    site.doc.UpdateAllViews(nullptr, 11, nullptr);
    // The refresh replaces the column, so the child records in the snapshot no longer belong to
    // the children the bar has.
    RefreshGeneratedObjects(&site.doc);
    snapshot->Restore(true);
    // Restoring brings back the bar's own position, undoing the shift of 50000, while the rebuilt
    // column stays in place.
    EXPECT_EQ(map->GetTransform().GetDx(), x);
    EXPECT_EQ(ColumnTexts(*map).size(), 1u) << "the bar has its rebuilt column";
    EXPECT_EQ(ChildCount(*snapshot), 1) << "the snapshot keeps its child records";
}

TEST(NavBarPlacement, ASiteWithoutPagesHasNoCurrentPage)
{
    NavSiteFixture site;
    auto* map = new SiteMapNavBarObject;
    map->SetFactoryType(NavBarObject::SameLevel);
    // The bar goes on a special spread, which is still there after the ordinary pages are deleted,
    // so the pointer stays usable.
    site.doc.GetSpecialSpread(0)->GetNextLayer()->AddObject(map, true);
    site.doc.DeleteAllSpreads();
    EXPECT_EQ(map->GetCurrentPageSpread(), nullptr);
    // A SameLevel bar asks for the current page while it is built, so the refresh has to manage
    // without one.
    EXPECT_NO_THROW(RefreshGeneratedObjects(&site.doc));
}

TEST(GeneratedObjectRefreshes, NestedRefreshesShowTheirTextOnce)
{
    RefreshBusyState::GetStatusTextSink().SetStatusText(CString(u"Ready"));
    {
        // The text is shown when the object is made and put back when it goes out of scope, so the
        // braces decide when each check applies.
        const RefreshBusyState outer;
        EXPECT_EQ(Utf8(RefreshBusyState::GetStatusTextSink().GetStatusText()), "Refreshing objects");
        // A different text set in between shows whether the nested object writes its own; it must
        // leave this one standing.
        RefreshBusyState::GetStatusTextSink().SetStatusText(CString(u"Drawing"));
        {
            const RefreshBusyState inner;
            EXPECT_EQ(Utf8(RefreshBusyState::GetStatusTextSink().GetStatusText()), "Drawing");
        }
        EXPECT_EQ(RefreshBusyState::GetNesting(), 1);
    }
    // The outermost object returns to the text it found at the start, not to the one set while it
    // was active.
    EXPECT_EQ(Utf8(RefreshBusyState::GetStatusTextSink().GetStatusText()), "Ready");

    NavSiteFixture site;
    RefreshGeneratedObjects(&site.doc);
    EXPECT_EQ(Utf8(RefreshBusyState::GetStatusTextSink().GetStatusText()), "Ready")
        << "a document without generated objects leaves the text alone";
}

// A navigation bar's preview refreshes the objects of its own page on a
// worker thread: the status text and the wait cursor are the windows' and
// stay as they are (setting the cursor from a worker ended the program).
TEST(GeneratedObjectRefreshes, ARefreshOnAWorkerThreadShowsNothing)
{
    RefreshBusyState::GetStatusTextSink().SetStatusText(CString(u"Ready"));
    std::string during;
    // The starting values are wrong on purpose. If the worker did not run, -1 and true would fail
    // the checks below.
    int nesting = -1;
    bool cursor = true;
    std::thread worker([&] {
        // On a worker the object must do nothing: it shows no text, sets no cursor and does not
        // raise the nesting count.
        const RefreshBusyState busy;
        during = Utf8(RefreshBusyState::GetStatusTextSink().GetStatusText());
        nesting = RefreshBusyState::GetNesting();
        cursor = QGuiApplication::overrideCursor() != nullptr;
    });
    // The worker writes to local variables of this function, so they may be read only after it has
    // been joined.
    worker.join();
    EXPECT_EQ(during, "Ready");
    EXPECT_EQ(nesting, 0);
    EXPECT_FALSE(cursor);
    EXPECT_EQ(Utf8(RefreshBusyState::GetStatusTextSink().GetStatusText()), "Ready");
}

TEST(GeneratedObjectRefreshes, HintTwentyOneRebuildsAtOnceAndGoesNoFurther)
{
    NavSiteFixture site;
    SiteMapNavBarObject* map = PlaceSiteMap(site, F::About);
    GeneratedObjectUpdateMgr& manager = *site.doc.GetGeneratedObjectUpdateMgr();
    // The return value is the hint to pass on. Zero means that it was dealt with here; other hints
    // come back unchanged.
    EXPECT_EQ(manager.OnHint(21, nullptr), 0);
    // No refresh was called in between, so the map was built during OnHint itself.
    EXPECT_TRUE(map->IsUpToDate());
    EXPECT_EQ(manager.GetRefreshCount(), 1);
    // Taken as a starting value, so the check does not depend on how often the count rose before.
    // Hints 11, 12 and 60 must each add one, three in all, and still be passed on.
    const int sites = manager.GetSiteCount();
    for (int hint : {11, 12, 60})
        EXPECT_EQ(manager.OnHint(hint, nullptr), hint);
    EXPECT_EQ(manager.GetSiteCount(), sites + 3);
    // A hint that the manager has no use for is passed on as well.
    EXPECT_EQ(manager.OnHint(5, nullptr), 5);
}
