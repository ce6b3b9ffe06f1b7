#include <gtest/gtest.h>

#include <vector>

#include "model/logo/LogoObject.h"
#include "tools/LogoObjectTool.h"
#include "tools/LogoPlacementTool.h"

namespace {

std::vector<int> States(const SelectTool::ButtonRecord* table)
{
    std::vector<int> states;
    for (; table->bitmap != -1; ++table)
        states.push_back(table->hitState);
    return states;
}

} // namespace

// Without the logo designer a logo offers Ungroup Logo and the attached
// button, whatever it holds; with it, the designer's button too, and an
// empty logo has nothing to ungroup.
TEST(LogoObjectTool, TheButtonsFollowTheDesignerAndTheChildren)
{
    struct Row
    {
        bool installed;
        bool children;
        std::vector<int> states;
    };
    const Row rows[] = {
        {false, true, {22, 23}},
        {false, false, {22, 23}},
        {true, true, {22, 31, 23}},
        {true, false, {31, 23}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.installed << row.children);
        EXPECT_EQ(States(LogoObjectTool::ButtonTable(row.installed, row.children)), row.states);
    }
    EXPECT_EQ(LogoObjectTool::ButtonTable(false, true)[0].tooltipString, 2977u);
}

TEST(LogoObjectTool, ASelectedLogoIsEditedWithIt)
{
    LogoObject logo;
    EXPECT_EQ(logo.GetEditToolClass(), RUNTIME_CLASS(LogoObjectTool));
    EXPECT_NE(CRuntimeClass::FromName("LogoPlacementTool"), nullptr);
}
