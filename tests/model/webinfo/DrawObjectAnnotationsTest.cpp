/*
 * Checks that DrawObjectAnnotations leads from a node to the owner of its code items and back
 * again. The round trip is run over a table of node kinds, then repeated through the items of
 * originals and their copies. A last test reads the description and IDs of a shape through the
 * owner interface.
 */
#include <gtest/gtest.h>

#include "model/DrawObject.h"
#include "model/shapes/QuickShape.h"
#include "model/site/WebTree.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/text/frames/ColumnProxy.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HTMLAnnotationList.h"
#include "model/webinfo/NodeAnnotations.h"

namespace {

std::string Str(const CString& s)
{
    return s.ToQString().toStdString();
}

// An owner that belongs to no node, so NodeOf has nothing to lead back to and must give null.
class LooseOwner : public HTMLAnnotationListOwner
{
};

// The exporter and the code dialogs move between a node and its code items
// this way; a drawable's items must lead back to the drawable, or context
// words and the files of its code are lost.
TEST(DrawObjectAnnotationsTest, NodesAndTheirCodeOwnersLeadToEachOther)
{
    DrawObject object;
    QuickShape shape;
    WebTreeHtmlPage page;
    WebTree plain;
    ColumnProxy column;
    struct Row
    {
        const char* name;
        CObject* node;
        HTMLAnnotationListOwner* owner;
    };
    // The drawables and the column keep their owner in a separate part, while the site page is the
    // owner itself.
    const Row rows[] = {
        {"drawable", &object, &object.GetAnnotationPart()},
        {"kind", &shape, &shape.GetAnnotationPart()},
        {"site page", &page, static_cast<HTMLAnnotationListOwner*>(&page)},
        {"text column", &column, &column.GetAnnotationPart()},
        {"node without code", &plain, nullptr},
        {"null", nullptr, nullptr},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DrawObjectAnnotations::OwnerOf(row.node), row.owner) << row.name;
        // The const overload has to give the same owner.
        EXPECT_EQ(DrawObjectAnnotations::OwnerOf(static_cast<const CObject*>(row.node)), row.owner)
            << row.name;
        // Rows without an owner have no way back to check.
        if (row.owner)
            EXPECT_EQ(DrawObjectAnnotations::NodeOf(row.owner), row.node) << row.name;
    }
    LooseOwner loose;
    EXPECT_EQ(DrawObjectAnnotations::NodeOf(&loose), nullptr);
    // The cast picks the overload for a bare null.
    EXPECT_EQ(DrawObjectAnnotations::NodeOf(static_cast<HTMLAnnotationListOwner*>(nullptr)), nullptr);
    EXPECT_EQ(DrawObjectAnnotations::Of(static_cast<DrawObject*>(nullptr)), nullptr);

    // Items made for the drawable or column, and those of its copy, are its
    // part's.
    ColumnProxy columnCopy(column);
    // If the copy's items still named the source's part as owner, NodeOf would give column for
    // both.
    for (ColumnProxy* c : {&column, &columnCopy}) {
        const HTMLAnnotationElement* item = c->GetAnnotationPart().GetAnnotations().GetAt(0);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(DrawObjectAnnotations::NodeOf(item->GetOwner()), c);
    }
    DrawObject copy(object);
    for (DrawObject* o : {&object, &copy}) {
        const HTMLAnnotationElement* item = o->GetAnnotationPart().GetAnnotations().GetAt(0);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(DrawObjectAnnotations::NodeOf(item->GetOwner()), o);
    }
}

TEST(DrawObjectAnnotationsTest, TheKindsOwnAnswersReachTheCodeItems)
{
    QuickShape shape;
    shape.SetObjectID(u"star");
    // Taken as the base type, so the answers have to come through the owner interface and still be
    // the shape's.
    const HTMLAnnotationListOwner& owner = shape.GetAnnotationPart();
    CString text;
    owner.GetAnnotationOwnerDescription(text);
    CString expected;
    shape.GetAnnotationOwnerDescription(expected);
    EXPECT_EQ(Str(text), Str(expected));
    // The description is followed by a space and the object ID.
    EXPECT_EQ(Str(text), Str(shape.GetDescription() + u" star"));
    EXPECT_TRUE(owner.GetAnnotationOwnerId(text));
    EXPECT_EQ(Str(text), "star");
    // A shape standing alone has no parent ID to give.
    EXPECT_FALSE(owner.GetAnnotationParentId(text));
}

} // namespace
