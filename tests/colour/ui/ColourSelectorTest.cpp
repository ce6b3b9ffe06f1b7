/*
 * Opens the colour selector on a start colour, plays user steps into it through scripted dialogs
 * and checks the colour that comes back. The fixture gives the document a palette of two named
 * colours, and Run keeps the closed sheet in m_sheet so that its old and new colours can be read
 * after DoModal returns. DWORD colours hold red in the low byte while codes and colour names are
 * written red first, so 0x336699 appears as 996633. The last test works on the picking control
 * alone, without a document or a sheet.
 */
#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include "support/ModelPromptsShown.h"
#include "colour/ui/ColourComponentSpin.h"
#include "colour/ui/ColourManager.h"
#include "colour/ui/ColourPickerCMYK.h"
#include "colour/ui/ColourPickerDlg.h"
#include "colour/ui/CustomPaletteDlg.h"
#include "ui/controls/DNGridCtrl.h"
#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "platform/gdi/colour/CCMYKColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CHSLColour.h"
#include "platform/gdi/colour/CPantoneColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/colour/CRegistrationColour.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/ColourSelectorScript.h"
#include "support/document/DocumentFixture.h"
#include "ui/controls/FillSwatchFlyout.h"
#include "ui/controls/DNColourCtrl.h"

namespace {

using Page = ColourPickerDlg;

// Keeps one document for the whole test and the sheet of the latest Run. A second Run replaces the
// sheet, so a reference from GetNewColour must not be held across it.
class ColourSelector : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Doc().SetQuiet(true);
        DocFillTableSolid& palette = *Doc().GetColourTable();
        // The palette is emptied first so that the indices are known: Red is 0 and Slate is 1.
        // Tests rely on both the positions and the count of two.
        palette.Clear();
        palette.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x0000FFu, CString(u"Red"))));
        palette.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x336699u, CString(u"Slate"))));
    }
    DornelDoc& Doc() { return m_fixture.GetDocument(); }

    // Opens the sheet on the colour and runs the steps while it is open;
    // answers what DoModal returned.
    int Run(const VorelGDI::CColour* start, std::function<void(ColourManager&)> steps, int answer = IDOK,
            bool closeOnly = false)
    {
        // The sheet is a member rather than a local because the tests read GetNewColour and
        // GetOldColour once this function has returned.
        m_sheet = std::make_unique<ColourManager>(&Doc(), start, nullptr, closeOnly);
        ScriptedDialogs dialogs;
        // The steps are captured by reference, which holds because the callback runs inside
        // DoModal, before this function returns.
        dialogs.Answer(answer, [&steps](QWidget& window) { steps(*qobject_cast<ColourManager*>(&window)); });
        const int result = static_cast<int>(m_sheet->DoModal());
        // An answer left over means that the sheet never opened. Without this check the steps, and
        // the expectations in them, could be skipped unnoticed.
        EXPECT_EQ(dialogs.GetRemaining(), 0);
        return result;
    }
    // Controls carry their numeric id in decimal as object name. The result is null when the
    // models page has no line edit of that id.
    static QLineEdit* Edit(ColourManager& sheet, UINT id)
    {
        return sheet.GetPickerPage()->findChild<QLineEdit*>(QString::number(id));
    }
    // A component may be shown in a label or in an edit, so the label is tried first and the edit
    // serves as fallback. One of the two must exist, since the edit is dereferenced unchecked.
    static QString Text(ColourManager& sheet, UINT id)
    {
        if (auto* label = sheet.GetPickerPage()->findChild<QLabel*>(QString::number(id)))
            return label->text();
        return Edit(sheet, id)->text();
    }
    // Selecting everything first makes the keys replace the old text. The keys arrive one at a
    // time, so the page also sees each partial value: typing 300 passes through 3 and 30.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    DocumentFixture m_fixture;
    std::unique_ptr<ColourManager> m_sheet;
};

