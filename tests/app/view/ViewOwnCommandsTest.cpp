#include <gtest/gtest.h>

#include "../AppTestSupport.h"
#include "app/view/DornelView.h"
#include "model/Selection.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CCmdUI.h"
#include "support/view/ViewHarness.h"

namespace {

bool Enabled(DornelView& view, UINT id)
{
    CCmdUI ui(id);
    ui.DoUpdate(&view, true);
    return ui.IsEnabled();
}

} // namespace

TEST(ViewOwnCommands, ShowCharsOptionsWriteOnlyWhatChanges)
{
    AppTestEnvironment env;
    ViewHarness harness;
    DornelView& view = harness.View();
    struct Case
    {
        bool special;
        bool spaces;
        int specialStored;
        int spacesStored;
    };
    // A value set again leaves the registry as it was (-1: nothing there).
    for (const Case& c : {Case{false, false, -1, -1}, Case{true, false, 1, -1}, Case{true, true, 1, 1},
                          Case{false, true, 0, 1}}) {
        view.SetShowSpecialChars(c.special);
        view.SetShowSpaces(c.spaces);
        EXPECT_EQ(view.IsShowSpecialChars(), c.special);
        EXPECT_EQ(view.IsShowSpaces(), c.spaces);
        EXPECT_EQ(env.User().GetInt(u"Settings", u"Show Chars Special", -1), c.specialStored);
        EXPECT_EQ(env.User().GetInt(u"Settings", u"Show Chars Spaces", -1), c.spacesStored);
    }
    // A new view starts from what was stored.
    ViewHarness again;
    EXPECT_FALSE(again.View().IsShowSpecialChars());
    EXPECT_TRUE(again.View().IsShowSpaces());
}

TEST(ViewOwnCommands, HandledAtTheViewAndTheirStates)
{
    AppTestEnvironment env;
    ViewHarness harness;
    DornelView& view = harness.View();
    // Handled, though nothing happens: enabled.
    EXPECT_TRUE(view.OnCmdMsg(31309, CN_COMMAND));
    EXPECT_TRUE(view.OnCmdMsg(34788, CN_COMMAND));
    EXPECT_TRUE(Enabled(view, 31309));
    EXPECT_TRUE(Enabled(view, 35448));
    // Editing a logo needs a selection of objects that are neither grouped
    // nor inline.
    view.ClearSelection(false);
    EXPECT_FALSE(Enabled(view, 34257));
    view.SelectObject(harness.Site().Find(u"A"), true);
    EXPECT_EQ(Enabled(view, 34257), DornelApp::HasLogoWizard());
    view.SelectObject(harness.Site().Find(u"C"), true);
    EXPECT_FALSE(Enabled(view, 34257)) << "C lies in a group";
}
