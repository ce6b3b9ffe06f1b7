/*
 * Drives the glyph object properties dialog through its real widgets and checks both what they
 * show and what the dialog hands back. Controls are looked up by numeric id and clicked with
 * simulated mouse events, so the dialog's own handlers run. Some tests call InitDialog() and
 * inspect the dialog without a modal loop; the position test runs DoModal() with a scripted
 * answer. SetObject() comes first in each case, since it supplies the settings that the controls
 * and getters reflect.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QTest>

#include "dialogs/text/GlyphObjectPropertiesDlg.h"
#include "platform/common/VCUnit.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "settings/AppAttributesMgr.h"

namespace {

// Relies on each control's object name being its id in decimal, and searches nested children too.
// The result is null when no child has both that name and type W.
template <typename W> W* Find(QWidget& dialog, UINT id)
{
    return dialog.findChild<W*>(QString::number(id));
}

void Click(QWidget& dialog, UINT id)
{
    // QAbstractButton covers both radio buttons and check boxes, so one helper serves both.
    auto* button = Find<QAbstractButton>(dialog, id);
    // A failed ASSERT leaves only this function: the test is marked failed, but the caller carries
    // on with its next statement.
    ASSERT_TRUE(button) << id;
    // On its indicator, where the layout has placed it.
    button->window()->layout()->activate();
    // The y coordinate depends on the laid-out height: a button 20 pixels high is clicked at (6,
    // 10). The layout must be activated first because a dialog that was never shown may not have
    // its final geometry yet.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

GlyphObjectSettings Inline()
{
    GlyphObjectSettings settings;
    settings.isFloating = false;
    return settings;
}

// From the story editor detaching is not allowed: its button is disabled
// and the note about floating objects shows.
TEST(GlyphObjectPropertiesDlg, WithoutDetachingTheNoteShows)
{
    for (bool allow : {true, false}) {
        GlyphObjectPropertiesDlg dialog(nullptr, VCUnit::Points, allow);
        dialog.SetObject(Inline(), nullptr);
        dialog.InitDialog();
        // isVisible() is false for any child of a hidden window, so without show() the note's
        // check would fail when detaching is disallowed.
        dialog.show();
        EXPECT_EQ(Find<QRadioButton>(dialog, 24639)->isEnabled(), allow);
        EXPECT_EQ(Find<QLabel>(dialog, 25273)->isVisible(), !allow);
    }
}

// Detach hides every group but the mode buttons and disables the pasting
// box; inline shows its group, float its own.
TEST(GlyphObjectPropertiesDlg, TheModeShowsItsGroups)
{
    GlyphObjectPropertiesDlg dialog(nullptr, VCUnit::Points, true);
    dialog.SetObject(Inline(), nullptr);
    dialog.InitDialog();
    dialog.show();
    struct Case
    {
        UINT button;
        bool inlineShown;
        bool floatShown;
        bool distances;
        bool pasting;
    };
    // The dialog starts inline, so ending with 24102 makes each click a change of mode; clicking a
    // radio button that is already checked would switch nothing.
    const Case cases[] = {
        {24639, false, false, false, false}, {24989, false, true, true, true}, {24102, true, false, true, true}};
    for (const Case& c : cases) {
        Click(dialog, c.button);
        EXPECT_EQ(Find<QWidget>(dialog, 27753)->isVisible(), c.inlineShown) << c.button;
        EXPECT_EQ(Find<QWidget>(dialog, 27754)->isVisible(), c.floatShown) << c.button;
        EXPECT_EQ(Find<QWidget>(dialog, 27755)->isVisible(), c.distances) << c.button;
        EXPECT_EQ(Find<QCheckBox>(dialog, 27248)->isEnabled(), c.pasting) << c.button;
    }
}

// Switching with untouched distances shows the stored defaults of the new
// kind; once a distance is edited, switching keeps it.
TEST(GlyphObjectPropertiesDlg, UntouchedDistancesFollowTheStoredDefaults)
{
    // Declared before the dialog, which receives its address, so it is destroyed after it.
    AppAttributesMgr store;
    WrapOutline floating;
    floating.SetWrapStyle(2);
    floating.SetBorders(9000, 4000, 7000, 2000);
    floating.StoreWrapDefaults(store, WrapOutline::FloatingDefaults, WrapOutline::Anchor::Floating);

    GlyphObjectPropertiesDlg dialog(nullptr, VCUnit::Points, true);
    dialog.SetObject(Inline(), nullptr);
    dialog.SetDefaultsStore(&store);
    dialog.InitDialog();
    dialog.show();
    Click(dialog, 24989);
    // Borders are held in thousandths of a point: the stored 9000 reads as 9 pt and 2000 as 2 pt.
    EXPECT_EQ(Find<VUIUnitEdit>(dialog, 25378)->text(), QStringLiteral("9 pt"));
    EXPECT_EQ(Find<VUIUnitEdit>(dialog, 24183)->text(), QStringLiteral("2 pt"));
    // Filling the fields from the defaults must not count as an edit by the user.
    EXPECT_FALSE(dialog.IsWrapChanged());

    Find<VUIUnitEdit>(dialog, 25378)->setText(QStringLiteral("3pt"));
    // Going to inline and back would bring 9 pt back if the edited field were still treated as
    // untouched; 3000 shows that the typed 3pt survived.
    Click(dialog, 24102);
    Click(dialog, 24989);
    EXPECT_TRUE(dialog.IsWrapChanged());
    double left = 0;
    ASSERT_TRUE(Find<VUIUnitEdit>(dialog, 25378)->GetValue(left));
    EXPECT_DOUBLE_EQ(left, 3000);
    EXPECT_EQ(dialog.GetWrapOutline().GetBorders().left, 3000);
}

// Right stores alignment 3 and no offset; Indent by 0 stores no offset, so
// the dialog reopens on Left.
TEST(GlyphObjectPropertiesDlg, FloatingPositionsAreStored)
{
    GlyphObjectSettings floating;
    floating.isFloating = true;
    {
        ScriptedDialogs scripted;
        GlyphObjectPropertiesDlg dialog(nullptr, VCUnit::Points, true);
        dialog.SetObject(floating, nullptr);
        // The answer is registered before DoModal(), which does not return until the dialog is
        // closed.
        scripted.AnswerOK([](QWidget& window) { Click(window, 27747); });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetSettings().hAlign, AnchorAlign::InsideRight);
        EXPECT_EQ(dialog.GetSettings().hAbsOffset, 0);
        EXPECT_TRUE(dialog.GetSettings().isFloating);
    }
    // Lives outside the block so that the saved settings outlast the dialog that produced them.
    GlyphObjectSettings result;
    {
        ScriptedDialogs scripted;
        GlyphObjectPropertiesDlg dialog(nullptr, VCUnit::Points, true);
        dialog.SetObject(floating, nullptr);
        scripted.AnswerOK([](QWidget& window) {
            Click(window, 27748);
            EXPECT_TRUE(Find<VUIUnitEdit>(window, 25101)->isEnabled());
            Find<VUIUnitEdit>(window, 25101)->setText(QStringLiteral("0"));
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        result = dialog.GetSettings();
        EXPECT_EQ(result.hAbsOffset, 0);
    }
    GlyphObjectPropertiesDlg reopened(nullptr, VCUnit::Points, true);
    reopened.SetObject(result, nullptr);
    // The position is read straight after SetObject(), without InitDialog(), so it has to be
    // derived from the settings alone.
    EXPECT_EQ(reopened.GetPosition(), GlyphObjectPropertiesDlg::PositionLeft);
}

// The scale field waits for its box, and keeps its value meanwhile.
TEST(GlyphObjectPropertiesDlg, ScaleWaitsForItsBox)
{
    GlyphObjectSettings settings = Inline();
    settings.inlineScale = 150;
    GlyphObjectPropertiesDlg dialog(nullptr, VCUnit::Points, true);
    dialog.SetObject(settings, nullptr);
    dialog.InitDialog();
    auto* scale = Find<VUIUnitEdit>(dialog, 26575);
    EXPECT_FALSE(scale->isEnabled());
    Click(dialog, 26574);
    EXPECT_TRUE(scale->isEnabled());
    // The second click unticks the box again, so the save below runs with the field disabled: 150
    // must be kept while the flag stays false.
    Click(dialog, 26574);
    EXPECT_FALSE(scale->isEnabled());
    ASSERT_TRUE(dialog.SaveControls());
    EXPECT_DOUBLE_EQ(dialog.GetSettings().inlineScale, 150);
    EXPECT_FALSE(dialog.GetSettings().isInlineScale);
}

} // namespace