// With a null document DoModal answers IDCANCEL at once and shows nothing. GetNewColour must still
// refer to a real colour, a black CRGBColour, because callers get a reference and cannot test it
// for null.
TEST_F(ColourSelector, WithoutADocumentNothingOpens)
{
    ScriptedDialogs dialogs;
    ColourManager sheet(nullptr, nullptr, nullptr);
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialogs.GetShown().empty());
    EXPECT_EQ(sheet.GetNewColour().GetRGB(), 0u);
    EXPECT_TRUE(dynamic_cast<const VorelGDI::CRGBColour*>(&sheet.GetNewColour()));
}

// The model each kind of colour opens in, and its components.
TEST_F(ColourSelector, EachKindOpensInItsModelWithItsComponents)
{
    // An empty component string means that the value is not compared, not that the edit must be
    // empty. The registration row therefore checks only the model and which controls are visible.
    struct Row
    {
        std::unique_ptr<VorelGDI::CColour> colour;
        Page::Model model;
        QString first, second, third, fourth;
    };
    // The components follow from the stored values. 0x336699 splits into 0x99, 0x66 and 0x33,
    // which is 153, 102 and 51. HSL fractions are shown as percentages, so 0.5 is 50. Ink bytes
    // are scaled from 255 and rounded: 128 gives 50.2 and shows 50, while 1 gives 0.39 and shows
    // 0.
    Row rows[] = {
        {std::make_unique<VorelGDI::CRGBColour>(0x336699u), Page::Model::RGB, "153", "102", "51", ""},
        {std::make_unique<VorelGDI::CHSLColour>(120, 1, 0.5), Page::Model::HSL, "120", "100", "50", ""},
        {std::make_unique<VorelGDI::CCMYKColour>(VorelGDI::CCMYKColour::Pack(255, 128, 0, 1)), Page::Model::CMYK,
         "100", "50", "0", "0"},
        {std::make_unique<VorelGDI::CPantoneColour>(1, 2, 3, 0x112233u, CString(u"Ink")), Page::Model::RGB, "51", "34",
         "17", ""},
        {std::make_unique<VorelGDI::CRegistrationColour>(), Page::Model::RGB, "", "", "", ""},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.model));
        Run(row.colour.get(), [&row](ColourManager& sheet) {
            Page& page = *sheet.GetPickerPage();
            EXPECT_EQ(page.GetModel(), row.model);
            // The list index equals the enum's value, so the order of the list's entries and that
            // of the enum must change together. SelectModel takes the same numbers: 0 for RGB, 1
            // for HSL and 2 for CMYK.
            EXPECT_EQ(page.GetModelList()->currentIndex(), static_cast<int>(row.model));
            const QString expected[] = {row.first, row.second, row.third, row.fourth};
            for (int i = 0; i < 4; ++i) {
                if (!expected[i].isEmpty())
                    EXPECT_EQ(page.GetControls().values[i]->text(), expected[i]) << i;
            }
            // The ink row only in CMYK; the hex pairs only in RGB.
            EXPECT_EQ(page.GetControls().values[3]->isVisibleTo(&page), row.model == Page::Model::CMYK);
            // isVisibleTo asks whether the control would show if the page did, so the answer does
            // not depend on the page being on screen.
            EXPECT_EQ(page.GetControls().hexPairs[0]->isVisibleTo(&page), row.model == Page::Model::RGB);
            EXPECT_EQ(page.GetCodeEdit()->isVisibleTo(&page), row.model == Page::Model::RGB);
        });
    }
}

// Kinds that only name a colour come back as they went in when nothing is
// touched: name, class and value.
TEST_F(ColourSelector, APantoneOrRegistrationColourComesBackUnchanged)
{
    const VorelGDI::CPantoneColour pantone(1, 2, 3, 0x112233u, CString(u"Ink 123"));
    // The step does nothing, so the sheet is only opened and accepted. Filling the edits on
    // opening must not count as an edit, or the colour would come back as plain RGB.
    EXPECT_EQ(Run(&pantone, [](ColourManager&) {}), IDOK);
    EXPECT_TRUE(m_sheet->GetNewColour() == pantone);
    const VorelGDI::CRegistrationColour registration(CString(u"Reg"));
    EXPECT_EQ(Run(&registration, [](ColourManager&) {}), IDOK);
    EXPECT_TRUE(m_sheet->GetNewColour() == registration);
}

