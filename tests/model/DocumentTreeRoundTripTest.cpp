/*
 * Builds small mixed trees of Tree and DrawObject nodes, sends them through the archive and
 * through the property form, and compares what comes back with the original. MakeDocumentTree
 * supplies the tree and Decorate can give its drawables distinct fields. Store and Load make the
 * archive trip, while ThroughXml makes the property trip. Results are judged in three ways: Shape
 * for classes and nesting, LinksAgree for the parent and sibling links, and Text or the stored
 * bytes for the fields.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "model/DrawObject.h"
#include "model/Tree.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "support/RoundTrip.h"

namespace {

// The classes of a subtree as text: "D(T,D(D))"; the root's following
// siblings are listed after it.
std::string Shape(const Tree* node)
{
    // A null node gives an empty string, because the loop never runs.
    std::string text;
    for (; node; node = node->GetNextSibling()) {
        if (!text.empty())
            text += ',';
        // The class is compared exactly, so a class derived from DrawObject or Tree is written
        // with its own name and cannot pass for its base.
        if (node->GetRuntimeClass() == RUNTIME_CLASS(DrawObject))
            text += 'D';
        else if (node->GetRuntimeClass() == RUNTIME_CLASS(Tree))
            text += 'T';
        else
            text += node->GetRuntimeClass()->m_lpszClassName;
        if (node->GetFirstChild())
            text += '(' + Shape(node->GetFirstChild()) + ')';
    }
    return text;
}

// True when every child names its parent and its previous sibling.
bool LinksAgree(const Tree* node)
{
    // Starts at null so that the first child must report no previous sibling. The node's own
    // parent and siblings are not looked at; only what lies below it is checked.
    const Tree* previous = nullptr;
    for (const Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (child->GetParent() != node || child->GetPreviousSibling() != previous || !LinksAgree(child))
            return false;
        previous = child;
    }
    return true;
}

// Builds T(D(T,D(D,D)),T(D),D) below a plain root, or the same below a
// drawable root.
template <typename Root> std::unique_ptr<Root> MakeDocumentTree()
{
    // Only the root is held by a smart pointer. The other nodes are handed to AppendChild as raw
    // pointers and are not deleted here.
    auto root = std::make_unique<Root>();
    auto* page = new DrawObject;
    root->AppendChild(page);
    page->AppendChild(new Tree);
    auto* group = new DrawObject;
    page->AppendChild(group);
    group->AppendChild(new DrawObject);
    group->AppendChild(new DrawObject);
    auto* plain = new Tree;
    root->AppendChild(plain);
    plain->AppendChild(new DrawObject);
    root->AppendChild(new DrawObject);
    return root;
}

// The bytes also serve as a comparison: two trees that store to equal bytes agree in all that the
// archive writes.
QByteArray Store(const CObject* object)
{
    return ArchiveBytes([&](CArchive& ar) { ar.WriteObject(object); });
}

// T is the class asked of the archive, and a stored Tree asked for as a DrawObject ends in a
// badClass exception. A null result is passed on, so callers assert on it before use.
template <typename T> std::unique_ptr<T> Load(const QByteArray& bytes)
{
    std::unique_ptr<T> read = ArchiveReadObject<T>(bytes);
    // The document reader relinks what it read.
    if (read)
        read->RelinkChildren();
    return read;
}

// Unlike Load, this does not call RelinkChildren, so the link checks after it look at the tree
// just as PropertyRoundTrip returns it.
template <typename T> std::unique_ptr<T> ThroughXml(T* object)
{
    return PropertyRoundTrip<T>(*object, false);
}

// The subtree's property form as text.
std::string Text(Tree* node)
{
    // The node is put under its own class name, so the text differs when the root's class differs.
    // This comparison sees field values, which Shape ignores.
    VCClassPropertySession writing;
    writing.GetRoot()->PutObject(node->GetRuntimeClassName(), node);
    return VCPropertyXml::Write(*writing.GetRoot()).toStdString();
}

// Gives every drawable below the node fields of its own.
void Decorate(Tree* node, int& n)
{
    // The node passed in is left as it is. Plain Tree children get no fields and no number but are
    // still descended into, so in the document tree the drawable below the second T becomes number
    // 5 of 6.
    for (Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (auto* object = dynamic_cast<DrawObject*>(child)) {
            // The count is shared by reference through the recursion, so numbers run parent first
            // and no two drawables match. The second one gets the label "object 2", a shift of
            // (200, -100), a width of 2000 and the id "id2".
            ++n;
            object->SetLabel(CString(QStringLiteral("object %1").arg(n)));
            object->SetTransform(V2DLtGeneral(V2DLtTranslate(100 * n, -50 * n)));
            object->SetBounds(VCRect(0, 0, 1000 * n, 500), VCRect(0, 0, 1000 * n, 500), VCRect(0, 0, 1000 * n, 500));
            // This fill lives for one pass of the loop only, so the later comparisons depend on
            // the object holding a copy of it.
            const VorelGDI::CFillSolid fill(static_cast<DWORD>(0x10 * n));
            object->SetBrushFill(&fill);
            object->SetObjectID(CString(QStringLiteral("id%1").arg(n)));
        }
        Decorate(child, n);
    }
}

} // namespace

TEST(DocumentTreeRoundTripTest, DrawablesKeepTheirFieldsInBothForms)
{
    const std::unique_ptr<DrawObject> tree = MakeDocumentTree<DrawObject>();
    int n = 0;
    Decorate(tree.get(), n);
    // Taken before either trip, so both results are measured against the untouched original.
    const std::string text = Text(tree.get());

    const std::unique_ptr<DrawObject> fromArchive = Load<DrawObject>(Store(tree.get()));
    ASSERT_NE(fromArchive, nullptr);
    EXPECT_EQ(Text(fromArchive.get()), text);

    const std::unique_ptr<DrawObject> fromXml = ThroughXml(tree.get());
    ASSERT_NE(fromXml, nullptr);
    EXPECT_EQ(Text(fromXml.get()), text);
    // Comparing archive bytes as well catches a field that the archive stores but the property
    // text does not show.
    EXPECT_EQ(Store(fromXml.get()), Store(tree.get()));
}

TEST(DocumentTreeRoundTripTest, ArchiveKeepsTheTreeAndItsClasses)
{
    const std::unique_ptr<Tree> tree = MakeDocumentTree<Tree>();
    const std::string shape = Shape(tree.get());
    // Pins the builder's result to a literal, so the later comparison cannot succeed on two
    // equally wrong trees.
    ASSERT_EQ(shape, "T(D(T,D(D,D)),T(D),D)");

    const std::unique_ptr<Tree> read = Load<Tree>(Store(tree.get()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Shape(read.get()), shape);
    EXPECT_TRUE(LinksAgree(read.get()));

    // A drawable root comes back as a drawable.
    const std::unique_ptr<DrawObject> drawable = MakeDocumentTree<DrawObject>();
    const std::unique_ptr<DrawObject> readDrawable = Load<DrawObject>(Store(drawable.get()));
    ASSERT_NE(readDrawable, nullptr);
    EXPECT_EQ(Shape(readDrawable.get()), "D(D(T,D(D,D)),T(D),D)");
    EXPECT_TRUE(LinksAgree(readDrawable.get()));
    // What is read is a proper drawable with its defaults.
    const auto* first = static_cast<const DrawObject*>(readDrawable->GetFirstChild());
    // This tree was never passed to Decorate, so the label is the one a new DrawObject starts
    // with.
    EXPECT_EQ(first->GetLabel(), CString(u"Unnamed"));
    EXPECT_EQ(first->GetParentDrawObject(), readDrawable.get());
}

TEST(DocumentTreeRoundTripTest, ArchiveRefusesATreeWhereADrawableIsAsked)
{
    const std::unique_ptr<Tree> tree = MakeDocumentTree<Tree>();
    const QByteArray bytes = Store(tree.get());
    // The root's class decides here: the tree holds drawables further down, but its root is a
    // plain Tree.
    EXPECT_EQ(ArchiveCause([&] { Load<DrawObject>(bytes); }), CArchiveException::badClass);
}

TEST(DocumentTreeRoundTripTest, PropertyTreeTextKeepsTheTreeAndItsClasses)
{
    const std::unique_ptr<Tree> tree = MakeDocumentTree<Tree>();
    const std::unique_ptr<Tree> read = ThroughXml(tree.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Shape(read.get()), "T(D(T,D(D,D)),T(D),D)");
    EXPECT_TRUE(LinksAgree(read.get()));

    const std::unique_ptr<DrawObject> drawable = MakeDocumentTree<DrawObject>();
    const std::unique_ptr<DrawObject> readDrawable = ThroughXml(drawable.get());
    ASSERT_NE(readDrawable, nullptr);
    EXPECT_EQ(Shape(readDrawable.get()), "D(D(T,D(D,D)),T(D),D)");
    EXPECT_TRUE(LinksAgree(readDrawable.get()));

    // Text and archive agree: the tree read from text stores as the original.
    EXPECT_EQ(Store(read.get()), Store(tree.get()));
}

TEST(DocumentTreeRoundTripTest, APropertyTreeOfAnotherClassIsRefused)
{
    const std::unique_ptr<Tree> tree = MakeDocumentTree<Tree>();
    VCClassPropertySession writing;
    writing.GetRoot()->PutObject("Tree", tree.get());
    // Starts at null so that the last check can show the refused call handed out no object.
    IPropHandler* taken = nullptr;
    EXPECT_FALSE(writing.GetRoot()->TakeObject(taken, RUNTIME_CLASS(DrawObject)));
    EXPECT_EQ(taken, nullptr);
}
