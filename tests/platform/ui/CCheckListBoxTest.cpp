#include <gtest/gtest.h>

#include <QTest>

#include "platform/ui/grids/CCheckListBox.h"

namespace {

// The user's clicks and Space go to the next state and are told; the
// program's own changes are not; a disabled row keeps its state.
TEST(CCheckListBox, TheUserTurnsRowsToTheirNextState)
{
    struct Case
    {
        CCheckListBox::Style style;
        std::vector<int> states; // after each press of Space
    };
    const Case cases[] = {{CCheckListBox::TwoState, {1, 0, 1}}, {CCheckListBox::ThreeState, {1, 2, 0}}};
    for (const Case& c : cases) {
        CCheckListBox list;
        list.SetCheckStyle(c.style);
        list.AddString(CString(u"one"));
        list.AddString(CString(u"two"));
        int told = 0;
        QObject::connect(&list, &CCheckListBox::checkChanged, [&](int index) { told += index == 1 ? 1 : 100; });
        list.SetCheck(0, 1);
        EXPECT_EQ(told, 0) << "the program's change is not told";
        list.setCurrentRow(1);
        for (int state : c.states) {
            QTest::keyClick(&list, Qt::Key_Space);
            EXPECT_EQ(list.GetCheck(1), state);
        }
        EXPECT_EQ(told, int(c.states.size()));
        list.Enable(1, false);
        QTest::keyClick(&list, Qt::Key_Space);
        EXPECT_EQ(list.GetCheck(1), c.states.back());
        EXPECT_EQ(list.GetText(1), CString(u"two"));
    }
}

// Indeterminate is for three-state boxes only.
TEST(CCheckListBox, TwoStateBoxesHaveNoIndeterminate)
{
    CCheckListBox list;
    list.AddString(CString(u"one"));
    list.SetCheck(0, 2);
    EXPECT_EQ(list.GetCheck(0), 1);
    list.SetCheckStyle(CCheckListBox::ThreeState);
    list.SetCheck(0, 2);
    EXPECT_EQ(list.GetCheck(0), 2);
}

} // namespace