TEST_F(ColourSelector, TypedValuesMakeTheColour)
{
    // The edit is given by control id. In this table 24767 and 24769 are the decimal red and blue,
    // 24771 and 24772 the hex red and green.
    struct Row
    {
        const char* what;
        UINT edit;
        QString text;
        DWORD rgb;
        QString name;
    };
    const Row rows[] = {
        // The low 8 bits of a decimal value: 300 is 44.
        {"decimal red 300", 24767, "300", 0x00002Cu, ""},
        {"decimal blue 255", 24769, "255", 0xFF0000u, ""},
        // A colour the palette has comes with its name.
        {"decimal red 255", 24767, "255", 0x0000FFu, "Red"},
        // A hex pair names the colour after its code.
        {"hex green 80", 24772, "80", 0x008000u, "#008000"},
        {"hex red FF", 24771, "ff", 0x0000FFu, "#FF0000"},
    };
    const VorelGDI::CRGBColour black(0);
    // Two rows reach 0x0000FF but expect different names. The decimal edit looks the value up in
    // the palette and shows Red, while a typed hex pair shows the code, #FF0000, although the
    // palette has that value.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The name is checked while the sheet is open and the value after OK, so a row covers both
        // the live page and the colour handed back.
        Run(&black, [&row](ColourManager& sheet) {
            Type(Edit(sheet, row.edit), row.text);
            EXPECT_EQ(sheet.GetPickerPage()->GetNameEdit()->text(), row.name);
        });
        EXPECT_EQ(m_sheet->GetNewColour().GetRGB(), row.rgb);
    }
}

TEST_F(ColourSelector, IncompleteHexAndCodesChangeNothing)
{
    // The three bytes differ from each other and from zero, so a change to any one of them shows
    // in the comparison.
    const VorelGDI::CRGBColour start(0x102030u);
    Run(&start, [](ColourManager& sheet) {
        // One digit is half a pair, zz is not hexadecimal and 12345 is one digit short of a code.
        // Each must leave the colour alone while its text stands in the edit.
        Type(Edit(sheet, 24771), "7");
        Type(Edit(sheet, 24772), "zz");
        Type(Edit(sheet, Page::IDC_CODE), "12345");
        EXPECT_EQ(sheet.GetNewColour().GetRGB(), 0x102030u);
    });
    // Compared again after OK, because closing the sheet must not commit the unfinished texts
    // either.
    EXPECT_EQ(m_sheet->GetNewColour().GetRGB(), 0x102030u);
}

// The picking control finds the palette's colour; the code edit makes a
// plain colour named after its code, the name taken when the edit is left.
TEST_F(ColourSelector, PickedAndTypedValuesOfAPaletteColour)
{
    const VorelGDI::CRGBColour black(0);
    Run(&black, [](ColourManager& sheet) {
        Page& page = *sheet.GetPickerPage();
        // OnPicked is called with the DWORD form, so red is the low byte 0x99 and the red edit
        // shows 153.
        page.OnPicked(0x336699u);
        EXPECT_EQ(sheet.GetNewColour().GetName(), CString(u"Slate"));
        EXPECT_EQ(page.GetNameEdit()->text(), QStringLiteral("Slate"));
        EXPECT_EQ(Text(sheet, 24767), QStringLiteral("153"));
    });
    Run(&black, [](ColourManager& sheet) {
        Page& page = *sheet.GetPickerPage();
        Type(page.GetCodeEdit(), "996633");
        // The typed code has Slate's value, yet the colour is not taken from the palette. Its own
        // name stays empty while the name edit already shows the code.
        EXPECT_TRUE(sheet.GetNewColour().GetName().IsEmpty());
        EXPECT_EQ(page.GetNameEdit()->text(), QStringLiteral("#996633"));
        EXPECT_EQ(page.GetPicker()->GetColour(), 0x336699u);
        // Called directly in place of moving the focus. This is the step that copies the edit's
        // text into the colour as its name.
        page.OnNameKillFocus();
    });
    EXPECT_EQ(m_sheet->GetNewColour().GetRGB(), 0x336699u);
    EXPECT_EQ(m_sheet->GetNewColour().GetName(), CString(u"#996633"));
}

