/*
 * Checks the commands that join outlines, the availability of the line controls, and the delivery
 * of control notifications to a window. Joins and availability are table rows handed to the
 * fixture's helpers, which run or query the command on a prepared selection. The notification test
 * needs no document commands: it registers a handler on a bare command target and sends to it
 * directly.
 */
#include <gtest/gtest.h>

#include "app/cmdtargets/CmdTargetSite.h"
#include "app/cmdtargets/CurveCmdTarget.h"

namespace {

using DocumentDump::DumpDocument;
using namespace CmdTargetSite;
using CurveCmdTargetTest = CmdTargetTest;

// Each way of joining outlines makes one curve of the selected objects in
// one step.
TEST_F(CurveCmdTargetTest, JoinsAreOneUndoableStep)
{
    // Each row adds the curves S and T afresh, with T offset by 25000, and selects both. The first
    // row also looks them up afterwards, since joining must replace the originals; the others pass
    // an empty check and rely on the shared step test.
    const StepRow rows[] = {
        {"join by adding", 34755,
         [](Commands& c) { c.SelectObjects({c.AddCurve(u"S", {0}), c.AddCurve(u"T", {25000})}); }, -1, 0, 1557,
         [](Commands& c) {
             EXPECT_EQ(c.Find(u"S"), nullptr);
             EXPECT_EQ(c.Find(u"T"), nullptr);
         }},
        {"join by subtracting", 34759,
         [](Commands& c) { c.SelectObjects({c.AddCurve(u"S", {0}), c.AddCurve(u"T", {25000})}); }, -1, 0, 1557,
         {}},
        {"join by intersecting", 34758,
         [](Commands& c) { c.SelectObjects({c.AddCurve(u"S", {0}), c.AddCurve(u"T", {25000})}); }, -1, 0, 1557,
         {}},
        {"join by excluding", 34756,
         [](Commands& c) { c.SelectObjects({c.AddCurve(u"S", {0}), c.AddCurve(u"T", {25000})}); }, -1, 0, 1557,
         {}},
        {"join from the drop-down", 34757,
         [](Commands& c) { c.SelectObjects({c.AddCurve(u"S", {0}), c.AddCurve(u"T", {25000})}); }, -1, 0, 1557,
         {}},
    };
    for (const StepRow& row : rows)
        ExpectOneUndoableStep(row);
}

TEST_F(CurveCmdTargetTest, JoinsNeedObjectsOfOneParent)
{
    // The joins need at least two objects under one parent: A with C fails, A alone fails, A with
    // B passes.
    const UpdateRow rows[] = {
        {"objects of different parents do not join", {u"A", u"C"}, false, 34755, false},
        {"one object does not join", {u"A"}, false, 34757, false},
        {"nothing to join", {}, false, 34759, false},
        {"two boxes of one layer join", {u"A", u"B"}, false, 34756, true},
        {"end scale label", {u"A"}, false, 34799, true},
        // The line controls are always offered; the line dialog takes one
        // object or none (the defaults).
        {"line width", {u"A"}, false, 34797, true},
        {"line style", {}, false, 34795, true},
        {"line start", {u"A", u"B"}, false, 34794, true},
        {"line style properties", {u"A"}, false, 34796, true},
        {"line style defaults", {}, false, 34796, true},
        {"line style properties of one object only", {u"A", u"B"}, false, 34796, false},
    };
    for (const UpdateRow& row : rows)
        ExpectAvailability(row);
}

// A control's notification reaches the window's routing with its data;
// nobody to handle it, or no window, gives 0.
TEST_F(CurveCmdTargetTest, NotificationsReachTheWindowsRouting)
{
    CCmdTarget window;
    void* received = nullptr;
    // The handler is keyed on both the control 31029 and the code 1. It stores the data pointer
    // itself, so comparing it with &payload proves that the caller's own pointer arrives.
    window.GetMessageMap().OnNotify(31029, 1, [&received](CmdNotifyInfo& info) { received = info.m_pData; });
    int payload = 0;
    EXPECT_EQ(SendNotifyToWindow(&window, 31029, 1, &payload), 1);
    EXPECT_EQ(received, &payload);
    // Cleared so that the null check further down proves neither near miss reached the handler.
    // One has the wrong code, 2, and the other the wrong control, 31028.
    received = nullptr;
    EXPECT_EQ(SendNotifyToWindow(&window, 31029, 2, &payload), 0);
    EXPECT_EQ(SendNotifyToWindow(&window, 31028, 1, &payload), 0);
    EXPECT_EQ(received, nullptr);
    EXPECT_EQ(SendNotifyToWindow(nullptr, 31029, 1, &payload), 0);
    // The test's application has no main window.
    EXPECT_EQ(SendNotifyToMainWindow(31029, 1, &payload), 0);
}

} // namespace
