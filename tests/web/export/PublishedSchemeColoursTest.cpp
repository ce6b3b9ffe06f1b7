// A scheme applied to a site gives the published page its colours: the
// page's backgrounds, the link colours, and everything drawn in a scheme
// colour or a tint of one.
#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <vector>

#include "OnePageSite.h"
#include "commands/CmdTransaction.h"
#include "commands/styles/SchemeCmd.h"
#include "model/ColourScheme.h"
#include "model/links/ScriptText.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/attributes/ColourAtt.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/table/BorderApply.h"
#include "platform/table/CCell.h"
#include "platform/table/CRange.h"
#include "settings/ColourSchemeTable.h"
#include "settings/SchemeColour.h"
#include "support/TempDir.h"

namespace {

// The position in the vector is the slot number, counted from 0, while the test messages count
// entries from 1, so colours[7] is what they call entry 8. A vector shorter than the scheme leaves
// the remaining slots as a new ColourScheme has them.
std::unique_ptr<ColourScheme> SchemeOf(const char16_t* name, const std::vector<DWORD>& colours)
{
    auto scheme = std::make_unique<ColourScheme>();
    scheme->SetName(CString(name));
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const VorelGDI::CRGBColour colour(colours[i]);
        scheme->SetColour(UINT(i), &colour);
    }
    // The tests look for a background-color on the body tag, so the page background must be one
    // that is painted.
    scheme->SetTransparentPageBackground(false);
    return scheme;
}

// "#rrggbb" of a colour word (red in the low byte), tinted.
QString Html(DWORD word, int tint = 0)
{
    // The tint is worked out on the colour word while red is still in its low byte; ToHtmlRgb then
    // puts red first, as HTML writes it.
    const DWORD shown = VorelGDI::CColour::GetTintedRGB(word, tint);
    // Padding to six digits matters when red is zero: the word 0xC02000 has red 00, green 20 and
    // blue C0, which as a bare number would print as 20c0 but must read #0020c0. The hex digits
    // come out in lower case.
    return QStringLiteral("#%1").arg(ToHtmlRgb(shown), 6, 16, QLatin1Char('0'));
}

// A colour given as a slot of the document's current scheme plus a tint, with no RGB value of its
// own. This is what lets the table change colour when another scheme is applied. The index counts
// from 0.
std::unique_ptr<VorelGDI::CColour> Entry(DornelDoc& document, int index, short tint)
{
    auto colour = std::make_unique<SchemeColour>(index, document.GetColourScheme());
    colour->SetTint(tint);
    return colour;
}

// An HTML table whose head row, body, borders and body text are scheme
// colours, two of them tints; the text is highlighted in a third tint.
void AddSchemeTable(OnePageSite& site)
{
    DornelDoc& document = site.GetDocument();
    auto* table = new TableObject;
    table->SetSize(CSize(300 * OnePageSite::kPx, 80 * OnePageSite::kPx));
    // The table has two columns and two rows, so the ranges below split it into one head row and
    // one body row.
    table->InitTable(&document, 2, 2, false);
    table->SetHtmlTable(true);
    table->SetTransform(V2DLtGeneral(V2DLtTranslate(20 * OnePageSite::kPx, 30 * OnePageSite::kPx)));
    site.Add(table);
    CTableProxy& cells = *table->GetTable();
    const VorelGDI::CFillSolid border(*Entry(document, 1, 0));
    const VorelGDI::CLineStyleSolid thick(3 * OnePageSite::kPx);
    cells.SetBorder(cells.GetCellRange(), Table::BorderApply::All, &border, &thick);
    const VorelGDI::CFillSolid head(*Entry(document, 3, 0));
    // The range reads as first column, first row, end column, end row, with the ends left out: 0,
    // 0, 2, 1 is both cells of the first row, and 0, 1, 2, 2 further down is both cells of the
    // second.
    cells.SetFill(Table::CRange(0, 0, 2, 1), &head, nullptr, false);
    const VorelGDI::CFillSolid body(*Entry(document, 4, 50));
    cells.SetFill(Table::CRange(0, 1, 2, 2), &body, nullptr, false);
    Table::CCell& cell = *cells.GetCell(0, 1);
    // The text goes in before the delta is applied, so that there are characters for the colour
    // and the highlight to act on.
    cell.SetText(CString(u"body text"));
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(*Entry(document, 0, -20))));
    delta.Add(Story::GlyphAtt::Highlight, Kernel::CPtr<const Story::CAtt>(new ColourAtt(*Entry(document, 2, 40))));
    cell.GetStory()->ApplyDelta(delta);
    // The cell's story was changed directly, so the table is laid out again once all the changes
    // are in.
    table->Recompose();
}

} // namespace