// A drag in the picking control reports the colour the page takes.
TEST_F(ColourSelector, AClickInTheSquareIsTaken)
{
    const VorelGDI::CRGBColour black(0);
    Run(&black, [](ColourManager& sheet) {
        Page& page = *sheet.GetPickerPage();
        DNColourCtrl& picker = *page.GetPicker();
        // The size is set before the rectangle is asked for, since the square's position follows
        // from the control's size.
        picker.resize(200, 170);
        const QRect square = picker.GetSquareRect();
        // QRect::right() is the last pixel column inside the rectangle, so the click still lands
        // in the square.
        QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(square.right(), square.center().y()));
        // The exact colour depends on pixel positions, so the sheet is compared with the control
        // instead of a constant. The next check rules out that both simply stayed black.
        EXPECT_EQ(sheet.GetNewColour().GetRGB(), picker.GetColour());
        EXPECT_NE(picker.GetColour(), 0u);
    });
}

TEST_F(ColourSelector, SwitchingModelsConvertsTheColour)
{
    const VorelGDI::CHSLColour start(120, 1, 0.25);
    Run(&start, [](ColourManager& sheet) {
        Page& page = *sheet.GetPickerPage();
        EXPECT_EQ(page.GetModel(), Page::Model::HSL);
        EXPECT_EQ(page.GetControls().values[0]->text(), QStringLiteral("120"));
        // Unlike a change to RGB, a change to CMYK replaces the colour object by one of the CMYK
        // class.
        page.SelectModel(2);
        EXPECT_TRUE(dynamic_cast<const VorelGDI::CCMYKColour*>(&sheet.GetNewColour()));
        EXPECT_TRUE(page.GetControls().values[3]->isVisibleTo(&page));
        page.SelectModel(0);
        // RGB keeps the colour's class.
        EXPECT_TRUE(dynamic_cast<const VorelGDI::CCMYKColour*>(&sheet.GetNewColour()));
        EXPECT_EQ(page.GetModel(), Page::Model::RGB);
        EXPECT_TRUE(page.GetCodeEdit()->isVisibleTo(&page));
        // Typed HSL values make an HSL colour.
        page.SelectModel(1);
        // Hue 240 at full saturation and half lightness is pure blue, which is 0xFF0000 with blue
        // in the high byte.
        Type(page.GetControls().values[0], "240");
        Type(page.GetControls().values[1], "100");
        Type(page.GetControls().values[2], "50");
    });
    const auto* hsl = dynamic_cast<const VorelGDI::CHSLColour*>(&m_sheet->GetNewColour());
    // A fatal check, because the pointer is dereferenced on the next line.
    ASSERT_TRUE(hsl);
    EXPECT_EQ(hsl->GetRGB(), 0xFF0000u);
}

TEST_F(ColourSelector, InkPercentagesRoundTrip)
{
    struct Row
    {
        int byte, percent;
    };
    // Percentages round to the nearest: 1 of 255 is 0.39 and gives 0, 2 is 0.78 and gives 1, and
    // 254 is 99.6 and gives 100. Both 127 and 128 give 50.
    const Row rows[] = {{0, 0}, {1, 0}, {2, 1}, {127, 50}, {128, 50}, {254, 100}, {255, 100}};
    for (const Row& row : rows)
        EXPECT_EQ(ColourPickerCMYK::PercentOf(row.byte), row.percent) << row.byte;
    // The way back rounds as well: 1 percent is 2.55 and gives 3, 50 percent is 127.5 and gives
    // 128. A byte of 127 thus shows as 50 but would be 128 if that 50 were typed again.
    const Row back[] = {{0, 0}, {3, 1}, {128, 50}, {255, 100}, {130, 51}};
    for (const Row& row : back)
        EXPECT_EQ(ColourPickerCMYK::ByteOf(row.percent), row.byte) << row.percent;

    const VorelGDI::CCMYKColour start(VorelGDI::CCMYKColour::Pack(0, 0, 0, 0));
    Run(&start, [](ColourManager& sheet) {
        Page& page = *sheet.GetPickerPage();
        // Pack takes its parts in the order of the edits, so 50 in the first and 100 in the fourth
        // give 128 and 255 there, with zeros between.
        Type(page.GetControls().values[0], "50");
        Type(page.GetControls().values[3], "100");
    });
    const auto* cmyk = dynamic_cast<const VorelGDI::CCMYKColour*>(&m_sheet->GetNewColour());
    ASSERT_TRUE(cmyk);
    EXPECT_EQ(cmyk->GetKYMC(), VorelGDI::CCMYKColour::Pack(128, 0, 0, 255));
}

