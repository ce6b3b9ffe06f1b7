// Flash styles of the older flat layout rebuilt in the grouped one as a
// bar is read, their values carried over; a style already converted is
// left alone.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/resources/FileResource.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "support/RoundTrip.h"
#include "web/navbars/ScriptNavBarLegacyStyle.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionColour.h"
#include "web/navbars/options/ScriptNavBarOptionCombo.h"
#include "web/navbars/options/ScriptNavBarOptionFontCombo.h"
#include "web/navbars/options/ScriptNavBarOptionInt.h"
#include "web/navbars/options/ScriptNavBarOptionResourceFile.h"
#include "web/navbars/options/ScriptNavBarOptionString.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"

namespace {

constexpr auto N = ScriptNavBarExportMethod::Normal;

// The result is a second counted pointer, built from the raw one while the local pointer still
// holds the movie, so the resource outlives this function.
Kernel::CPtr<VorelGDI::DocResource> Movie(const char16_t* name)
{
    Kernel::CPtr<FileResource> movie(new FileResource);
    movie->SetFileName(CString(name));
    return Kernel::CPtr<VorelGDI::DocResource>(movie.get());
}

// A style of the old layout playing the movie, with every old value the
// conversion reads set away from its default, and one of the wrong type.
std::unique_ptr<NavBarStyle> OldStyle(const char16_t* movie)
{
    // The tree is filled through a reference to its own list and then handed to the style with
    // true. Nothing here deletes the tree or the options appended to it.
    auto style = std::make_unique<NavBarStyle>();
    style->SetName(CString(u"Old"));
    style->SetType(CString(u"flash"));
    auto* root = new ScriptNavBarOptionTreeRoot;
    ScriptNavBarOptionList& list = root->GetOptionList();
    // The file name is the one thing that varies between callers, and after the conversion it
    // decides MBShp, MBGdt and AStTyp. The temporary pointer lives until the end of the statement,
    // so the raw pointer stays valid throughout Append.
    list.Append(new ScriptNavBarOptionResourceFile(CString(u"movie"), CString(u"Movie"), true, true, N,
                                                   Movie(movie).get()));
    list.Append(new ScriptNavBarOptionInt(CString(u"ButtonScale"), CString(u"Scale"), false, true, N, 100, 0, 200));
    // The four colours differ so that a value landing in the wrong option shows. 0x112233 is
    // expected in MBCl, MBHvCl and MBCrCl, 0x445566 in MBTxCl, 0x778899 in MBTxHvCl, MBTxCrCl and
    // SMBTxHvCl, and 0xAABBCC in SMBTxCl.
    const VorelGDI::CRGBColour button(0x112233u), font(0x445566u), over(0x778899u), subFont(0xAABBCCu);
    list.Append(new ScriptNavBarOptionColour(CString(u"MenuButtonItem1Col"), CString(), false, true, N, 0, &button,
                                             false, false));
    list.Append(new ScriptNavBarOptionColour(CString(u"FontColour"), CString(), false, true, N, 0, &font, false,
                                             false));
    list.Append(new ScriptNavBarOptionColour(CString(u"SubTextOver"), CString(), false, true, N, 0, &over, false,
                                             false));
    list.Append(new ScriptNavBarOptionColour(CString(u"SubFontColour"), CString(), false, true, N, 0, &subFont,
                                             false, false));
    list.Append(new ScriptNavBarOptionInt(CString(u"FontSize"), CString(), false, true, N, 14, 6, 60));
    // The wrong type: the default stays.
    list.Append(new ScriptNavBarOptionString(CString(u"SubFontSize"), CString(), false, true, N, CString(u"20")));
    // With this flag true the first test expects NHz at 0 and NHzM at 1, so the two cannot be
    // given the same index.
    list.Append(new ScriptNavBarOptionBool(CString(u"VerticalMenus"), CString(), false, true, N, true));
    list.Append(new ScriptNavBarOptionBool(CString(u"MenuDivider"), CString(), false, true, N, true));
    // The 7 has to arrive in MBHPd and the 4 below in NBSpc; equal numbers would hide a swap of
    // the two.
    list.Append(new ScriptNavBarOptionInt(CString(u"ButtonMargin"), CString(), false, true, N, 7, 0, 50));
    list.Append(new ScriptNavBarOptionInt(CString(u"ButtonSpace"), CString(), false, true, N, 4, 0, 50));
    auto* fontStyle = new ScriptNavBarOptionFontCombo;
    fontStyle->SetName(CString(u"FontStyle"));
    fontStyle->SetFont(CString(u"Courier New"));
    list.Append(fontStyle);
    // The lower-case name still has to map: georgia gives index 4 in SMBTxFt, as Courier New above
    // gives 3 in MBTxFt.
    auto* subFontStyle = new ScriptNavBarOptionFontCombo;
    subFontStyle->SetName(CString(u"SubFontStyle"));
    subFontStyle->SetFont(CString(u"georgia"));
    list.Append(subFontStyle);
    style->SetOptionTree(root, true);
    return style;
}

// An option's value as text: "c:RRGGBB" (or "c:none"), "i:n", "b:0/1".
std::string Value(const ScriptNavBarOption* option)
{
    // A name that FindOption does not find arrives here as null. Returning a text lets the
    // comparison fail with a readable message instead of a crash.
    if (!option)
        return "missing";
    // The casts are tried in this order and the first that fits decides the prefix. A combo's
    // index and a plain number both print as "i:", so a table row checks the value but not which
    // of the two types holds it.
    if (const auto* colour = dynamic_cast<const ScriptNavBarOptionColour*>(option)) {
        if (!colour->GetColour())
            return "c:none";
        // The number is printed in lower-case hex without leading zeros, so expected texts must
        // follow suit: 0xAABBCC gives "c:aabbcc", 0x0000FF gives "c:ff" and 0 gives "c:0".
        return "c:" + QString::number(colour->GetColour()->GetRGB(), 16).toStdString();
    }
    if (const auto* combo = dynamic_cast<const ScriptNavBarOptionCombo*>(option))
        return "i:" + std::to_string(combo->GetIndex());
    if (const auto* number = dynamic_cast<const ScriptNavBarOptionInt*>(option))
        return "i:" + std::to_string(number->GetValue());
    if (const auto* flag = dynamic_cast<const ScriptNavBarOptionBool*>(option))
        return std::string("b:") + (flag->GetValue() ? "1" : "0");
    return "other";
}

// Walks the sibling chain from the first group, so the names come in stored order and groups
// nested deeper are not listed. A tree without groups gives an empty list.
std::vector<std::string> GroupNames(const ScriptNavBarOptionTree& root)
{
    std::vector<std::string> names;
    for (const ScriptNavBarOptionTree* group = root.GetFirstGroup(); group; group = group->GetNextGroup())
        names.push_back(group->GetName().ToQString().toStdString());
    return names;
}

} // namespace

