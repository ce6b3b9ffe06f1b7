/*
 * Covers the helpers that move a bool in and out of a check box, the test for popup control kinds,
 * and the event hooks of the customize mode. The hooks are checked with real clicks and keys on a
 * shown box, and by calling the mouse procedure directly. A set of hooks is active from its
 * construction to its destruction, but it filters events only after SetAll.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <vector>

#include "dialogs/CustomizeModeHooks.h"
#include "dialogs/DialogExchange.h"

namespace {

TEST(DialogExchange, CheckBoolLoadsAndSavesEveryState)
{
    QCheckBox box;
    box.setTristate(true);
    bool flag = true;
    // False as the first argument loads the variable into the box; true saves the box into the
    // variable.
    DDX_CheckBool(false, &box, flag);
    EXPECT_EQ(box.checkState(), Qt::Checked);
    flag = false;
    DDX_CheckBool(false, &box, flag);
    EXPECT_EQ(box.checkState(), Qt::Unchecked);
    const struct
    {
        Qt::CheckState state;
        bool saved;
    } rows[] = {{Qt::Unchecked, false}, {Qt::Checked, true}, {Qt::PartiallyChecked, true}};
    for (const auto& row : rows) {
        box.setCheckState(row.state);
        // Starts with the opposite of the expected value, so a call that stores nothing fails the
        // check. A partially checked box is saved as true.
        bool saved = !row.saved;
        DDX_CheckBool(true, &box, saved);
        EXPECT_EQ(saved, row.saved) << int(row.state);
    }
}

TEST(DialogExchange, PopupControlKinds)
{
    // Runs from 0 to 5 so that the values on both sides of the accepted range 2 to 4 are tried as
    // well.
    for (int type = 0; type <= 5; ++type)
        EXPECT_EQ(IsPopupControlKind(type), type >= 2 && type <= 4) << type;
}

// The hooks filter the events of their kind while they are set: a click
// the mouse filter refuses never reaches the window; keys pass.
TEST(CustomizeModeHooks, AMouseFilterThatRefusesSwallowsTheClick)
{
    QCheckBox box(QStringLiteral("hooked"));
    box.show();
    int mouseAsked = 0;
    int keysAsked = 0;
    {
        // The filters are given in the order mouse, keys and a third kind. Returning false refuses
        // the event, and returning true lets it through.
        CustomizeModeHooks hooks([&](QObject*, QEvent*) { ++mouseAsked; return false; },
                                 [&](QObject*, QEvent*) { ++keysAsked; return true; },
                                 [](QObject*, QEvent*) { return true; });
        // The set is active as soon as it is constructed, although none of its hooks is set yet.
        EXPECT_EQ(CustomizeModeHooks::GetActive(), &hooks);
        // Never set: unhooking does nothing, twice as once.
        hooks.UnhookAll();
        hooks.UnhookAll();
        EXPECT_FALSE(hooks.GetMouse().IsSet());
        hooks.SetAll();
        EXPECT_TRUE(hooks.GetMouse().IsSet());
        QTest::mouseClick(&box, Qt::LeftButton);
        EXPECT_FALSE(box.isChecked()) << "the click was swallowed";
        EXPECT_GT(mouseAsked, 0);
        // The space key toggles a focused check box, so the box ends up checked here. The final
        // click after the block depends on that.
        QTest::keyClick(&box, Qt::Key_Space);
        EXPECT_TRUE(box.isChecked()) << "keys pass on";
        EXPECT_GT(keysAsked, 0);

        // A negative code passes on without the filter being asked.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        const int before = mouseAsked;
        EXPECT_EQ(CustomizeMouseHookProc(-1, &box, &press), 0);
        EXPECT_EQ(mouseAsked, before);
        // With code 0 the filter is asked and refuses, so the procedure returns 1, meaning the
        // event is swallowed; 0 means it passes on.
        EXPECT_EQ(CustomizeMouseHookProc(0, &box, &press), 1);
        EXPECT_EQ(mouseAsked, before + 1);
    }
    EXPECT_EQ(CustomizeModeHooks::GetActive(), nullptr);
    // Gone with the set: the click reaches the box again.
    QTest::mouseClick(&box, Qt::LeftButton);
    // The space key had checked the box, so a click that gets through clears it again.
    EXPECT_FALSE(box.isChecked());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    EXPECT_EQ(CustomizeMouseHookProc(0, &box, &press), 0) << "no active set passes everything";
}

} // namespace