TEST_F(ColourSelector, SpinsWriteTheirEdits)
{
    // Red starts one step below its maximum, so the first spin reaches 255 and the second meets
    // the end of the range.
    const VorelGDI::CRGBColour start(0x0000FEu);
    Run(&start, [](ColourManager& sheet) {
        Page& page = *sheet.GetPickerPage();
        page.GetControls().hexSpins[0]->Spin(1);
        EXPECT_EQ(page.GetControls().hexPairs[0]->text(), QStringLiteral("FF"));
        // Reaching 0x0000FF through the spin takes the palette's colour with its name, whereas
        // typing FF into the same pair shows the code as name.
        EXPECT_EQ(sheet.GetNewColour().GetName(), CString(u"Red"));
        page.GetControls().hexSpins[0]->Spin(1);
        EXPECT_EQ(page.GetControls().hexPairs[0]->text(), QStringLiteral("FF")) << "the range ends at 255";
        // This is the decimal spin of green. It goes from 0 to 1 and leaves red at 255, hence
        // 0x0001FF.
        page.GetControls().spins[1]->Spin(1);
        EXPECT_EQ(sheet.GetNewColour().GetRGB(), 0x0001FFu);
    });
}

// Cancel: the caller acts on OK only, so the colour it had stays.
TEST_F(ColourSelector, CancelAnswersCancelAfterEdits)
{
    const VorelGDI::CRGBColour start(0x102030u, CString(u"Start"));
    EXPECT_EQ(Run(&start, [](ColourManager& sheet) { Type(Edit(sheet, Page::IDC_CODE), "FFFFFF"); }, IDCANCEL),
              IDCANCEL);
    // The comparison is with the old colour, name included. What GetNewColour holds after Cancel
    // is not pinned here.
    EXPECT_TRUE(m_sheet->GetOldColour() == start);
}

TEST_F(ColourSelector, ThePalettePageShowsAndPicksPaletteColours)
{
    const VorelGDI::CRGBColour slate(0x336699u, CString(u"Slate"));
    Run(&slate, [](ColourManager& sheet) {
        // Page 1 is the palette and page 0 the models. A fatal failure leaves only this lambda;
        // the sheet is still closed by its scripted answer.
        ASSERT_TRUE(sheet.SetActivePage(1));
        CustomPaletteDlg& page = *sheet.GetPalettePage();
        VorelUiGdi::CGridCtrl& grid = *page.GetGrid();
        EXPECT_EQ(grid.GetItemCount(), 2);
        // Slate was added second, so its cell has index 1.
        EXPECT_EQ(grid.GetCurrentItem(), 1) << "the cell of the new colour";
        EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("26299"))->text(), QStringLiteral("153"));
        EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("24151"))->text(), QStringLiteral("996633"));
        // Home moves to the first cell, and moving the current cell is already a pick: the sheet's
        // colour becomes Red without a click or Enter.
        QTest::keyClick(grid.viewport(), Qt::Key_Home);
        EXPECT_EQ(sheet.GetNewColour().GetName(), CString(u"Red"));
        EXPECT_EQ(page.GetNameEdit()->text(), QStringLiteral("Red"));
        // Setting the text alone does not send a focus change, so the handler is called by hand.
        // The new name goes to the sheet's colour, and the palette still has two entries at the
        // end.
        page.GetNameEdit()->setText(QStringLiteral("Scarlet"));
        page.OnNameKillFocus();
        // Back on the models page the colour is carried across.
        ASSERT_TRUE(sheet.SetActivePage(0));
        EXPECT_EQ(sheet.GetPickerPage()->GetControls().values[0]->text(), QStringLiteral("255"));
    });
    EXPECT_EQ(m_sheet->GetNewColour().GetRGB(), 0x0000FFu);
    EXPECT_EQ(m_sheet->GetNewColour().GetName(), CString(u"Scarlet"));
    EXPECT_EQ(Doc().GetColourTable()->GetCount(), 2) << "picking adds nothing";
}

