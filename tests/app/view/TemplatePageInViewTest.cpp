#include <gtest/gtest.h>

#include "commands/CmdTransaction.h"
#include "commands/pages/InsertTemplateCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/site/WebSiteProperties.h"
#include "model/webinfo/WebPageProperties.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"
#include "support/document/SitePages.h"
#include "support/view/ViewHarness.h"

namespace {

// The objects below a node, its layers left out.
int ObjectsUnder(const Tree* node)
{
    int count = 0;
    for (const Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling())
        count += (dynamic_cast<const Layer*>(child) ? 0 : 1) + ObjectsUnder(child);
    return count;
}

} // namespace

// A template page inserted while the view shows another page brings its
// objects to its own new page. Before, the view took them for objects moved
// on the page it showed and put them there, on top of that page's own.
TEST(TemplatePageInView, TheTemplatePagesObjectsStayOnItsNewPage)
{
    CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
    DocumentFixture source;
    MakeSitePages(source.GetDocument());
    ViewHarness harness;
    DornelDoc& target = harness.Document();
    MakeSitePages(target);
    const int shownBefore = ObjectsUnder(target.GetSpread(0));
    const int spreads = target.GetSpreadCount();

    Kernel::CPtr<InsertTemplateCmd> insert(new InsertTemplateCmd(&source.GetDocument(), &target));
    insert->SetMasterMode(InsertTemplateCmd::NoMasters);
    insert->AddPage(source.GetDocument().GetWebSiteProperties()->FindPageNode(
        source.GetDocument().GetSpread(0)->GetPageProperties()));
    {
        CmdTransaction transaction(&target, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(insert.get()));
    }
    harness.Settle();

    ASSERT_EQ(target.GetSpreadCount(), spreads + 1);
    EXPECT_EQ(ObjectsUnder(target.GetSpread(0)), shownBefore) << "the shown page keeps only its own objects";
    EXPECT_EQ(ObjectsUnder(target.GetSpread(spreads)), ObjectsUnder(source.GetDocument().GetSpread(0)));
}
