/*
 * Checks that a navigation menu's settings survive being stored, copied and filled from a colour
 * scheme. A record with changed fields goes through an archive and through the property form and
 * is compared field by field with what was written. Archives of older schemas are put together by
 * hand, to pin which fields each schema holds and how a number in them becomes a font name. The
 * remaining tests cover the values of a new record, the ownership of colours in copies and the
 * scheme colour each menu colour takes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/ColourScheme.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/kernel/CPtr.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/mfc/CArchive.h"
#include "support/RoundTrip.h"
#include "web/export/text/HtmlTextHelpers.h"
#include "web/export/navbars/WebNavMenuProperties.h"

namespace {

using Menu = WebNavMenuProperties;

// Every field away from its default, with two colours and no others.
Menu Changed()
{
    // Starts from a new record, so a field that a stored form forgets comes back with its default
    // and fails the comparison. Opacity, for instance, is 40 here and 100 in a new record.
    Menu menu;
    menu.m_bEnabled = false;
    menu.m_bLinesBetweenItems = true;
    menu.m_bIsShowBottom = false;
    menu.m_bIsShowRight = false;
    menu.m_nBorderSize = 3;
    menu.m_nFontSize = 9000;
    menu.m_nOpacity = 40;
    menu.m_nWidth = 150;
    menu.m_nGap = 4;
    menu.m_nTextAlignment = 2;
    menu.m_nFirstPopup = 3;
    menu.m_nTextStyle = 5;
    menu.SetFontName(CString(u"Verdana"));
    const VorelGDI::CRGBColour red(0x0000FF);
    const VorelGDI::CRGBColour blue(0xFF0000);
    menu.SetColour(Menu::BorderColour, &red);
    menu.SetColour(Menu::ArrowHiColour, &blue);
    return menu;
}

// Compares two records field by field; form names the way of storing in the failure message. A
// field added to the record needs a line here and a changed value in Changed, or the round trips
// won't notice its loss.
void ExpectSame(const Menu& read, const Menu& written, const char* form)
{
    EXPECT_EQ(read.m_bEnabled, written.m_bEnabled) << form;
    EXPECT_EQ(read.m_bLinesBetweenItems, written.m_bLinesBetweenItems) << form;
    EXPECT_EQ(read.m_bIsShowBottom, written.m_bIsShowBottom) << form;
    EXPECT_EQ(read.m_bIsShowRight, written.m_bIsShowRight) << form;
    EXPECT_EQ(read.m_nBorderSize, written.m_nBorderSize) << form;
    EXPECT_EQ(read.m_nFontSize, written.m_nFontSize) << form;
    EXPECT_EQ(read.m_nOpacity, written.m_nOpacity) << form;
    EXPECT_EQ(read.m_nWidth, written.m_nWidth) << form;
    EXPECT_EQ(read.m_nGap, written.m_nGap) << form;
    EXPECT_EQ(read.m_nTextAlignment, written.m_nTextAlignment) << form;
    EXPECT_EQ(read.m_nFirstPopup, written.m_nFirstPopup) << form;
    EXPECT_EQ(read.m_nTextStyle, written.m_nTextStyle) << form;
    EXPECT_EQ(read.GetFontName(), written.GetFontName()) << form;
    for (int i = 0; i < Menu::ColourCount; ++i) {
        const VorelGDI::CColour* a = read.GetColour(Menu::Colour(i));
        const VorelGDI::CColour* b = written.GetColour(Menu::Colour(i));
        // Both must have the colour or both lack it. This has to be an ASSERT, because the
        // comparison below reads through both pointers after testing only the first.
        ASSERT_EQ(a != nullptr, b != nullptr) << form << " colour " << i;
        if (a)
            EXPECT_EQ(a->GetRGB(), b->GetRGB()) << form << " colour " << i;
    }
}

// An archive of the oldest forms, written field by field.
QByteArray OldArchive(int schema, int fontWord)
{
    // The fields go out in the order the reader takes them, with no names or lengths to help it.
    // Schema 3 begins with opacity and enabled, schema 2 with enabled, and schema 1 goes straight
    // to the border. A wrong order or condition here would shift all the values after it.
    return ArchiveBytes([&](CArchive& ar) {
        ar.WriteClass(RUNTIME_CLASS(WebNavMenuProperties));
        VCFF::SerializeSchema(ar, 0, schema);
        LONG opacity = 60;
        bool enabled = false;
        int border = 2, size = 7500;
        if (schema >= 3)
            VCFF::Serialize(ar, opacity);
        if (schema >= 2)
            VCFF::Serialize(ar, enabled);
        VCFF::SerializeAsWord(ar, border);
        VCFF::SerializeAsWord(ar, size);
        VCFF::SerializeAsWord(ar, fontWord);
        for (int i = 0; i < Menu::ColourCount; ++i)
            ar.WriteObject(nullptr);
    });
}

// Reads one record back and hands its ownership to the caller. The pointer starts as null, so a
// load that yields no object gives an empty result, which the caller has to test.
std::unique_ptr<Menu> ReadArchive(const QByteArray& bytes)
{
    CObject* read = nullptr;
    ArchiveLoad(bytes, [&](CArchive& ar) { read = ar.ReadObject(RUNTIME_CLASS(WebNavMenuProperties)); });
    return std::unique_ptr<Menu>(static_cast<Menu*>(read));
}

} // namespace

// These values matter beyond new records: fields an older archive lacks keep them, as the test of
// old archives shows for opacity, enabled and gap. The colours start as null, meaning none chosen.
TEST(WebNavMenuPropertiesTest, DefaultsAreThoseOfANewBar)
{
    const Menu menu;
    EXPECT_TRUE(menu.m_bEnabled);
    EXPECT_EQ(menu.m_nOpacity, 100);
    EXPECT_EQ(menu.m_nTextAlignment, 1);
    EXPECT_EQ(menu.m_nFirstPopup, 1);
    EXPECT_DOUBLE_EQ(menu.GetFontSize(VCUnit::Points), 8.5);
    EXPECT_EQ(menu.GetFontName(), CString(u"Arial"));
    for (int i = 0; i < Menu::ColourCount; ++i)
        EXPECT_EQ(menu.GetColour(Menu::Colour(i)), nullptr);
}

// The archive is tried once and the property form twice, the second time with all properties
// written. Leaving out defaults is the delicate case: a value may be skipped only if the reader
// would arrive at the same one by itself.
TEST(WebNavMenuPropertiesTest, BothStoredFormsGiveBackEveryField)
{
    const Menu written = Changed();
    const auto archived = ArchiveObjectRoundTrip<Menu>(written);
    ASSERT_TRUE(archived);
    ExpectSame(*archived, written, "archive");
    for (bool writesAll : {false, true}) {
        // A fresh copy for each pass, so that nothing done to the source in the first can reach
        // the second.
        Menu source = written;
        const auto read = PropertyRoundTrip<Menu>(source, writesAll);
        ASSERT_TRUE(read) << writesAll;
        ExpectSame(*read, written, writesAll ? "properties, all written" : "properties");
    }
    // A new record's alignment and first pop-up differ from the property
    // form's defaults, so they are written and come back.
    Menu plain;
    const auto read = PropertyRoundTrip<Menu>(plain, false);
    ASSERT_TRUE(read);
    ExpectSame(*read, plain, "defaults");
    // Left alignment and a first pop-up of 0 are the property form's
    // defaults, yet a new record holds 1: they must be written to come back.
    Menu left;
    // If the writer skipped these zeros as defaults of the property form, the reader would keep
    // the 1 that a new record starts with, and a left aligned menu would come back with another
    // alignment.
    left.m_nTextAlignment = 0;
    left.m_nFirstPopup = 0;
    const auto readLeft = PropertyRoundTrip<Menu>(left, false);
    ASSERT_TRUE(readLeft);
    ExpectSame(*readLeft, left, "left aligned, first pop-up 0");
}

// The word 3 means sans-serif and 4 means serif. From 5 on it counts through the installed fonts,
// so 7 is the font at index 7 - 5 = 2. A word past the end of the list falls back to Times New
// Roman: with 10 fonts installed, 14 is the last that names one and 15 falls back.
TEST(WebNavMenuPropertiesTest, OldArchivesNameTheirFontByAWord)
{
    const std::vector<VCFont> installed = VCInstalledFonts::GetAll();
    struct Case
    {
        int schema;
        int word;
        CString font;
    };
    std::vector<Case> cases = {
        {3, 3, CString(u"sans-serif")},
        {1, 4, CString(u"serif")},
        {3, 5 + int(installed.size()), CString(u"Times New Roman")},
    };
    // The fonts depend on the machine, so this case is added only where index 2 exists.
    if (installed.size() >= 3)
        cases.push_back({3, 7, installed[2].GetFaceName()});
    for (const Case& c : cases) {
        const auto read = ReadArchive(OldArchive(c.schema, c.word));
        ASSERT_TRUE(read) << c.schema << " " << c.word;
        EXPECT_EQ(read->GetFontName(), c.font) << c.schema << " " << c.word;
        EXPECT_EQ(read->m_nBorderSize, 2);
        EXPECT_EQ(read->m_nFontSize, 7500);
        // Fields of later schemas keep their defaults.
        EXPECT_EQ(read->m_nOpacity, c.schema >= 3 ? 60 : 100);
        // Schema 1 has no enabled field and keeps the default of true; the schema 3 archives carry
        // the false that OldArchive writes. Gap is in none of these archives and stays 1.
        EXPECT_EQ(read->m_bEnabled, c.schema < 2);
        EXPECT_EQ(read->m_nGap, 1);
    }
}

TEST(WebNavMenuPropertiesTest, CopiesOwnTheirColoursAndSchemesColourTheMenu)
{
    Menu original = Changed();
    original.SetFontName(CString());
    const Menu copy(original);
    ASSERT_NE(copy.GetColour(Menu::BorderColour), nullptr);
    // The copy has a colour object of its own: with a shared one, changing or destroying either
    // menu would touch the other.
    EXPECT_NE(copy.GetColour(Menu::BorderColour), original.GetColour(Menu::BorderColour));
    EXPECT_EQ(copy.GetColour(Menu::FontColour), nullptr);
    EXPECT_EQ(copy.GetFontName(), CString(u"Arial"));
    // Only the two menu colours may be taken away.
    Menu edited = copy;
    // Passing null for the border is refused and the old colour stays, as the check below shows.
    edited.SetColour(Menu::BorderColour, nullptr);
    edited.SetColour(Menu::MenuColour, nullptr);
    EXPECT_NE(edited.GetColour(Menu::BorderColour), nullptr);
    EXPECT_EQ(edited.GetColour(Menu::MenuColour), nullptr);

    // Only entries 0 and 3 of the scheme are set, to values that can't be confused. The border,
    // font, menu highlight and arrow colours come from the first, and the font highlight, menu and
    // arrow highlight colours from the fourth.
    const Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    const VorelGDI::CRGBColour first(0x112233);
    const VorelGDI::CRGBColour fourth(0x445566);
    scheme->SetColour(0, &first);
    scheme->SetColour(3, &fourth);
    const Menu coloured(scheme.get());
    const Menu::Colour fromFirst[] = {Menu::BorderColour, Menu::FontColour, Menu::MenuHiColour, Menu::ArrowColour};
    const Menu::Colour fromFourth[] = {Menu::FontHiColour, Menu::MenuColour, Menu::ArrowHiColour};
    for (Menu::Colour which : fromFirst) {
        ASSERT_NE(coloured.GetColour(which), nullptr) << which;
        EXPECT_EQ(coloured.GetColour(which)->GetRGB(), DWORD(0x112233)) << which;
    }
    for (Menu::Colour which : fromFourth) {
        ASSERT_NE(coloured.GetColour(which), nullptr) << which;
        EXPECT_EQ(coloured.GetColour(which)->GetRGB(), DWORD(0x445566)) << which;
    }
}
