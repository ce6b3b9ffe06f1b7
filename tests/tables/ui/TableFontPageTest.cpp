/*
 * Works the font page of a cell style, first alone and then inside the property sheet that
 * TableFormatHelper opens. ShownPage loads a page with a set of character attributes, or none, and
 * brings it up; the tests then move its controls and read the page's set of changes. Throughout,
 * an absent key means the style decides nothing, while false, 0 or a null attribute under a
 * present key is a choice. The font filter is static and outlives a page, so the fixture resets it
 * after each test.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "model/text/attributes/ColourAtt.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/table/CellFormat.h"
#include "platform/ui/story/CFontPreviewCombo.h"
#include "platform/ui/swatches/CTintComboCtrl.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/VUIPropSheet.h"
#include "platform/ui/units/VUIUnitCombo.h"
#include "support/document/DocumentFixture.h"
#include "tables/ui/TableFontPage.h"
#include "tables/ui/TableFormatHelper.h"

using namespace Story;

namespace {

// The page as the sheet shows it, over a copy of the changes.
struct ShownPage
{
    // The set goes in before InitDialog and OnSetActive, so that the controls are filled from it
    // and the filter can be matched to its face. Null stands for a style without character
    // attributes.
    explicit ShownPage(DornelDoc& document, const CGlyphAttsDelta* atts = nullptr) : page(&document)
    {
        page.SetGlyphAtts(atts);
        page.InitDialog();
        page.OnSetActive();
    }
    // Works after a null set too: the page then has an empty set of its own to record changes in.
    CGlyphAttsDelta& Changes() { return *page.GetGlyphAtts(); }
    // False means that the key is absent; a key holding false, 0 or a null attribute still gives
    // true.
    bool Holds(CAttKey key, CAttValue& value) { return Changes().Get(key, value); }
    TableFontPage page;
};

// Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the signal is
// emitted by hand to make the page react.
void Choose(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

class TableFontPageTest : public ::testing::Test
{
protected:
    // Without this, a filter left at Monospaced would hide faces from the pages of later tests.
    void TearDown() override { TableFontPage::SetFontFilter(TableFontPage::AllFonts); }
    DocumentFixture site;
};

} // namespace

// A style without character attributes shows nothing determinate, and an
// untouched page gives no change at all.
TEST_F(TableFontPageTest, AnUntouchedPageShowsNothingAndChangesNothing)
{
    ShownPage shown(site.GetDocument());
    TableFontPage& page = shown.page;
    EXPECT_EQ(page.GetFaceList()->currentIndex(), -1);
    EXPECT_TRUE(page.GetFaceList()->currentText().isEmpty());
    EXPECT_TRUE(page.GetSizeCombo()->currentText().isEmpty());
    double size = 0;
    // An empty box has no value to give, which is not the same as a size of 0.
    EXPECT_FALSE(page.GetSizeCombo()->GetValue(size));
    // The third state stands for an absent underline; unchecked would mean an explicit none.
    EXPECT_EQ(page.GetUnderlineBox()->checkState(), Qt::PartiallyChecked);
    // false asks for the text colour's controls and true for the highlight's. A tint needs a
    // colour to act on, so its list stays disabled while the colour is undecided.
    for (bool highlight : {false, true}) {
        EXPECT_TRUE(page.GetColourButton(highlight)->property("indeterminate").toBool());
        EXPECT_FALSE(page.GetTintList(highlight)->isEnabled());
    }
    // Index 0 is already a choice in these lists, such as no capitals, so an undecided list has to
    // stand at -1.
    for (QComboBox* list :
         {page.GetPositionList(), page.GetUppercaseList(), page.GetStrikeList(), page.GetStyleList()})
        EXPECT_EQ(list->currentIndex(), -1) << list->objectName().toStdString();
    // Leaving the empty size box is no change either.
    emit page.GetSizeCombo()->lineEdit()->editingFinished();
    EXPECT_TRUE(shown.Changes().IsEmpty());
    EXPECT_TRUE(page.GetParaAtts()->IsEmpty());
    int align = 0;
    EXPECT_FALSE(page.GetVAlign(align));
}

// Each list entry records exactly the flags or numbers its row names;
// "(none)" records an explicit false, which differs from absent.
TEST_F(TableFontPageTest, EachListEntryRecordsItsValues)
{
    // One row for each choice: which list, which entry, and the complete set of records it must
    // leave behind.
    struct Row
    {
        const char* what;
        // A pointer to the getter and not to a list, because each row is applied to a page that
        // does not exist yet.
        QComboBox* (TableFontPage::*list)() const;
        int index;
        std::vector<std::pair<CAttKey, CAttValue>> expected;
    };
    // The two capitals flags exclude each other, so choosing one also writes the other as false;
    // single strikethrough likewise clears the double flag. A style entry writes both weight and
    // slant: italic alone records weight 400 with italic true, so it also takes bold away.
    const Row rows[] = {
        {"no capitals",
         &TableFontPage::GetUppercaseList,
         0,
         {{CAttKey(GlyphBool::SmallCaps), CAttValue(false)},
          {CAttKey(GlyphBool::AllCaps), CAttValue(false)}}},
        {"small capitals",
         &TableFontPage::GetUppercaseList,
         1,
         {{CAttKey(GlyphBool::SmallCaps), CAttValue(true)}, {CAttKey(GlyphBool::AllCaps), CAttValue(false)}}},
        {"all capitals",
         &TableFontPage::GetUppercaseList,
         2,
         {{CAttKey(GlyphBool::SmallCaps), CAttValue(false)}, {CAttKey(GlyphBool::AllCaps), CAttValue(true)}}},
        {"no strikethrough",
         &TableFontPage::GetStrikeList,
         0,
         {{CAttKey(GlyphBool::Strikeout), CAttValue(false)},
          {CAttKey(GlyphBool::DoubleStrikeout), CAttValue(false)}}},
        {"single strikethrough",
         &TableFontPage::GetStrikeList,
         1,
         {{CAttKey(GlyphBool::Strikeout), CAttValue(true)},
          {CAttKey(GlyphBool::DoubleStrikeout), CAttValue(false)}}},
        {"subscript", &TableFontPage::GetPositionList, 1, {{CAttKey(GlyphInt::Script), CAttValue(1)}}},
        {"superscript", &TableFontPage::GetPositionList, 2, {{CAttKey(GlyphInt::Script), CAttValue(2)}}},
        {"no position", &TableFontPage::GetPositionList, 0, {{CAttKey(GlyphInt::Script), CAttValue(0)}}},
        {"bold",
         &TableFontPage::GetStyleList,
         1,
         {{CAttKey(GlyphInt::Weight), CAttValue(700)}, {CAttKey(GlyphBool::Italic), CAttValue(false)}}},
        {"italic",
         &TableFontPage::GetStyleList,
         2,
         {{CAttKey(GlyphInt::Weight), CAttValue(400)}, {CAttKey(GlyphBool::Italic), CAttValue(true)}}},
        {"bold italic",
         &TableFontPage::GetStyleList,
         3,
         {{CAttKey(GlyphInt::Weight), CAttValue(700)}, {CAttKey(GlyphBool::Italic), CAttValue(true)}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new page for each row, since records from earlier rows would otherwise add to the
        // count checked below.
        ShownPage shown(site.GetDocument());
        Choose((shown.page.*row.list)(), row.index);
        // The count catches records that the row does not list: bold must leave two entries, a
        // subscript just one.
        EXPECT_EQ(shown.Changes().GetEntries().size(), row.expected.size());
        for (const auto& [key, value] : row.expected) {
            CAttValue held;
            ASSERT_TRUE(shown.Holds(key, held));
            EXPECT_TRUE(held == value);
        }
    }
}

// A loaded set shows in the controls; clearing the size removes it, so
// the cells inherit it again, and the rest stays.
TEST_F(TableFontPageTest, LoadedValuesShowAndAClearedSizeIsRemoved)
{
    CGlyphAttsDelta atts;
    atts.Add(GlyphString::FontName, CString(u"DejaVu Serif"));
    atts.Add(GlyphInt::Size, 18000);
    atts.Add(GlyphInt::Weight, 700);
    atts.Add(GlyphBool::Italic, true);
    atts.Add(GlyphBool::SmallCaps, true);
    atts.Add(GlyphInt::Script, 2);
    atts.Add(GlyphInt::Underline, 1);
    VorelGDI::CRGBColour red(0x0000ff);
    red.SetTint(30);
    atts.Add(GlyphAtt::Colour, Kernel::CPtr<const CAtt>(new ColourAtt(red)));
    // Eight attributes are loaded and no highlight, so one page shows both decided and undecided
    // controls.
    ShownPage shown(site.GetDocument(), &atts);
    TableFontPage& page = shown.page;
    EXPECT_EQ(page.GetFaceList()->currentText(), QStringLiteral("DejaVu Serif"));
    double size = 0;
    ASSERT_TRUE(page.GetSizeCombo()->GetValue(size));
    // The box answers in document units, so 18 points come back as 18000, a whole number that a
    // double holds exactly.
    EXPECT_EQ(size, 18000);
    // The style code joins two attributes: weight 700 and italic true together select 3, bold
    // italic.
    EXPECT_EQ(page.GetStyleList()->currentData().toInt(), 3);
    EXPECT_EQ(page.GetUppercaseList()->currentIndex(), 1);
    EXPECT_EQ(page.GetPositionList()->currentIndex(), 2);
    EXPECT_EQ(page.GetUnderlineBox()->checkState(), Qt::Checked);
    EXPECT_EQ(page.GetColourButton(false)->GetColour(), DWORD(0x0000ff));
    EXPECT_EQ(page.GetTintList(false)->GetTint(), 30);
    EXPECT_TRUE(page.GetTintList(false)->isEnabled());
    // The two colour buttons are independent: a known text colour leaves the highlight undecided.
    EXPECT_TRUE(page.GetColourButton(true)->property("indeterminate").toBool());

    // Changing the text does not end the edit. Qt emits editingFinished on Enter or loss of focus,
    // so the test sends it for the page to take the empty box as a removal.
    page.GetSizeCombo()->setEditText(QString());
    emit page.GetSizeCombo()->lineEdit()->editingFinished();
    CAttValue value;
    EXPECT_FALSE(shown.Holds(CAttKey(GlyphInt::Size), value));
    // Seven of the eight loaded entries remain; a size stored as 0 would keep the count at eight.
    EXPECT_EQ(shown.Changes().GetEntries().size(), atts.GetEntries().size() - 1);
    // The caller's set is a copy's source, never changed.
    EXPECT_TRUE(atts.Get(CAttKey(GlyphInt::Size), value));
}

// A size typed in points becomes document units; the underline box
// toggles between single and none.
TEST_F(TableFontPageTest, TypedSizeAndUnderlineClicks)
{
    ShownPage shown(site.GetDocument());
    TableFontPage& page = shown.page;
    page.GetSizeCombo()->setEditText(QStringLiteral("14"));
    emit page.GetSizeCombo()->lineEdit()->editingFinished();
    CAttValue value;
    ASSERT_TRUE(shown.Holds(CAttKey(GlyphInt::Size), value));
    // 14 points times 1000 units to the point.
    EXPECT_EQ(value.GetInt(), 14000);
    // The box starts undecided, and the clicks give single, none, single. A plain Qt box with
    // three states would return to partially checked on the third click, so the page has to keep
    // it out of that state once the user has decided.
    for (int expected : {1, 0, 1}) {
        page.GetUnderlineBox()->click();
        ASSERT_TRUE(shown.Holds(CAttKey(GlyphInt::Underline), value));
        EXPECT_EQ(value.GetInt(), expected);
        EXPECT_EQ(page.GetUnderlineBox()->checkState(), expected ? Qt::Checked : Qt::Unchecked);
    }
}

// A face the current filter hides switches the filter to all fonts when
// the page is shown; the filter is shared by every page of the run.
TEST_F(TableFontPageTest, AHiddenFaceSwitchesTheFilterToAllFonts)
{
    // Set before any page exists, as each page picks up the shared filter when it is shown.
    TableFontPage::SetFontFilter(TableFontPage::Monospaced);
    {
        CGlyphAttsDelta mono;
        mono.Add(GlyphString::FontName, CString(u"DejaVu Sans Mono"));
        ShownPage shown(site.GetDocument(), &mono);
        // The loaded face passes the filter, so showing the page has no reason to change it.
        EXPECT_EQ(TableFontPage::GetFontFilter(), int(TableFontPage::Monospaced));
        EXPECT_EQ(shown.page.GetFaceList()->currentText(), QStringLiteral("DejaVu Sans Mono"));
        // Shows that the filter really hides the serif face; otherwise the switch tested below
        // would have no cause.
        EXPECT_EQ(shown.page.GetFaceList()->findText(QStringLiteral("DejaVu Serif")), -1);
    }
    CGlyphAttsDelta serif;
    serif.Add(GlyphString::FontName, CString(u"DejaVu Serif"));
    // The filter is still Monospaced from the first page, so this page starts with its own face
    // hidden and has to widen the filter to list it.
    ShownPage shown(site.GetDocument(), &serif);
    EXPECT_EQ(TableFontPage::GetFontFilter(), int(TableFontPage::AllFonts));
    EXPECT_EQ(shown.page.GetFilterList()->currentIndex(), int(TableFontPage::AllFonts));
    EXPECT_EQ(shown.page.GetFaceList()->currentText(), QStringLiteral("DejaVu Serif"));
    // An editable list can show a text that matches no entry, so the index is checked as well.
    EXPECT_GE(shown.page.GetFaceList()->currentIndex(), 0);
}

// A face typed as listed, in any case, is chosen; a face chosen from the
// list is recorded as listed.
TEST_F(TableFontPageTest, ATypedOrChosenFaceIsRecorded)
{
    ShownPage shown(site.GetDocument());
    CFontPreviewCombo* faces = shown.page.GetFaceList();
    // Unlike the size box, the face box needs no end of editing: the change of text alone records
    // a full match.
    faces->setEditText(QStringLiteral("dejavu sans"));
    CAttValue value;
    ASSERT_TRUE(shown.Holds(CAttKey(GlyphString::FontName), value));
    // The record keeps the spelling as typed, although the entry selected in the list is DejaVu
    // Sans.
    EXPECT_EQ(value.GetString(), CString(u"dejavu sans"));
    EXPECT_EQ(faces->currentIndex(), faces->findText(QStringLiteral("DejaVu Sans")));
    faces->setCurrentIndex(faces->findText(QStringLiteral("DejaVu Serif")));
    // Called directly, in place of the signal that a user's choice from the list would send.
    shown.page.OnFaceChosen();
    ASSERT_TRUE(shown.Holds(CAttKey(GlyphString::FontName), value));
    EXPECT_EQ(value.GetString(), CString(u"DejaVu Serif"));
    // Half a name is no face.
    const size_t entries = shown.Changes().GetEntries().size();
    faces->setEditText(QStringLiteral("DejaVu Se"));
    EXPECT_EQ(shown.Changes().GetEntries().size(), entries);
    ASSERT_TRUE(shown.Holds(CAttKey(GlyphString::FontName), value));
    EXPECT_EQ(value.GetString(), CString(u"DejaVu Serif"));
}

// A chosen colour is stored with the tint of the list; no highlight is
// stored as an empty attribute, which differs from absent.
TEST_F(TableFontPageTest, ColoursCarryTheirTint)
{
    ShownPage shown(site.GetDocument());
    TableFontPage& page = shown.page;
    const VorelGDI::CRGBColour green(0x00ff00);
    // The first argument picks the text colour (false) or the highlight (true). A colour that is
    // not null enables its tint list.
    page.OnColourChosen(false, &green);
    EXPECT_TRUE(page.GetTintList(false)->isEnabled());
    page.GetTintList(false)->SetTint(-40);
    // Moving the list and announcing the move are separate steps here, as in Choose; the page
    // stores the tint on the signal.
    emit page.GetTintList(false)->tintChanged(-40);
    CAttValue value;
    ASSERT_TRUE(shown.Holds(CAttKey(GlyphAtt::Colour), value));
    const auto* colour = dynamic_cast<const ColourAtt*>(value.GetAtt());
    ASSERT_NE(colour, nullptr);
    ASSERT_NE(colour->GetColour(), nullptr);
    // Colour and tint are stored side by side: the RGB value stays pure green and is not darkened
    // by the -40.
    EXPECT_EQ(colour->GetColour()->GetRGB(), DWORD(0x00ff00));
    EXPECT_EQ(colour->GetColour()->GetTint(), -40);

    // A null colour is the choice of none. The key is then present with a null attribute, so Holds
    // gives true, and the tint list is off again because there is nothing to tint.
    page.OnColourChosen(true, nullptr);
    ASSERT_TRUE(shown.Holds(CAttKey(GlyphAtt::Highlight), value));
    EXPECT_EQ(value.GetAtt(), nullptr);
    EXPECT_FALSE(page.GetTintList(true)->isEnabled());
    EXPECT_TRUE(page.GetColourButton(true)->IsColourNone());
}

// Through the cell properties sheet: confirming the font page untouched
// leaves a style without attributes holding empty sets and no alignment,
// and a style's alignment and paragraph set pass through the page.
TEST_F(TableFontPageTest, TheSheetCarriesTextAttributesThrough)
{
    Table::CellFormat bare(CString(u"Bare"));
    {
        ScriptedDialogs script;
        // The answer is queued before the call, since EditCellStyle returns only after the sheet
        // has been closed.
        script.AnswerOK();
        ASSERT_TRUE(TableFormatHelper(&site.GetDocument()).EditCellStyle(bare, nullptr));
    }
    ASSERT_NE(bare.GetGlyphAtts(), nullptr);
    EXPECT_TRUE(bare.GetGlyphAtts()->IsEmpty());
    ASSERT_NE(bare.GetParaAtts(), nullptr);
    EXPECT_TRUE(bare.GetParaAtts()->IsEmpty());
    int align = 0;
    EXPECT_FALSE(bare.GetVAlign(align));

    Table::CellFormat styled(CString(u"Styled"));
    CParaAttsDelta centred;
    centred.Add(ParaInt::Alignment, 1);
    styled.SetParaAtts(&centred);
    styled.SetVAlign(2);
    {
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            auto& sheet = static_cast<VUIPropSheet&>(window);
            // The page is found by its object name, which is its dialog number written as text.
            auto* font = window.findChild<TableFontPage*>(QString::number(TableFontPage::IDD));
            // An ASSERT in this lambda leaves only the lambda, so the checks after the dialog
            // still run.
            ASSERT_NE(font, nullptr);
            // Activated before its list is used, as a user could only work the page once it is in
            // front.
            ASSERT_TRUE(sheet.SetActivePage(font));
            Choose(font->GetStyleList(), 1);
        });
        ASSERT_TRUE(TableFormatHelper(&site.GetDocument()).EditCellStyle(styled, nullptr));
    }
    // The font page has no control for this value, so it must have been carried through unchanged
    // while the weight was edited.
    ASSERT_TRUE(styled.GetVAlign(align));
    EXPECT_EQ(align, 2);
    ASSERT_NE(styled.GetParaAtts(), nullptr);
    EXPECT_TRUE(*styled.GetParaAtts() == centred);
    CAttValue weight;
    ASSERT_NE(styled.GetGlyphAtts(), nullptr);
    ASSERT_TRUE(styled.GetGlyphAtts()->Get(CAttKey(GlyphInt::Weight), weight));
    EXPECT_EQ(weight.GetInt(), 700);

    // Cancel stores nothing.
    Table::CellFormat kept(styled);
    ScriptedDialogs script;
    script.AnswerCancel([](QWidget& window) {
        auto* font = window.findChild<TableFontPage*>(QString::number(TableFontPage::IDD));
        static_cast<VUIPropSheet&>(window).SetActivePage(font);
        // Picks an entry other than bold, so a weight still at 700 afterwards shows that the
        // choice never left the sheet.
        Choose(font->GetStyleList(), 0);
    });
    // False reports the cancel to the caller, where the confirmed sheets above gave true.
    EXPECT_FALSE(TableFormatHelper(&site.GetDocument()).EditCellStyle(kept, nullptr));
    ASSERT_TRUE(kept.GetGlyphAtts()->Get(CAttKey(GlyphInt::Weight), weight));
    EXPECT_EQ(weight.GetInt(), 700);
}