TEST(ScriptNavBarLegacyStyle, TheOldValuesLandInTheirNewOptions)
{
    std::unique_ptr<NavBarStyle> style = OldStyle(u"Designer_12.swf");
    ASSERT_TRUE(ScriptNavBarLegacyStyle::Convert(*style, nullptr));
    // The root is fetched after the conversion, because Convert may have put another tree in the
    // style; a pointer taken earlier could be stale.
    auto* root = dynamic_cast<ScriptNavBarOptionTreeRoot*>(style->GetOptionTree());
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->IsSimple());
    // The movie alone stays in the root's own list.
    ASSERT_EQ(root->GetOptionList().GetCount(), 1);
    EXPECT_EQ(root->GetOptionList().GetAt(0)->GetName().ToQString(), QStringLiteral("movie"));
    EXPECT_TRUE(root->GetOptionList().GetAt(0)->IsHidden());
    // The order counts as well as the names: the checks at the end reach navBar, navBarBtn and
    // anims by the indexes 0, 1 and 4.
    EXPECT_EQ(GroupNames(*root), (std::vector<std::string>{"navBar", "navBarBtn", "menu", "menuBtn", "anims"}));
    EXPECT_TRUE(root->GetFirstGroup()->IsSelected());

    const std::map<std::string, std::string> expected = {
        // Old values carried over.
        {"NHz", "i:0"},          {"NHzM", "i:1"},          {"NBSpc", "i:4"},          {"NDv", "b:1"},
        {"MBCl", "c:112233"},    {"MBHvCl", "c:112233"},   {"MBCrCl", "c:112233"},    {"MBTxCl", "c:445566"},
        {"MBTxHvCl", "c:778899"}, {"MBTxCrCl", "c:778899"}, {"MBTxFt", "i:3"},         {"MBTxSz", "i:14"},
        {"MBHPd", "i:7"},        {"SMBTxCl", "c:aabbcc"},  {"SMBTxHvCl", "c:778899"}, {"SMBTxFt", "i:4"},
        {"SMBTxSz", "i:11"},
        // Defaults, and what the movie's class picks (Designer_12: tabs
        // in light glass).
        {"SMBCl", "c:3c3c3c"},   {"MBShp", "i:2"},         {"MBGdt", "i:1"},          {"AStTyp", "i:0"},
        {"NDvCl", "c:0"},        {"NCl", "c:ff"},          {"NBkCol", "c:none"},      {"NTm", "i:500"},
        {"SMBTxAl", "i:0"},      {"MBTxAl", "i:1"},
    };
    // The root's own list holds just the movie, so these lookups succeed only if FindOption
    // searches the groups too. The option's name is added to the message because the loop reports
    // the same line for each row.
    for (const auto& [name, value] : expected)
        EXPECT_EQ(Value(root->FindOption(CString(QString::fromStdString(name)))), value) << name;
    // No particle type file in the types folder: no hover animations.
    EXPECT_EQ(root->FindOption(CString(u"AHvTyp")), nullptr);
    // The counts catch an option that is added or lost without being in the table above. Whoever
    // changes what the conversion puts in a group has to change the number here.
    EXPECT_EQ(root->GetGroupAt(4)->GetOptionList().GetCount(), 3);
    EXPECT_EQ(root->GetGroupAt(0)->GetOptionList().GetCount(), 18);
    EXPECT_EQ(root->GetGroupAt(1)->GetOptionList().GetCount(), 21);
}

