// The legacy bar sheet's menu page: the fonts it shows for generic family
// names, the transparency it stores, which controls each kind of page
// enables, what OK stores (only what changed), and the menu preview against
// stored pictures.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "../../../model/GoldenImage.h"
#include "../../objects/NavSiteFixture.h"
#include "model/HyperlinkTarget.h"
#include "platform/ui/services/DialogService.h"
#include "support/ThemeGraphicDrawings.h"
#include "themegraphics/ThemeGraphicNavBarObject.h"
#include "web/navbars/ui/LegacyNavBarPropSheet.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "web/navbars/ui/MenuPreviewWnd.h"
#include "web/navbars/ui/WebNavMenuPropDlg.h"

namespace {

using MenuPage = WebNavMenuPropDlg;

// Sample properties shared by the tests for OK, for the preview's size and for the stored
// pictures. A changed value here changes what all of them expect.
WebNavMenuProperties Coloured(bool horizontalBar)
{
    WebNavMenuProperties p;
    p.SetFontName(CString(u"DejaVu Sans"));
    // The size is kept in document units as a whole number. The fraction is cut off, so reading it
    // back in points gives 10 only approximately.
    p.m_nFontSize = int(VCUnit(10, VCUnit::Points).GetValue(VCUnit::DocumentUnits));
    const VorelGDI::CRGBColour navy(0x00402010), white(0x00FFFFFF), sand(0x0080C0E0), red(0x002020C0);
    p.SetColour(WebNavMenuProperties::FontColour, &navy);
    p.SetColour(WebNavMenuProperties::FontHiColour, &white);
    p.SetColour(WebNavMenuProperties::MenuColour, &sand);
    p.SetColour(WebNavMenuProperties::MenuHiColour, &red);
    p.SetColour(WebNavMenuProperties::BorderColour, &navy);
    // A bar across the page drops its menus below; one down the side opens
    // them to the right with lines between the items.
    p.m_bIsShowBottom = horizontalBar;
    p.m_bIsShowRight = !horizontalBar;
    p.m_nBorderSize = horizontalBar ? 1 : 2;
    p.m_bLinesBetweenItems = !horizontalBar;
    p.m_nTextAlignment = horizontalBar ? 0 : 1;
    p.m_nTextStyle = horizontalBar ? 0 : MenuPage::Bold;
    return p;
}

} // namespace

TEST(LegacyNavBarMenuPage, GenericFamilyNamesShowAsTheirFonts)
{
    // The match is on the exact spelling: "Cursive" becomes Verdana, but "cursive" stays as it is.
    // Names that are not generic, and the empty one, pass through unchanged.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"Cursive", u"Verdana"},   {u"Fantasy", u"Arial"},          {u"Monospace", u"Courier New"},
        {u"Sans Serif", u"Tahoma"}, {u"Serif", u"Times New Roman"},  {u"cursive", u"cursive"},
        {u"Georgia", u"Georgia"},   {u"", u""},
    };
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(MenuPage::MapGenericFont(CString(stored)), CString(shown)) << QString::fromUtf16(stored).toStdString();

    // The same mapping seen through the page: the list shows the mapped font while the properties
    // hold the generic name.
    WebNavMenuProperties p;
    p.SetFontName(CString(u"Monospace"));
    MenuPage page(nullptr, p, false);
    ASSERT_TRUE(page.InitDialog());
    EXPECT_EQ(page.GetFontList()->currentText(), QStringLiteral("Courier New"));
}

TEST(LegacyNavBarMenuPage, TransparencyIsStoredAsOpacity)
{
    // Opacity is 100 less the transparency, which is first held between 0 and 100: 30 gives 70,
    // 150 counts as 100 and gives 0, and -20 counts as 0 and gives 100. Text that is no number
    // also counts as 0, so the menu stays fully opaque.
    const std::pair<const char*, int> cases[] = {
        {"0", 100}, {"30", 70}, {"100", 0}, {"150", 0}, {"-20", 100}, {"0.4", 100}, {"", 100}, {"half", 100},
    };
    for (const auto& [typed, opacity] : cases)
        EXPECT_EQ(MenuPage::OpacityOfTransparency(QString::fromLatin1(typed)), opacity) << typed;
}