TEST_F(ColourSelector, CloseOnlyModeAddsToThePaletteOnce)
{
    const VorelGDI::CRGBColour start(0x00AA00u);
    ModelPromptsShown prompts;
    ScriptedMessageBoxes boxes;
    // One answer is queued, for the box that the second click on the add button brings up.
    boxes.Answer(IDOK);
    Run(
        &start,
        [this](ColourManager& sheet) {
            EXPECT_EQ(sheet.GetButton(IDOK)->isVisibleTo(&sheet), false);
            EXPECT_EQ(sheet.GetButton(IDCANCEL)->text(), QStringLiteral("Close"));
            QPushButton* add = sheet.GetAddToPaletteButton();
            ASSERT_TRUE(add);
            EXPECT_TRUE(add->isVisibleTo(&sheet));
            EXPECT_EQ(add->text(), QStringLiteral("  Add to Palette  "));
            // No focus change is sent between this and the click, yet the stored colour must be
            // called Leaf. The add therefore has to read the name edit itself.
            sheet.GetPickerPage()->GetNameEdit()->setText(QStringLiteral("Leaf"));
            add->click();
            EXPECT_EQ(Doc().GetColourTable()->GetCount(), 3);
            // The colour is now in the palette under the same name, so the second click adds
            // nothing and shows message 6002.
            add->click();
            EXPECT_EQ(Doc().GetColourTable()->GetCount(), 3);
            // The palette page has no add.
            ASSERT_TRUE(sheet.SetActivePage(1));
            EXPECT_FALSE(add->isEnabled());
            EXPECT_EQ(sheet.GetPalettePage()->GetGrid()->GetItemCount(), 3);
        },
        IDCANCEL, true);
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].stringId, 6002u);
    // A new colour goes to the end, so after Red and Slate it is at index 2.
    const auto* added = dynamic_cast<const VorelGDI::CFillSolid*>(Doc().GetColourTable()->GetFill(2));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->GetColour().GetRGB(), 0x00AA00u);
    EXPECT_EQ(added->GetColour().GetName(), CString(u"Leaf"));
}

// "More Colors..." of the colour flyout: the selector starts from the
// flyout's colour; OK makes its colour the flyout's choice, Cancel leaves it.
TEST_F(ColourSelector, TheFlyoutsMoreColoursOpensTheSelector)
{
    const VorelGDI::CRGBColour initial(0x123456u);
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        FillSwatchFlyout flyout(&Doc(), 1, 1, 0, 0, 0);
        flyout.Init(1, CRect(0, 0, 136, 136), nullptr, &initial);
        ScriptedDialogs script;
        DWORD startedFrom = 0;
        // The flyout is itself the first scripted dialog, and its own answer is Cancel in both
        // rounds. TrackFlyout still returns true when the selector was accepted, so its result
        // comes from the selector and not from this answer.
        script.AnswerCancel([&script, &startedFrom, ok](QWidget& window) {
            // The selector's answer has to be queued before the button is clicked, because the
            // click opens the selector that uses it up.
            if (ok) {
                script.AnswerOK([&startedFrom](QWidget& sheet) {
                    startedFrom = qobject_cast<ColourManager*>(&sheet)->GetOldColour().GetRGB();
                    TypeColourIntoSelector(sheet, 0xABCDEFu);
                });
            } else {
                script.AnswerCancel([](QWidget& sheet) { TypeColourIntoSelector(sheet, 0xABCDEFu); });
            }
            static_cast<FillSwatchFlyout&>(window).GetMoreButton()->click();
        });
        EXPECT_EQ(flyout.TrackFlyout(0, 0, nullptr), ok);
        EXPECT_EQ(script.GetRemaining(), 0);
        ASSERT_NE(flyout.GetChosenColour(), nullptr);
        // After Cancel the flyout still has a chosen colour, the one it was initialised with,
        // rather than null.
        EXPECT_EQ(flyout.GetChosenColour()->GetRGB(), ok ? 0xABCDEFu : 0x123456u);
        if (ok)
            EXPECT_EQ(startedFrom, 0x123456u);
    }
}

