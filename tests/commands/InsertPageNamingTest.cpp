#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/CmdTransaction.h"
#include "commands/pages/InsertPageCmd.h"
#include "document/DornelDoc.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/PageSize.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCCmdStack.h"
#include "support/document/SitePages.h"

namespace {

// A site document that counts the naming passes the page models ask of it.
class NamingCountDoc : public DornelDoc
{
public:
    void EnsurePageNames(bool makeSite) override
    {
        ++passes;
        DornelDoc::EnsurePageNames(makeSite);
    }
    int passes = 0;
};

// Pages P0 (home) to P<n-1>, named and in the site tree; facing on request.
void MakeSite(DornelDoc& doc, int pages, bool facing)
{
    doc.GetDocModel()->SetPageSizeValues(PageSize(u"Letter", 612000, 792000));
    for (int i = 0; i < pages; ++i) {
        auto* spread = new Spread(&doc, 0);
        spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
        doc.GetSpreads().Add(spread);
    }
    // Facing first: the model makes its spreads afresh.
    if (facing)
        doc.GetDocModel()->SetFacing(true);
    MakeSitePages(doc);
}

void Insert(DornelDoc& doc, int first, int count)
{
    CmdTransaction transaction(&doc, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertPageCmd(&doc, nullptr, first, -1, 0, count, true)));
}

// Every spread's page name and file name, in order.
std::vector<std::string> Names(DornelDoc& doc)
{
    std::vector<std::string> names;
    for (int i = 0; i < doc.GetSpreadCount(); ++i) {
        const WebPageProperties* properties = doc.GetSpread(i)->GetPageProperties();
        names.push_back(properties ? properties->GetPageName().ToQString().toStdString() + " / "
                                         + properties->GetFileName().ToQString().toStdString()
                                   : std::string("-"));
    }
    return names;
}

} // namespace

// A run of new pages is named in one pass at the end of the step, with the
// names each page would have had from a step of its own.
TEST(InsertPageNamingTest, ABatchIsNamedOnceAsPageByPage)
{
    struct Row
    {
        const char* name;
        int first;
        int count;
        bool facing;
    };
    const Row rows[] = {
        {"appended", 3, 12, false},
        {"in the middle", 1, 12, false},
        {"before the home page", 0, 5, false},
        // Pairs go in as whole spreads here, so one page at a time makes
        // other spreads: only the passes are compared.
        {"facing, in the middle", 2, 6, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NamingCountDoc batch;
        MakeSite(batch, 3, row.facing);
        batch.passes = 0;
        Insert(batch, row.first, row.count);
        EXPECT_EQ(batch.passes, 1);
        if (row.facing)
            continue;

        NamingCountDoc single;
        MakeSite(single, 3, row.facing);
        for (int i = 0; i < row.count; ++i)
            Insert(single, row.first + i, 1);
        ASSERT_EQ(single.GetSpreadCount(), batch.GetSpreadCount());
        EXPECT_EQ(Names(batch), Names(single));
        // Every page was given a name.
        for (const std::string& name : Names(batch))
            EXPECT_EQ(name.find(" / ") == 0 || name.ends_with(" / "), false) << name;

        // The names come back with the pages.
        const std::vector<std::string> after = Names(batch);
        ASSERT_TRUE(batch.GetCmdStack()->Undo());
        ASSERT_TRUE(batch.GetCmdStack()->Redo());
        EXPECT_EQ(Names(batch), after);
    }
}