TEST(LegacyNavBarMenuPage, EachPageEnablesWhatItsBarTakes)
{
    struct Case
    {
        const char* what;
        bool textOnly;
        bool available;
        int type;
        bool typeHasMenus;
        bool menusBoxShown;
        bool menusBoxEnabled;
        // The expected state of the font, colour and preview controls. It differs from the menus
        // box in three rows: a type without menus and the custom type lock the box but leave the
        // controls usable, while a bar without menus does the reverse.
        bool controlsEnabled;
    };
    const Case cases[] = {
        {"a popup-menu page", false, true, 0, true, true, true, true},
        {"a type without menus", false, true, 5, false, true, false, true},
        {"the custom type", false, true, MenuPage::kCustomType, true, true, false, true},
        {"a bar without menus", false, false, 0, true, true, true, false},
        {"the text-only page", true, true, 0, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WebNavMenuProperties p;
        // Starting without a border is what makes the lines box begin disabled in every case.
        p.m_nBorderSize = 0;
        MenuPage page(nullptr, p, c.textOnly);
        ASSERT_TRUE(page.InitDialog());
        page.SetMenusAvailable(c.available);
        page.SetType(c.type, c.typeHasMenus);
        // The page is not shown in this test, so isVisible would be false for everything. isHidden
        // tells whether the control itself was hidden.
        EXPECT_EQ(!page.GetMenusBox()->isHidden(), c.menusBoxShown);
        // The popup controls are hidden through their common parent. The combo would not report
        // itself as hidden, so its parent is asked.
        EXPECT_EQ(!page.GetGapCombo()->parentWidget()->isHidden(), !c.textOnly) << "popup controls";
        EXPECT_EQ(page.GetMenusBox()->isEnabled(), c.menusBoxEnabled);
        EXPECT_EQ(page.GetFontList()->isEnabled(), c.controlsEnabled);
        EXPECT_EQ(page.GetColourButton(MenuPage::IDC_MENU_COLOUR)->isEnabled(), c.controlsEnabled);
        EXPECT_EQ(page.GetPreview()->isEnabled(), c.controlsEnabled);
        // Lines need a border, the width edit "Fixed Width:".
        EXPECT_FALSE(page.GetLinesBox()->isEnabled());
        EXPECT_FALSE(page.GetWidthEdit()->isEnabled());
        // The lines box and the width edit each need a condition of their own besides the page's.
        // With a border of 2 and the fixed width chosen, only the page's condition is left to
        // decide.
        page.GetBorderSize()->setValue(2);
        page.GetFixedWidthRadio()->setChecked(true);
        EXPECT_EQ(page.GetLinesBox()->isEnabled(), c.controlsEnabled);
        EXPECT_EQ(page.GetWidthEdit()->isEnabled(), c.controlsEnabled);
        page.GetMenusBox()->setChecked(false);
        // The text-only page hides the menus box, so the effect of unticking it is checked only on
        // the other pages.
        if (!c.textOnly)
            EXPECT_FALSE(page.GetFontList()->isEnabled());
    }
}

TEST(LegacyNavBarMenuPage, OkStoresTheControlsOnlyWhileMenusAreOn)
{
    // The starting point of several blocks below. It has a border of 1 and menus that open below
    // the bar, so the values set in the first block differ from it.
    WebNavMenuProperties p = Coloured(true);
    {
        MenuPage page(nullptr, p, false);
        ASSERT_TRUE(page.InitDialog());
        page.GetSizeCombo()->setEditText(QStringLiteral("12"));
        page.GetStyleButton(MenuPage::Italic)->setChecked(true);
        page.GetStyleButton(MenuPage::Underline)->setChecked(true);
        page.GetAlignmentList()->setCurrentIndex(2);
        page.GetBorderSize()->setValue(3);
        page.GetLinesBox()->setChecked(true);
        page.GetFixedWidthRadio()->setChecked(true);
        page.GetWidthEdit()->setValue(150);
        // Index 0 in both position lists stands for the opposite of "bottom" and "right", so both
        // flags must come out false although the bar started with the first one set.
        page.GetVerticalPosition()->setCurrentIndex(0);
        page.GetHorizontalPosition()->setCurrentIndex(0);
        page.GetTransparencyCombo()->setEditText(QStringLiteral("40"));
        page.GetGapCombo()->setEditText(QStringLiteral("4"));
        page.GetFirstPopupList()->setCurrentIndex(3);
        // No colour is stored as a missing colour and read back as null, not as some special
        // colour value.
        page.GetColourButton(MenuPage::IDC_MENU_COLOUR)->SetColourNone();
        page.GetColourButton(MenuPage::IDC_TEXT_COLOUR)->SetColour(0x0000FF00);
        // The page stands alone without its sheet, so the test calls OnOK itself and reads the
        // result from GetProperties.
        page.OnOK();
        const WebNavMenuProperties& got = page.GetProperties();
        EXPECT_TRUE(got.m_bEnabled);
        // Compared with a tolerance because the size passes through whole document units on its
        // way.
        EXPECT_NEAR(got.GetFontSize(VCUnit::Points), 12.0, 0.01);
        EXPECT_EQ(got.GetFontName(), CString(u"DejaVu Sans"));
        EXPECT_EQ(got.m_nTextStyle, DWORD(MenuPage::Italic | MenuPage::Underline));
        EXPECT_EQ(got.m_nTextAlignment, 2);
        EXPECT_EQ(got.m_nBorderSize, 3);
        EXPECT_TRUE(got.m_bLinesBetweenItems);
        EXPECT_EQ(got.m_nWidth, 150);
        EXPECT_FALSE(got.m_bIsShowBottom);
        EXPECT_FALSE(got.m_bIsShowRight);
        EXPECT_EQ(got.m_nOpacity, 60);
        EXPECT_EQ(got.m_nGap, 4);
        EXPECT_EQ(got.m_nFirstPopup, 3);
        EXPECT_EQ(got.GetColour(WebNavMenuProperties::MenuColour), nullptr);
        ASSERT_NE(got.GetColour(WebNavMenuProperties::FontColour), nullptr);
        EXPECT_EQ(got.GetColour(WebNavMenuProperties::FontColour)->GetRGB(), DWORD(0x0000FF00));
        // This colour button was not touched, so the colour it was given must come through OK
        // unchanged.
        ASSERT_NE(got.GetColour(WebNavMenuProperties::MenuHiColour), nullptr);
        EXPECT_EQ(got.GetColour(WebNavMenuProperties::MenuHiColour)->GetRGB(), DWORD(0x002020C0));
    }
    {
        // Menus turned off keep the rest as it was.
        MenuPage page(nullptr, p, false);
        ASSERT_TRUE(page.InitDialog());
        // Set while the menus are still on, so the 7 really stands in the control when OK is
        // pressed. The stored border must stay 1 all the same.
        page.GetBorderSize()->setValue(7);
        page.GetMenusBox()->setChecked(false);
        page.OnOK();
        EXPECT_FALSE(page.GetProperties().m_bEnabled);
        EXPECT_EQ(page.GetProperties().m_nBorderSize, p.m_nBorderSize);
    }
    {
        // What the controls show rounded or mapped is stored only when
        // changed: a size between the list's points and a generic family
        // stay as they were beside a changed border.
        WebNavMenuProperties odd;
        odd.SetFontName(CString(u"Monospace"));
        // A size of 10.37 points cannot be shown exactly by the list. If OK simply read the box
        // back, opening and closing the page would alter the stored size.
        odd.m_nFontSize = int(VCUnit(10.37, VCUnit::Points).GetValue(VCUnit::DocumentUnits));
        MenuPage page(nullptr, odd, false);
        ASSERT_TRUE(page.InitDialog());
        page.GetBorderSize()->setValue(5);
        page.OnOK();
        EXPECT_EQ(page.GetProperties().GetFontName(), CString(u"Monospace"));
        EXPECT_EQ(page.GetProperties().m_nFontSize, odd.m_nFontSize);
        // The new border proves that OK did store something, so the two values above were left
        // alone on purpose and not because nothing was saved.
        EXPECT_EQ(page.GetProperties().m_nBorderSize, 5);
    }
    {
        // Automatic width is stored as 0.
        p.m_nWidth = 90;
        MenuPage page(nullptr, p, false);
        ASSERT_TRUE(page.InitDialog());
        EXPECT_TRUE(page.GetFixedWidthRadio()->isChecked());
        EXPECT_EQ(page.GetWidthEdit()->value(), 90);
        page.GetAutoWidthRadio()->setChecked(true);
        page.OnOK();
        EXPECT_EQ(page.GetProperties().m_nWidth, 0);
    }
}

TEST(LegacyNavBarMenuPage, ThePreviewFollowsTheControls)
{
    MenuPage page(nullptr, Coloured(true), false);
    ASSERT_TRUE(page.InitDialog());
    // Kept as a picture of the menu without bold. Comparing two QImages compares their contents,
    // so any redrawn pixel counts.
    const QImage before = page.GetPreview()->RenderMenu();
    page.GetStyleButton(MenuPage::Bold)->setChecked(true);
    EXPECT_NE(page.GetPreview()->RenderMenu(), before) << "bold redraws";
    // Items as wide as the widest text and 20, as tall as the text and 6;
    // lines between items add three times the border to each.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Four items are drawn, and the first one's text is the name of the font itself, so the width
    // changes with the chosen family.
    int widest = 0;
    for (const QString& text : {QStringLiteral("DejaVu Sans"), QStringLiteral("Item Two"),
                                QStringLiteral("Item Three"), QStringLiteral("Item Four")})
        widest = std::max(widest, metrics.horizontalAdvance(text));
    QImage menu = page.GetPreview()->RenderMenu();
    EXPECT_EQ(menu.width(), widest + 20);
    // With a text height of 15, for example, the menu is 4 * 21 = 84 pixels high. The border of 1
    // from Coloured adds nothing to this while the lines are off.
    EXPECT_EQ(menu.height(), 4 * (metrics.height() + 6));
    page.GetBorderSize()->setValue(2);
    page.GetLinesBox()->setChecked(true);
    menu = page.GetPreview()->RenderMenu();
    // A border of 2 adds 3 * 2 = 6 to each item, so the same text height of 15 gives 4 * 27 = 108.
    EXPECT_EQ(menu.height(), 4 * (metrics.height() + 6 + 6));
    // A menu without colour shows the checkerboard through.
    page.GetColourButton(MenuPage::IDC_MENU_COLOUR)->SetColourNone();
    // Without a border the pixel at (2, 2) belongs to the background and not to a frame.
    page.GetBorderSize()->setValue(0);
    menu = page.GetPreview()->RenderMenu();
    // The two points lie exactly one square apart in the same row, so they fall on neighbouring
    // squares, which have different colours.
    EXPECT_NE(menu.pixel(2, 2), menu.pixel(2 + MenuPreviewWnd::kSquare, 2));
}

// The preview as the sheet shows it over a bar across the page and a bar
// down its side.
TEST(LegacyNavBarMenuPage, ThePreviewMatchesItsPictures)
{
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        NavSiteFixture site;
        ThemeGraphicNavBarObject bar(Coloured(horizontal), WebNavMenuProperties(), 0, false, false, false, false,
                                     true, horizontal, 0, nullptr, HyperlinkTarget(), false, 0, false, true);
        bar.SetThemeGraphic(RegisterNewThemeGraphic(site.doc, u"Set", u"Button"));
        LegacyNavBarPropSheet sheet(&site.doc, site.PageSpread(0), bar);
        // The sheet tells its kind from the bar: 0 across the page, 1 down the side.
        EXPECT_EQ(sheet.GetKind(), horizontal ? 0 : 1);
        ScriptedDialogs script;
        QImage image;
        // Called while DoModal below has the sheet open. The image is carried out through the
        // captured variable and compared once the sheet has closed.
        script.AnswerCancel([&](QWidget&) {
            sheet.SetActivePage(&sheet.GetMenuPage());
            image = sheet.GetMenuPage().GetPreview()->Render(QSize(200, 130));
        });
        sheet.DoModal();
        ExpectMatchesGolden(image, horizontal ? "legacynavbars/menu-preview-horizontal.png"
                                              : "legacynavbars/menu-preview-vertical.png");
    }
    // Disabled, the same menu is grey.
    MenuPage page(nullptr, Coloured(true), false);
    ASSERT_TRUE(page.InitDialog());
    page.SetMenusAvailable(false);
    const QImage grey = page.GetPreview()->Render(QSize(200, 130));
    // Every seventh pixel is enough: 29 columns by 19 rows make 551 samples of the 200 by 130
    // picture. A pixel is grey when its red, green and blue are equal, and ASSERT stops at the
    // first that is not, which avoids hundreds of repeated failures.
    for (int y = 0; y < grey.height(); y += 7)
        for (int x = 0; x < grey.width(); x += 7)
            ASSERT_TRUE(qRed(grey.pixel(x, y)) == qGreen(grey.pixel(x, y)) &&
                        qGreen(grey.pixel(x, y)) == qBlue(grey.pixel(x, y)));
}
