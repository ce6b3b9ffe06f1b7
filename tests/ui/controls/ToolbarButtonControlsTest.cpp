/*
 * Tests the controls that sit on a command bar: a colour scheme list, a colour button with a
 * flyout and a line style list. Each one is added to a bar, and those that need a real widget get
 * it from CreateWidget before they are operated. Handlers set on the bar collect the commands and
 * notification codes, which are compared with the state the control reports. Rows and button faces
 * are painted into images and checked pixel by pixel, and the flyout is answered by a script
 * instead of a user.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <vector>

#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/ui/swatches/CLineStylesCombo.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/services/DialogService.h"
#include "settings/AppColourSchemeTable.h"
#include "ui/controls/DNColourToolbarFlyout.h"
#include "ui/controls/DNLineStyleToolbarCombo.h"
#include "ui/controls/DNSchemeToolbarCombo.h"
#include "ui/controls/FillSwatchFlyout.h"

namespace {

constexpr UINT kId = 40001;

// A scheme whose colour i is i + 1 times 0x101010, named.
Kernel::CPtr<ColourScheme> GreyScheme(const char16_t* name)
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    for (UINT i = 0; i < ColourScheme::kColourCount; ++i) {
        // All three bytes are equal, so the order of the channels in the word plays no part. Entry
        // 0 is 0x101010 and entry 7 is 0x808080.
        const VorelGDI::CRGBColour colour(0x101010u * (i + 1));
        scheme->SetColour(i, &colour);
    }
    scheme->SetName(CString(name));
    return scheme;
}

// Gives the pixel expected for an entry of GreyScheme and must use the same formula: index 7 gives
// 0x10 * 8 = 0x80 in each channel.
QRgb Grey(UINT index)
{
    const int level = 0x10 * int(index + 1);
    return qRgb(level, level, level);
}

} // namespace

// The list holds the table's schemes in order, each row with its scheme;
// a row chosen runs the control as a command.
TEST(SchemeToolbarCombo, ListsTheTablesSchemesAndAChoiceRunsItsCommand)
{
    AppColourSchemeTable& table = GetAppColourSchemeTable();
    // The table is shared by the whole program. The scheme goes in at the end, where its row is
    // the last one, and is taken out again when the test is done.
    table.Append(*GreyScheme(u"Greys for the bar"), false);
    QToolBar toolbar;
    CXTPCommandBar bar(CXTPCommandBar::Type::Toolbar, &toolbar);
    // -2 is neither a row nor the -1 that Qt uses for no selection, so the value changes only if
    // the handler has run.
    int executed = -2;
    auto& combo = bar.Add<DNSchemeToolbarCombo>(kId);
    bar.SetExecuteHandler([&executed, &combo](CXTPControl& control) {
        EXPECT_EQ(&control, &combo);
        executed = combo.GetCurSel();
    });
    combo.CreateWidget(&toolbar);
    ASSERT_EQ(combo.GetCount(), table.GetCount());
    for (int i = 0; i < table.GetCount(); ++i) {
        EXPECT_EQ(combo.GetScheme(i), table.GetAt(i));
        EXPECT_EQ(combo.GetLBText(i), table.GetAt(i)->GetName().ToQString());
    }
    EXPECT_EQ(combo.GetScheme(table.GetCount()), nullptr);
    const int last = table.GetCount() - 1;
    QComboBox* box = combo.GetComboBox();
    ASSERT_NE(box, nullptr);
    box->setCurrentIndex(last);
    // Setting the index from code does not emit activated in Qt, so the signal a user's choice
    // would cause is emitted by hand.
    emit box->activated(last);
    EXPECT_EQ(executed, last);
    table.Remove(last);
}

// A row: five swatches of the scheme's first colours as tall as the row,
// then "Link" and "Used" on colour 7, then the name; a disabled list draws
// nothing.
TEST(SchemeToolbarCombo, ARowShowsTheSchemesColoursAndName)
{
    const Kernel::CPtr<ColourScheme> scheme = GreyScheme(u"Greys");
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, Qt::blue);
    const QRect rect(0, 0, 260, 18);
    const auto row = [&](bool selected, bool enabled) {
        QImage image(rect.size(), QImage::Format_RGB32);
        // Red occurs in neither the palette colours set above nor the greys, so any pixel still
        // red was not painted. The disabled row is recognised that way.
        image.fill(Qt::red);
        QPainter painter(&image);
        DNSchemeToolbarCombo::DrawRow(painter, rect, scheme.get(), QStringLiteral("Greys"), selected, enabled,
                                      palette);
        return image;
    };
    const QImage drawn = row(false, true);
    const int side = 16; // the row less a pixel above and below
    for (UINT i = 0; i < 5; ++i)
        EXPECT_EQ(drawn.pixel(1 + int(i) * side + side / 2, 9), Grey(i)) << "swatch " << i;
    EXPECT_EQ(drawn.pixel(0, 0), qRgb(255, 255, 255)) << "the background";
    // 1 + 5 * 16 + 4 = 85 is the left edge of the link label. The used label starts 36 pixels
    // further on, at 121, and the name is searched from 85 + 72 + 5 = 162 to the right edge.
    const int labels = 1 + 5 * side + 4;
    EXPECT_EQ(drawn.pixel(labels + 1, 1), Grey(7)) << "the link label's box";
    EXPECT_EQ(drawn.pixel(labels + 36 + 1, 1), Grey(7)) << "the used label's box";
    int nameInk = 0;
    for (int x = labels + 72 + 5; x < rect.width(); ++x)
        for (int y = 0; y < rect.height(); ++y)
            nameInk += drawn.pixel(x, y) != qRgb(255, 255, 255);
    // The shapes of the letters depend on the font, so the test asks only for more than 10 pixels
    // that are not white.
    EXPECT_GT(nameInk, 10) << "the name is written";
    EXPECT_EQ(row(true, true).pixel(0, 0), qRgb(0, 0, 255)) << "selected on the highlight";
    const QImage disabled = row(false, false);
    EXPECT_EQ(disabled.pixel(0, 0), qRgb(255, 0, 0));
    // In an enabled row this point lies within the second swatch, so it shows that the colours are
    // left out as well as the background.
    EXPECT_EQ(disabled.pixel(20, 9), qRgb(255, 0, 0));
}

// The face: the shadow colour round the colour, or round the button face
// with none; on a popup bar no swatch.
TEST(ColourToolbarFlyout, TheFaceShowsTheColourOrTheButtonFace)
{
    QPalette palette;
    palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Button, QColor(0xD0, 0xD0, 0xD0));
    CXTPCommandBar bar(CXTPCommandBar::Type::Toolbar);
    auto& button = bar.Add<DNColourToolbarFlyout>(kId);
    QImage face = button.FaceImage(palette);
    ASSERT_EQ(face.size(), QSize(16, 16));
    EXPECT_EQ(face.pixel(0, 0), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(face.pixel(8, 8), qRgb(0xD0, 0xD0, 0xD0)) << "no colour: the button face";
    // Red is in the low byte, so 0x0080FF means red 0xFF, green 0x80 and blue 0x00.
    const VorelGDI::CRGBColour orange(0x0080FFu);
    button.SetColour(&orange);
    face = button.FaceImage(palette);
    // (1, 1) is the first pixel inside the frame and (15, 15) the frame's far corner, so together
    // they show that the frame is one pixel wide.
    EXPECT_EQ(face.pixel(1, 1), qRgb(0xFF, 0x80, 0x00));
    EXPECT_EQ(face.pixel(15, 15), qRgb(0x80, 0x80, 0x80));
    button.SetColour(nullptr);
    EXPECT_EQ(button.GetColour(), nullptr);

    CXTPCommandBar popup(CXTPCommandBar::Type::Popup);
    EXPECT_TRUE(popup.Add<DNColourToolbarFlyout>(kId).FaceImage(palette).isNull());
}

// Without a document the arrow does nothing; with one, a colour picked in
// the flyout becomes the button's and the bar hears 513 from the button.
TEST(ColourToolbarFlyout, APickedColourIsKeptAndToldToTheBar)
{
    QToolBar toolbar;
    CXTPCommandBar bar(CXTPCommandBar::Type::Toolbar, &toolbar);
    std::vector<int> heard;
    bar.SetNotifyHandler([&heard](CXTPControl& control, int code) {
        EXPECT_EQ(control.GetID(), kId);
        heard.push_back(code);
        return true;
    });
    auto& button = bar.Add<DNColourToolbarFlyout>(kId);
    button.CreateWidget(&toolbar);
    {
        // The block ends this empty script before the one with answers is created further down.
        // Both ways in are tried, the direct call and a click on the arrow.
        ScriptedDialogs none; // a window opened would find no answer
        EXPECT_FALSE(button.Flyout());
        button.GetArrowButton()->click();
    }
    EXPECT_TRUE(heard.empty());

    auto document = std::make_unique<DornelDoc>();
    // The button gets a plain pointer, while the unique_ptr in the test keeps ownership of the
    // document.
    button.SetDocument(document.get());
    DWORD picked = 0;
    ScriptedDialogs script;
    // Takes the first cell with a solid fill and skips the other kinds. The colour is noted before
    // the cell is chosen, so that it can be compared with the button's colour once the flyout has
    // returned. The cast to a reference throws if another window opens.
    script.AnswerOK([&picked](QWidget& window) {
        auto& flyout = dynamic_cast<FillSwatchFlyout&>(window);
        for (int i = 0; i < flyout.GetCellCount(); ++i)
            if (const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(flyout.GetCellFill(i))) {
                picked = solid->GetColour().GetRGB();
                flyout.ChooseCell(i);
                return;
            }
    });
    // The answers are used in order: the first call of Flyout gets the pick, the second this
    // dismissal.
    script.AnswerCancel();
    const int redraws = button.GetRedrawCount();
    ASSERT_TRUE(button.Flyout());
    ASSERT_NE(button.GetColour(), nullptr);
    EXPECT_EQ(button.GetColour()->GetRGB(), picked);
    EXPECT_EQ(heard, (std::vector<int>{DNColourToolbarFlyout::kNotifyColourChosen}));
    EXPECT_GT(button.GetRedrawCount(), redraws);
    // Dismissed: the colour stays and nothing is told.
    EXPECT_FALSE(button.Flyout());
    EXPECT_EQ(button.GetColour()->GetRGB(), picked);
    EXPECT_EQ(heard.size(), 1u);
}

// The line-style list on a bar: its entries are the built-in styles, a
// pick tells the bar 515 and the list closing 514.
TEST(LineStyleToolbarCombo, EntriesAreTheStylesAndTheBarHearsPicksAndClosing)
{
    QToolBar toolbar;
    CXTPCommandBar bar(CXTPCommandBar::Type::Toolbar, &toolbar);
    std::vector<int> heard;
    bar.SetNotifyHandler([&heard](CXTPControl&, int code) {
        heard.push_back(code);
        return true;
    });
    auto& combo = bar.Add<DNLineStyleToolbarCombo>(kId);
    // Before CreateWidget there is no list to ask, so even row 0 gives null; the same answer is
    // expected later for a row past the end.
    EXPECT_EQ(combo.GetLineStyle(0), nullptr) << "no list yet";
    combo.CreateWidget(&toolbar);
    VorelUiGdi::CLineStylesCombo* list = combo.GetCombo();
    ASSERT_NE(list, nullptr);
    const auto styles = VorelUiGdi::CLineStylesCombo::BuiltInStyles();
    ASSERT_EQ(list->GetStyleCount(), int(styles.size()));
    for (int row = 0; row < list->GetStyleCount(); ++row)
        EXPECT_EQ(combo.GetLineStyle(row), list->GetStyle(row));
    EXPECT_EQ(combo.GetLineStyle(list->GetStyleCount()), nullptr);
    // Qt reports a change made in code through currentIndexChanged but not through activated, and
    // only the latter counts as a pick here.
    list->setCurrentIndex(1);
    EXPECT_TRUE(heard.empty()) << "a selection made by the program is not a pick";
    emit list->activated(1);
    // Closing comes after the pick, so the bar must hear the two codes in that order, each once.
    list->hidePopup();
    EXPECT_EQ(heard, (std::vector<int>{DNLineStyleToolbarCombo::kNotifySelChange,
                                       DNLineStyleToolbarCombo::kNotifyCloseUp}));
}
