/*
 * Checks crop removal and the availability of the crop commands against a small site with objects
 * such as A and B. The tests are tables: a step row names a command, prepares the document through
 * a lambda and ends with its own check, while an update row gives a selection, a command and the
 * availability expected. The fixture's helpers run the rows.
 */
#include <gtest/gtest.h>

#include "app/cmdtargets/CmdTargetSite.h"
#include "model/webinfo/WebExportInfo.h"

namespace {

using DocumentDump::DumpDocument;
using namespace CmdTargetSite;
using CropCmdTargetTest = CmdTargetTest;

// Remove Crop takes the crop away, and the site check's warning about it,
// as one step.
TEST_F(CropCmdTargetTest, RemoveCropIsOneUndoableStep)
{
    const StepRow rows[] = {
        {"remove crop", 35138,
         [](Commands& c) {
             c.Find(u"A")->SetClipArea(ShapeTest::Curves({ShapeTest::Square(1000, 1000, 20000)}), false);
             c.Select({u"A"});
         },
         -1, 0, 1755, [](Commands& c) { EXPECT_FALSE(c.Find(u"A")->HasClipArea()); }},
        {"remove crop and its site-check warning", 34110,
         [](Commands& c) {
             DrawObject* a = c.Find(u"A");
             a->SetClipArea(ShapeTest::Curves({ShapeTest::Square(1000, 1000, 20000)}), false);
             auto* info = new WebExportInfo;
             // The value starts as 4 | 16 = 20 and must end as 16, so the command has to clear the
             // 4 and leave the other bit alone.
             info->SetWebErrorAction(4 | 16);
             // The setter returns a pointer that the caller has to free; the new info stays with A
             // and is read again in the check below.
             delete a->SetWebExportInfo(info, false);
             c.Select({u"A"});
         },
         -1, 0, 1755,
         [](Commands& c) {
             EXPECT_FALSE(c.Find(u"A")->HasClipArea());
             EXPECT_EQ(c.Find(u"A")->GetWebExportInfo(false)->GetWebErrorAction(), 16u);
         }},
    };
    for (const StepRow& row : rows)
        ExpectOneUndoableStep(row);
}

TEST_F(CropCmdTargetTest, CropCommandsNeedACroppableObject)
{
    const UpdateRow rows[] = {
        {"nothing to remove a crop from", {}, false, 35138, false},
        {"an uncropped object has no crop to remove", {u"A"}, false, 35138, false},
        {"two objects", {u"A", u"B"}, false, 34110, false},
        // The crop tools come with the shape tools.
        {"no square crop tool in this program yet", {u"A"}, false, 35137, false},
        {"no irregular crop tool in this program yet", {u"A"}, false, 35136, false},
    };
    for (const UpdateRow& row : rows)
        ExpectAvailability(row);
}

} // namespace
