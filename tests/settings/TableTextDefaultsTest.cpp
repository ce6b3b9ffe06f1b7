/*
 * Follows a text size from one table to another through the application's attribute store. The
 * source table's first cell is formatted and its defaults stored; a second table then applies
 * them, and each of its cells is checked.
 */
#include <gtest/gtest.h>

#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"
#include "settings/AppAttributesMgr.h"

// A table stores the text of its first cell as "DefaultTableTextAtts" in
// this layer's story keys, and new tables take it for every cell.
TEST(TableTextDefaults, TablesStoreAndApplyTheirTextDefaults)
{
    TableObject source;
    source.SetSize(CSize(144000, 72000));
    source.InitTable(nullptr, 2, 2, false);
    Story::CStory* first = source.GetTable()->GetCell(0, 0)->GetStory();
    first->SetText(CString(u"Head"));
    first->ApplyDelta(*Story::Delta(Story::GlyphInt::Size, 20000));
    AppAttributesMgr attributes;
    source.StoreDefaultAttributes(&attributes);
    Kernel::CPtr<Story::CParaAttsDelta> para;
    Kernel::CPtr<Story::CGlyphAttsDelta> glyph;
    // Confirms the key was written before the target reads it, so a failure in storing isn't
    // mistaken for one in applying.
    ASSERT_TRUE(AppAttributesMgr::GetStoryDefaults(attributes, u"DefaultTableTextAtts", para, glyph));

    TableObject target;
    target.SetSize(CSize(144000, 72000));
    // Two rows by three columns, unlike the square source, so cells with no counterpart there are
    // covered too. GetCell takes the column first.
    target.InitTable(nullptr, 2, 3, false);
    target.ApplyDefaultTextAtts(&attributes);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(target.GetTable()->GetCell(x, y)->GetStory()->GetState(0).GetAtts()->Get(Story::GlyphInt::Size),
                      20000);
}