TEST(ScriptNavBarLegacyStyle, EachOldMovieGivesItsButtonsAndAnimation)
{
    // One row per movie name with the MBShp, MBGdt and AStTyp it must give. The match minds case:
    // Designer_12.swf gives 2, 1 and 0, while designer_12.swf gives three zeros, just like the
    // unrelated other.swf.
    const struct
    {
        const char16_t* movie;
        const char* shape;
        const char* gradient;
        const char* state;
    } rows[] = {
        {u"Designer_12.swf", "i:2", "i:1", "i:0"}, {u"Designer_08.swf", "i:1", "i:2", "i:0"},
        {u"Designer_07.swf", "i:0", "i:2", "i:6"}, {u"Particle_01.swf", "i:0", "i:0", "i:0"},
        {u"designer_12.swf", "i:0", "i:0", "i:0"}, {u"other.swf", "i:0", "i:0", "i:0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.movie).toStdString());
        // Convert changes the style in place and returns false for a converted one, so each row
        // needs a style of its own.
        std::unique_ptr<NavBarStyle> style = OldStyle(row.movie);
        ASSERT_TRUE(ScriptNavBarLegacyStyle::Convert(*style, nullptr));
        EXPECT_EQ(Value(style->GetOptionTree()->FindOption(CString(u"MBShp"))), row.shape);
        EXPECT_EQ(Value(style->GetOptionTree()->FindOption(CString(u"MBGdt"))), row.gradient);
        EXPECT_EQ(Value(style->GetOptionTree()->FindOption(CString(u"AStTyp"))), row.state);
    }
}

TEST(ScriptNavBarLegacyStyle, AConvertedStyleIsLeftAloneAndAnEarlyOneGetsItsBackdrop)
{
    std::unique_ptr<NavBarStyle> style = OldStyle(u"Designer_08.swf");
    ASSERT_TRUE(ScriptNavBarLegacyStyle::Convert(*style, nullptr));
    // The copy is taken before the second call, so it can show that a false result also means an
    // untouched tree. It serves again further down as the state the repaired tree must reach.
    std::unique_ptr<ScriptNavBarOptionTree> converted(style->GetOptionTree()->Clone());
    EXPECT_FALSE(ScriptNavBarLegacyStyle::Convert(*style, nullptr));
    EXPECT_TRUE(style->GetOptionTree()->IsEqual(*converted));

    // The first release of the new layout: no backdrop colour yet.
    ASSERT_TRUE(style->GetOptionTree()->GetFirstGroup()->GetOptionList().Remove(CString(u"NBkCol")));
    // Here the result is true because the tree changed, though just by the one option. The
    // backdrop comes back without a colour, and the whole tree equals the copy again, so the other
    // values were not reset.
    EXPECT_TRUE(ScriptNavBarLegacyStyle::Convert(*style, nullptr));
    EXPECT_EQ(Value(style->GetOptionTree()->GetFirstGroup()->GetOptionList().Find(CString(u"NBkCol"))), "c:none");
    EXPECT_TRUE(style->GetOptionTree()->IsEqual(*converted));

    // Neither a style that is no Flash style nor one without a navBar
    // group changes.
    auto plain = std::make_unique<NavBarStyle>();
    // The raw pointer is still read after the style has taken the tree. That holds because Convert
    // must leave this very tree in place.
    auto* root = new ScriptNavBarOptionTreeRoot;
    root->GetOptionList().Append(new ScriptNavBarOptionInt(CString(u"ButtonScale"), CString(), false, true, N, 1, 0, 9));
    plain->SetOptionTree(root, true);
    EXPECT_FALSE(ScriptNavBarLegacyStyle::Convert(*plain, nullptr));
    EXPECT_EQ(root->GetOptionList().GetCount(), 1);
    // The reverse of the case above: this tree has a resource file option but no ButtonScale,
    // while the plain one has ButtonScale but no resource file. OldStyle has both and is
    // converted.
    auto flat = std::make_unique<NavBarStyle>();
    auto* flatRoot = new ScriptNavBarOptionTreeRoot;
    flatRoot->GetOptionList().Append(new ScriptNavBarOptionResourceFile);
    flat->SetOptionTree(flatRoot, true);
    EXPECT_FALSE(ScriptNavBarLegacyStyle::Convert(*flat, nullptr));
}

TEST(ScriptNavBarLegacyStyle, FontNamesMapToTheNewListsByAPartOfTheirName)
{
    // Arial Black contains Arial as well, so the longer name has to win: it gives 1, while ARIAL
    // gives 0 whatever its case. Times is enough for 6, and an empty name gets 8, the same index
    // as Verdana.
    const struct
    {
        const char16_t* name;
        int index;
    } rows[] = {{u"Tahoma", 5},  {u"Arial Black", 1}, {u"ARIAL", 0},       {u"Courier New", 3}, {u"Times", 6},
                {u"Comic Sans", 2}, {u"Trebuchet MS", 7}, {u"Georgia", 4}, {u"Verdana", 8},     {u"", 8}};
    for (const auto& row : rows)
        EXPECT_EQ(ScriptNavBarLegacyStyle::MapLegacyFontName(CString(row.name)), row.index)
            << QString::fromUtf16(row.name).toStdString();
}

TEST(ScriptNavBarLegacyStyle, ReadingABarConvertsItsSharedStyle)
{
    ScriptNavBarObject bar;
    bar.SetScriptName(CString(u"flash"));
    Kernel::CPtr<NavBarStyleDocAsset> asset(new NavBarStyleDocAsset);
    // The release hands the style over as a raw pointer, with true to pass on its ownership.
    // Convert is not called anywhere in this test, so the new groups in the copy can come only
    // from storing and reading the bar.
    asset->SetStyle(OldStyle(u"Designer_07.swf").release(), true);
    bar.SetNavBarStyleDocAsset(asset.get());
    const std::unique_ptr<ScriptNavBarObject> copy = PropertyRoundTrip<ScriptNavBarObject>(bar, false);
    ASSERT_TRUE(copy && copy->GetNavBarStyle());
    EXPECT_EQ(GroupNames(*copy->GetNavBarStyle()->GetOptionTree()),
              (std::vector<std::string>{"navBar", "navBarBtn", "menu", "menuBtn", "anims"}));
    // Of the movies tried in this file, just Designer_07.swf gives 6, so this also shows that the
    // movie's file name survived the storing and was there when the conversion ran.
    EXPECT_EQ(Value(copy->GetNavBarStyle()->GetOptionTree()->FindOption(CString(u"AStTyp"))), "i:6");
}