// The table is drawn while the first scheme is in force and is not touched again. Whatever it
// shows in the second scheme's colours must therefore have come through its slot references, and
// one undo must bring the first colours back.
TEST(PublishedSchemeColours, ThePublishedPageTakesTheColoursOfTheSchemeApplied)
{
    OnePageSite site;
    DornelDoc& document = site.GetDocument();
    // None of these eleven values occurs in the second list, so a plain colour left over from the
    // first scheme can be told from a new one.
    const std::vector<DWORD> first = {0x102030u, 0x203040u, 0x304050u, 0x405060u, 0x506070u, 0x607080u,
                                      0x708090u, 0x8090A0u, 0x90A0B0u, 0xA0B0C0u, 0xB0C0D0u};
    document.ApplyColourScheme(*SchemeOf(u"Site", first), 7);
    AddSchemeTable(site);
    const std::vector<DWORD> second = {0x0040FFu, 0x00C0FFu, 0x2080FFu, 0x80E0FFu, 0x102040u, 0xC02000u,
                                       0x800080u, 0xD0F0FFu, 0x008000u, 0x0000C0u, 0xE0FFE0u};
    const std::unique_ptr<ColourScheme> applied = SchemeOf(u"Sunrise", second);
    {
        // The block ends the transaction before the page is published. The single Undo further
        // down is expected to take back the whole scheme change.
        CmdTransaction transaction(&document, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new SchemeCmd(document, *applied, 7, 0)));
    }

    TempDir dir;
    const QString page = site.Publish(dir);
    // An empty page would pass every check below that a colour is absent, so the test stops here.
    ASSERT_FALSE(page.isEmpty());
    struct Expected
    {
        const char* what;
        QString markup;
    };
    // Each colour is sought together with the markup before it, so the right colour in the wrong
    // place does not count. For the link, slot 5 holds 0xC02000, which gives "a:link {color:
    // #0020c0". Note the order of the last two link rows: hover takes slot 9 and active takes slot
    // 8.
    const Expected rows[] = {
        {"page background (entry 8)", QStringLiteral("<body text=\"#000000\" style=\"background-color:") + Html(second[7])},
        {"on-page colour (entry 11)", QStringLiteral("<div style=\"background-color:") + Html(second[10])},
        {"link", QStringLiteral("a:link {color: ") + Html(second[5])},
        {"followed link", QStringLiteral("a:visited {color: ") + Html(second[6])},
        {"rollover link", QStringLiteral("a:hover {color: ") + Html(second[9])},
        {"active link", QStringLiteral("a:active {color: ") + Html(second[8])},
        {"head cells", QStringLiteral("background-color:") + Html(second[3]) + QLatin1Char(';')},
        {"body cells in a tint", QStringLiteral("background-color:") + Html(second[4], 50) + QLatin1Char(';')},
        {"cell borders", QStringLiteral("solid ") + Html(second[1])},
        {"cell text in a shade", QStringLiteral("color:") + Html(second[0], -20) + QLatin1Char(';')},
        {"cell text highlighted in a tint", QStringLiteral("background:") + Html(second[2], 40) + QLatin1Char(';')},
    };
    for (const Expected& row : rows)
        EXPECT_TRUE(page.contains(row.markup)) << row.what << ": " << row.markup.toStdString() << "\n"
                                               << page.toStdString();
    // Nothing keeps the colours of the scheme the site had.
    for (std::size_t i = 0; i < first.size(); ++i)
        for (const int tint : {0, 50, -20, 40})
            EXPECT_FALSE(page.contains(Html(first[i], tint), Qt::CaseInsensitive)) << "entry " << i + 1 << ", tint " << tint;

    // Undone, the page is published in the site's own colours again.
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    // A folder of its own keeps the first publish's files out of the second result. One tinted
    // table colour and one link colour are then checked, so both the drawn objects and the page's
    // style rules are seen to go back.
    TempDir again;
    const QString before = site.Publish(again);
    EXPECT_TRUE(before.contains(QStringLiteral("background-color:") + Html(first[4], 50) + QLatin1Char(';')));
    EXPECT_TRUE(before.contains(QStringLiteral("a:link {color: ") + Html(first[5])));
}

