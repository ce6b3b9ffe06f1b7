/*
 * Checks how SelectionCmd::ReplaceObjectsOnSpread swaps the selected objects of one spread for a
 * single new one. The fixture builds a document with two spreads, three objects on the first and
 * one on the second, and the tests compare the order of the layer's children before and after.
 * Ownership depends on the call: with a list of connections the removed objects can be linked
 * back, without one they are left to the caller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "commands/SelectionCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/commands/TreeConnection.h"
#include "model/forms/WebFormObjectInfo.h"
#include "platform/mfc/CException.h"

namespace {

class ReplaceObjectsOnSpreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        page = new Spread;
        other = new Spread;
        doc.GetSpreads().Add(page);
        doc.GetSpreads().Add(other);
        layer = page->GetNextLayer();
        // The loop variable is a reference to the pointer, so the new objects land in the array in
        // the same order as on the layer.
        for (DrawObject*& object : objects) {
            object = new DrawObject;
            layer->AddObject(object, true);
        }
        elsewhere = new DrawObject;
        other->GetNextLayer()->AddObject(elsewhere, true);
    }
    // Lists the layer's children in sibling order. The cast relies on the layer holding only draw
    // objects, which is all these tests put there.
    std::vector<DrawObject*> Children() const
    {
        std::vector<DrawObject*> children;
        for (Tree* node = layer->GetFirstChild(); node; node = node->GetNextSibling())
            children.push_back(static_cast<DrawObject*>(node));
        return children;
    }

    DornelDoc doc;
    Spread* page = nullptr;
    Spread* other = nullptr;
    Layer* layer = nullptr;
    DrawObject* objects[3] = {};
    DrawObject* elsewhere = nullptr;
};

TEST_F(ReplaceObjectsOnSpreadTest, ReplacesTheSelectedObjectsOfTheSpreadAndUndoesExactly)
{
    Selection selection(&doc);
    // The selection order differs from the order on the layer, and one object lies on the other
    // spread, which the call must leave alone.
    selection.AddObject(objects[2]);
    selection.AddObject(elsewhere);
    selection.AddObject(objects[0]);
    objects[2]->SetAttachedToBottom(true);
    objects[2]->GetWebFormObjectInfo(true)->SetImageButton(true);

    auto* replacement = new DrawObject;
    std::vector<std::unique_ptr<TreeConnection>> connections;
    SelectionCmd::ReplaceObjectsOnSpread(&connections, nullptr, selection, page, replacement);

    // The replacement stands after objects[1], where objects[2] was.
    EXPECT_EQ(Children(), (std::vector<DrawObject*>{objects[1], replacement}));
    EXPECT_TRUE(replacement->IsAttachedToBottom());
    // Several objects were selected: the form settings stay behind.
    EXPECT_EQ(replacement->GetWebFormObjectInfo(false), nullptr);
    EXPECT_EQ(elsewhere->GetSpread(), other);
    ASSERT_EQ(connections.size(), 2u);

    // The replacement has to leave the tree before the old objects return. The records are then
    // played last to first, the reverse of the order in which they were made.
    replacement->Unlink();
    delete replacement;
    for (auto it = connections.rbegin(); it != connections.rend(); ++it)
        (*it)->Reconnect();
    EXPECT_EQ(Children(), (std::vector<DrawObject*>{objects[0], objects[1], objects[2]}));
}

TEST_F(ReplaceObjectsOnSpreadTest, ASingleObjectHandsOnItsFormSettings)
{
    Selection selection(&doc, objects[1]);
    objects[1]->GetWebFormObjectInfo(true)->SetImageButton(true);
    auto* replacement = new DrawObject;
    // Without records the objects are only unlinked: the caller keeps them.
    SelectionCmd::ReplaceObjectsOnSpread(nullptr, nullptr, selection, page, replacement);
    EXPECT_EQ(Children(), (std::vector<DrawObject*>{objects[0], replacement, objects[2]}));
    ASSERT_NE(replacement->GetWebFormObjectInfo(false), nullptr);
    EXPECT_TRUE(replacement->GetWebFormObjectInfo(false)->GetImageButton());
    EXPECT_FALSE(replacement->IsAttachedToBottom());
    // An unlinked object has no parent, so the document will not delete it and the test has to.
    EXPECT_EQ(objects[1]->GetParent(), nullptr);
    delete objects[1];
}

TEST_F(ReplaceObjectsOnSpreadTest, NothingHappensWithoutAFirstObject)
{
    Selection selection(&doc, elsewhere);
    // A stack object will do, because the call must not link it into the tree.
    DrawObject replacement;
    std::vector<std::unique_ptr<TreeConnection>> connections;
    SelectionCmd::ReplaceObjectsOnSpread(&connections, nullptr, selection, page, &replacement);
    EXPECT_TRUE(connections.empty());
    EXPECT_EQ(Children().size(), 3u);
    EXPECT_EQ(replacement.GetParent(), nullptr);
    // The null replacement is refused even though this selection has nothing to replace on the
    // page.
    EXPECT_THROW(SelectionCmd::ReplaceObjectsOnSpread(&connections, nullptr, selection, page, nullptr),
                 CInvalidArgException);
}

} // namespace