TEST(ColourPickingControl, ConversionsAndPins)
{
    // The start values lie outside every valid range, so the zeros expected next prove that the
    // outputs were written. Grey has no hue, and 0 is reported for it.
    double h = -1, l = -1, s = -1;
    DNColourCtrl::RGBToHSL(0x808080u, h, l, s);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(s, 0);
    DNColourCtrl::RGBToHSL(0x0000FFu, h, l, s);
    EXPECT_DOUBLE_EQ(h, 0);
    EXPECT_DOUBLE_EQ(s, 1);
    EXPECT_DOUBLE_EQ(l, 0.5);
    // The order here is hue, lightness, saturation, unlike CHSLColour, whose constructor takes
    // saturation before lightness. Swapping the last two would turn this pure red into white.
    EXPECT_EQ(DNColourCtrl::HSLToRGB(0, 0.5, 1), 0x0000FFu);
    EXPECT_EQ(DNColourCtrl::HSLToRGB(120, 0.5, 1), 0x00FF00u);
    EXPECT_EQ(DNColourCtrl::HSLToRGB(480, 0.5, 1), 0x00FF00u) << "hue reduced into a turn";

    DNColourCtrl control;
    control.resize(200, 170);
    int heard = 0;
    // Counts the signals so that changes by mouse can be told from changes by code; SetColour must
    // stay silent.
    QObject::connect(&control, &DNColourCtrl::Picked, [&heard](DWORD, double, double, double) { ++heard; });
    control.SetColour(0x336699u);
    EXPECT_EQ(heard, 0) << "SetColour tells nothing";
    const QRect bar = control.GetBarRect();
    QTest::mousePress(&control, Qt::LeftButton, {}, QPoint(bar.center().x(), bar.top()));
    // The pointer leaves the bar while the button is down. The drag goes on and the hue is pinned
    // to the end of the bar instead of being ignored.
    QTest::mouseMove(&control, QPoint(bar.center().x(), bar.top() - 40));
    QTest::mouseRelease(&control, Qt::LeftButton, {}, QPoint(bar.center().x(), bar.top() - 40));
    EXPECT_EQ(control.GetHue(), 0);
    QTest::mousePress(&control, Qt::LeftButton, {}, QPoint(bar.center().x(), bar.bottom()));
    QTest::mouseRelease(&control, Qt::LeftButton, {}, QPoint(bar.center().x(), bar.bottom() + 50));
    // The lower end is 360 and is not folded back to 0, although both are the same red.
    EXPECT_EQ(control.GetHue(), 360);
    const QRect square = control.GetSquareRect();
    QTest::mousePress(&control, Qt::LeftButton, {}, square.center());
    // The release lies to the left of and below the 200 by 170 control, so both values are pinned
    // at the square's corner.
    QTest::mouseRelease(&control, Qt::LeftButton, {}, QPoint(-30, 500));
    EXPECT_EQ(control.GetSaturation(), 0);
    EXPECT_EQ(control.GetLightness(), 1);
    // Seven mouse events were sent to the bar and the square. At least five must be reported,
    // which leaves room for events that change nothing.
    EXPECT_GE(heard, 5);
    // A press outside both changes nothing.
    const int before = heard;
    const DWORD colour = control.GetColour();
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(heard, before);
    EXPECT_EQ(control.GetColour(), colour);
}

} // namespace