// A scheme slot may itself hold a tint: the page background and the link
// colours are published as the tinted colour the page shows, not the plain
// one.
TEST(PublishedSchemeColours, TintedSlotsArePublishedTinted)
{
    OnePageSite site;
    DornelDoc& document = site.GetDocument();
    const std::vector<DWORD> plain = {0x102030u, 0x203040u, 0x304050u, 0x405060u, 0x506070u, 0x0000C0u,
                                      0x00C000u, 0xC00000u, 0x800080u, 0x008080u, 0xB0C0D0u};
    auto scheme = SchemeOf(u"Tinted", plain);
    struct Slot
    {
        UINT index;
        short tint;
        const char* markup;
    };
    // The indexes count from 0 and match the slots the test above expects for the same markup.
    // Tints of both signs are used, and none is 0, because the plain colour must not appear after
    // the same markup.
    const Slot entries[] = {
        {7, 40, "<body text=\"#000000\" style=\"background-color:"},
        {5, 60, "a:link {color: "},
        {6, -30, "a:visited {color: "},
        {9, 25, "a:hover {color: "},
        {8, -50, "a:active {color: "},
    };
    for (const Slot& slot : entries) {
        VorelGDI::CRGBColour tinted(plain[slot.index]);
        tinted.SetTint(slot.tint);
        // This replaces the plain colour that SchemeOf put in the slot. All five are replaced
        // before the scheme is applied to the document; the other six slots stay plain.
        scheme->SetColour(slot.index, &tinted);
    }
    document.ApplyColourScheme(*scheme, 7);

    TempDir dir;
    const QString page = site.Publish(dir);
    ASSERT_FALSE(page.isEmpty());
    for (const Slot& slot : entries) {
        EXPECT_TRUE(page.contains(QLatin1String(slot.markup) + Html(plain[slot.index], slot.tint)))
            << "entry " << slot.index + 1 << " tint " << slot.tint << "\n" << page.toStdString();
        EXPECT_FALSE(page.contains(QLatin1String(slot.markup) + Html(plain[slot.index])))
            << "entry " << slot.index + 1 << " published untinted";
    }
}

// A new site that was never given a scheme starts with the one the settings
// name, and its published links take that scheme's colours: they were white
// on the white page.
TEST(PublishedSchemeColours, ANewSiteStartsWithTheSchemeTheSettingsName)
{
    OnePageSite site;
    DornelDoc& document = site.GetDocument();
    ColourScheme* scheme = document.GetColourScheme();
    ASSERT_NE(scheme, nullptr);
    // The expected colours come from a separately made default scheme, not from the document's
    // own, so the page is not simply compared with itself.
    const Kernel::CPtr<ColourScheme> builtIn = MakeDefaultColourScheme();
    EXPECT_TRUE(scheme->IsEqual(*builtIn));

    TempDir dir;
    const QString page = site.Publish(dir);
    ASSERT_FALSE(page.isEmpty());
    // The slot names do not follow the CSS names: a:hover takes RolloverHyperlink, while a:active
    // takes HoverColour.
    const struct
    {
        const char* markup;
        UINT index;
    } links[] = {
        {"a:link {color: ", ColourScheme::Hyperlink},
        {"a:visited {color: ", ColourScheme::FollowedHyperlink},
        {"a:hover {color: ", ColourScheme::RolloverHyperlink},
        {"a:active {color: ", ColourScheme::HoverColour},
    };
    for (const auto& link : links) {
        const QString colour = Html(builtIn->GetColour(link.index)->GetRGB());
        // Matching the scheme is not enough, since a white link in both places would match and
        // still be invisible on the white page.
        EXPECT_NE(colour, QStringLiteral("#ffffff"));
        EXPECT_TRUE(page.contains(QLatin1String(link.markup) + colour)) << link.markup << "\n" << page.toStdString();
    }
    // The page itself stays white.
    EXPECT_TRUE(page.contains(QStringLiteral("<body text=\"#000000\" style=\"background-color:#ffffff")));
}
