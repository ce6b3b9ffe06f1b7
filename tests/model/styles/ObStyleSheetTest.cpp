/*
 * Exercises the tree of categories and styles that makes up a style sheet: searching, adding and
 * removing, taking categories and styles over from the application's sheet, and storing in both
 * forms. Two helpers build named categories and styles and can attach them to a parent at once.
 * Tests that involve the application's sheet register one through a guard object, because the
 * document sheet finds it through a process-wide pointer. A recurring rule is that a sheet treats
 * its hidden ids apart from its contents, so an id can be hidden and present at the same time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/NeighbourTestSupport.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CException.h"

using namespace NeighbourTest;

namespace {

// Gives each category a generated id, so searches by id cannot confuse two categories even when
// their names are equal, as in the deep trees below. The caller's counted pointer keeps the
// category usable after it is removed from its parent.
ObStyleCategoryPtr Category(const char16_t* name, ObStyleCategoryParent* parent = nullptr)
{
    ObStyleCategoryPtr category(new ObStyleCategory(name, VCCryptoID::GenerateId(), true));
    if (parent)
        parent->AddCategory(category.get());
    return category;
}

// The kind serves both as the attribute's kind and as the one defined id, so two styles of the
// same kind have equal content whatever their labels. Tests that need styles to differ must pass
// different kinds.
ObStylePtr Style(const char16_t* label, ObStyleCategory* category = nullptr, int kind = 1)
{
    ObStylePtr style(new ObStyle);
    style->SetLabel(label);
    style->AddAttribute(new ObStyleAtt(kind));
    style->GetDefinedIds().Add(kind);
    // Cleared after the content has been set, so that a test starts from an unedited style and
    // marks as edited just those it wants stored.
    style->SetEdited(false);
    if (category)
        category->AddStyle(style.get());
    return style;
}

// Registers a sheet as the application's for one test.
class ApplicationSheet
{
public:
    ApplicationSheet() : sheet(true) { ObStyleSheet::SetApplicationSheet(&sheet); }
    // Unregisters before the sheet member is destroyed, since a destructor's body runs ahead of
    // its members' destruction; the process-wide pointer is never left on a dead sheet.
    ~ApplicationSheet() { ObStyleSheet::SetApplicationSheet(nullptr); }
    ObStyleSheet sheet;
};

// Offers no service, but its address is not null, and that is what lets a property session count
// as belonging to a document, so that styles are read along with their categories.
class NoServices : public IDocument
{
public:
    void* QueryService(int) override { return nullptr; }
};

} // namespace

TEST(ObStyleSheetTest, TheTreeIsSearchedByIdAndByPath)
{
    ObStyleSheet sheet;
    ObStyleCategoryPtr shapes = Category(u"Shapes", &sheet);
    ObStyleCategoryPtr round = Category(u"Round", shapes.get());
    ObStyleCategoryPtr text = Category(u"Text", &sheet);
    ObStylePtr pill = Style(u"Pill", round.get());

    // FindCategory with an id looks at the direct children and no further; Round sits one level
    // down and needs the deep search.
    EXPECT_EQ(sheet.FindCategory(round->GetId()), nullptr);
    EXPECT_EQ(sheet.FindCategoryDeep(round->GetId()), round.get());
    const ObStyleCategoryParent* parent = nullptr;
    EXPECT_EQ(sheet.FindCategoryByPath({shapes->GetId(), round->GetId()}, &parent), round.get());
    EXPECT_EQ(parent, shapes.get());
    // Both ids exist in the sheet, but Round is not below Text: each step of a path must be a
    // child of the step before.
    EXPECT_EQ(sheet.FindCategoryByPath({text->GetId(), round->GetId()}), nullptr);
    EXPECT_EQ(sheet.FindCategory(QVector<VCCryptoID>{}), nullptr);
    EXPECT_EQ(sheet.FindParentOf(round.get()), shapes.get());
    EXPECT_EQ(sheet.FindParentOf(text.get()), &sheet);

    QVector<VCCryptoID> path;
    EXPECT_TRUE(sheet.GetStylePath(pill->GetId(), path));
    // The path runs from the top category down to the one holding the style; neither the sheet nor
    // the style itself is part of it.
    EXPECT_EQ(path, (QVector<VCCryptoID>{shapes->GetId(), round->GetId()}));
    EXPECT_TRUE(sheet.GetCategoryPath(round->GetId(), path));
    EXPECT_EQ(path, (QVector<VCCryptoID>{shapes->GetId(), round->GetId()}));
    EXPECT_FALSE(sheet.GetCategoryPath(VCCryptoID::GenerateId(), path));
    // A failed search empties the path, so the result of the earlier call does not survive in it.
    EXPECT_TRUE(path.isEmpty());

    EXPECT_EQ(sheet.FindStyle(pill->GetId()), pill.get());
    // The style is still in the category, but searches pass over the styles of a category that is
    // not loaded.
    round->SetLoaded(false);
    EXPECT_EQ(sheet.FindStyle(pill->GetId()), nullptr);
    EXPECT_FALSE(sheet.GetStylePath(pill->GetId(), path));
}

TEST(ObStyleSheetTest, CategoriesRefuseStylesWithoutIdAndNonEmptyRemovalWithoutForce)
{
    ObStyleSheet sheet;
    ObStyleCategoryPtr shapes = Category(u"Shapes", &sheet);
    ObStylePtr noId(new ObStyle);
    // A new style already has an id, which is why the styles from the helper are accepted; it has
    // to be blanked here to reach the refusal.
    noId->SetId(VCCryptoID());
    // The refusal is silent, with no result to test, so the count is what shows it.
    shapes->AddStyle(noId.get());
    EXPECT_EQ(shapes->GetStyleCount(), 0);

    ObStylePtr a = Style(u"A", shapes.get());
    ObStylePtr b = Style(u"B");
    shapes->InsertStyle(0, b.get());
    EXPECT_EQ(shapes->GetStyle(0), b.get());
    // Inserting B at 0 moves A from index 0 to 1.
    EXPECT_EQ(shapes->IndexOfStyle(a->GetId()), 1);

    EXPECT_FALSE(sheet.RemoveCategory(shapes.get(), false));
    EXPECT_TRUE(shapes->RemoveStyle(a.get()));
    EXPECT_FALSE(shapes->RemoveStyle(a.get()));
    EXPECT_TRUE(shapes->RemoveStyle(b.get()));
    ObStyleCategoryPtr stranger = Category(u"Elsewhere");
    // Force overrides the check for contents, not the need to be a child of this sheet.
    EXPECT_FALSE(sheet.RemoveCategory(stranger.get(), true));
    // Works without force now that both styles are gone; the same call was refused above.
    EXPECT_TRUE(sheet.RemoveCategory(shapes.get(), false));
    EXPECT_EQ(sheet.GetCategoryCount(), 0);
}

TEST(ObStyleSheetTest, TheDefaultCategoryIsMadeOnlyOnRequest)
{
    ObStyleSheet sheet;
    EXPECT_EQ(sheet.GetDefaultCategory(false), nullptr);
    ObStyleCategory* made = sheet.GetDefaultCategory(true);
    ASSERT_NE(made, nullptr);
    // The id is a fixed one, which is how the second request finds the category again instead of
    // adding another.
    EXPECT_EQ(made->GetId(), VCCryptoID::GetDefaultCatId());
    EXPECT_EQ(Str(made->GetName()), "(Default)");
    EXPECT_EQ(sheet.GetDefaultCategory(true), made);
    EXPECT_EQ(sheet.GetCategoryCount(), 1);
}

TEST(ObStyleSheetTest, PathsAreEnsuredAlongTheApplicationSheet)
{
    ApplicationSheet app;
    ObStyleCategoryPtr shapes = Category(u"Shapes", &app.sheet);
    shapes->SetOrder(3);
    ObStyleCategoryPtr round = Category(u"Round", shapes.get());
    ObStyleCategoryPtr oval = Category(u"Oval", round.get());
    ObStyleCategoryPtr square = Category(u"Square", round.get());

    ObStyleSheet doc;
    // The id is unknown to the application's sheet as well, so there is no category to take over
    // and nothing is created.
    EXPECT_EQ(doc.EnsureCategoryPath({VCCryptoID::GenerateId()}), nullptr);
    doc.HideCategory(square->GetId()); // deleted in this document
    ObStyleCategory* ensured = doc.EnsureCategoryPathWithSubtree({shapes->GetId(), round->GetId()});
    ASSERT_NE(ensured, nullptr);
    EXPECT_EQ(ensured->GetId(), round->GetId());
    EXPECT_EQ(Str(ensured->GetName()), "Round");
    ObStyleCategory* ownShapes = doc.FindCategory(shapes->GetId());
    ASSERT_NE(ownShapes, nullptr);
    EXPECT_EQ(ownShapes->GetOrder(), 3);
    // The id is now on the hidden list although the document has a category with that id. Hidden
    // therefore does not mean absent from the document, and code must not skip the document's own
    // category because of it.
    EXPECT_TRUE(doc.IsCategoryHidden(shapes->GetId()));
    EXPECT_TRUE(doc.IsCategoryHidden(round->GetId()));
    // The merged sub-category comes without name; the hidden one stays away.
    ObStyleCategory* ownOval = ensured->FindCategory(oval->GetId());
    ASSERT_NE(ownOval, nullptr);
    EXPECT_TRUE(ownOval->GetName().IsEmpty());
    EXPECT_EQ(ensured->FindCategory(square->GetId()), nullptr);

    // Ensuring the path itself creates a hidden category all the same.
    ObStyleCategory* squareHere = doc.EnsureCategoryPath({shapes->GetId(), round->GetId(), square->GetId()});
    // The name shows the difference between the two ways in: a category that is a step of the path
    // is given its name, while one merged in from the subtree, like Oval, is not.
    ASSERT_NE(squareHere, nullptr);
    EXPECT_EQ(Str(squareHere->GetName()), "Square");
}

TEST(ObStyleSheetTest, ImportingAndResolvingPastedStyles)
{
    ApplicationSheet app;
    ObStyleCategoryPtr shapes = Category(u"Shapes", &app.sheet);
    ObStylePtr builtIn = Style(u"Built in", shapes.get());
    // Marked as edited so that the cleared flag on the imported copy shows that importing resets
    // it and does not carry it over.
    builtIn->SetEdited(true);

    ObStyleSheet doc;
    ObStylePtr first = doc.ImportStyle({shapes->GetId()}, *builtIn);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first.get(), builtIn.get());
    EXPECT_EQ(first->GetId(), builtIn->GetId());
    EXPECT_FALSE(first->IsEdited());
    EXPECT_TRUE(doc.IsStyleHidden(builtIn->GetId()));
    // A second import finds the copy by its id and returns it, so the count below stays at 1.
    EXPECT_EQ(doc.ImportStyle({shapes->GetId()}, *builtIn), first);
    EXPECT_EQ(doc.FindCategory(shapes->GetId())->GetStyleCount(), 1);
    EXPECT_EQ(doc.ImportStyle({VCCryptoID::GenerateId()}, *builtIn), nullptr);

    // Pasted: the document's own equal style first.
    ObStylePtr pasted(new ObStyle(*builtIn));
    EXPECT_EQ(doc.ResolveStyle(*pasted), first);

    // Found only in the application sheet: imported.
    ObStylePtr other = Style(u"Other", shapes.get(), 2);
    ObStylePtr pastedOther(new ObStyle(*other));
    ObStylePtr resolved = doc.ResolveStyle(*pastedOther);
    ASSERT_NE(resolved, nullptr);
    EXPECT_EQ(doc.FindStyle(other->GetId()), resolved.get());

    // An equal style of the default category, whatever its id.
    ObStylePtr plain = Style(u"Plain", doc.GetDefaultCategory(true), 3);
    // Differs from Plain in both id and label and agrees in content, so neither of the two takes
    // part in this comparison.
    ObStylePtr lookalike = Style(u"Look-alike", nullptr, 3);
    EXPECT_EQ(doc.ResolveStyle(*lookalike), plain);

    // Same id but changed content, and no equal style anywhere: none.
    ObStylePtr changed(new ObStyle(*builtIn));
    // One more defined id is enough to make the content unequal, and a matching id alone is not
    // accepted as a match.
    changed->GetDefinedIds().Add(7);
    EXPECT_EQ(doc.ResolveStyle(*changed), nullptr);
}

TEST(ObStyleSheetTest, DocumentArchiveKeepsEditedOrUsedStylesAndUsefulHiddenIds)
{
    ObStyleSheet sheet;
    ObStyleCategoryPtr shapes = Category(u"Shapes", &sheet);
    shapes->SetEdited(true);
    // Round is not marked as edited; it must be stored all the same because it holds a used style.
    ObStyleCategoryPtr round = Category(u"Round", shapes.get());
    ObStylePtr edited = Style(u"Edited", shapes.get());
    edited->SetEdited(true);
    ObStylePtr used = Style(u"Used", round.get());
    used->SetUsed(true);
    // Neither edited nor used, so the style is left out of the archive. Its hidden id is dropped
    // as well, while the id that belongs to no style and that of the stored style are both kept.
    ObStylePtr idle = Style(u"Idle", round.get());
    const VCCryptoID gone = VCCryptoID::GenerateId();
    sheet.HideStyle(gone);
    sheet.HideStyle(idle->GetId());
    sheet.HideStyle(used->GetId());
    sheet.HideCategory(round->GetId());

    CDocument document;
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { sheet.Serialize(ar); }, &document);
    ObStyleSheet loaded;
    EXPECT_EQ(ArchiveLoad(
                  bytes, [&](CArchive& ar) { loaded.Serialize(ar); }, &document),
              0);
    ObStyleCategory* loadedShapes = loaded.FindCategory(shapes->GetId());
    ASSERT_NE(loadedShapes, nullptr);
    EXPECT_EQ(Str(loadedShapes->GetName()), "Shapes");
    EXPECT_TRUE(loadedShapes->IsEdited());
    EXPECT_TRUE(loadedShapes->IsLoaded());
    ASSERT_EQ(loadedShapes->GetStyleCount(), 1);
    EXPECT_TRUE(loadedShapes->GetStyle(0)->IsEqual(*edited));
    ObStyleCategory* loadedRound = loadedShapes->FindCategory(round->GetId());
    ASSERT_NE(loadedRound, nullptr);
    ASSERT_EQ(loadedRound->GetStyleCount(), 1);
    EXPECT_EQ(loadedRound->GetStyle(0)->GetId(), used->GetId());
    EXPECT_TRUE(loaded.IsStyleHidden(gone));
    EXPECT_TRUE(loaded.IsStyleHidden(used->GetId()));
    EXPECT_FALSE(loaded.IsStyleHidden(idle->GetId()));
    EXPECT_TRUE(loaded.IsCategoryHidden(round->GetId()));

    // Without a document the categories carry no styles.
    ObStyleSheet application(true);
    // Neither the writing nor the reading is given a document here. The categories survive but
    // stay marked as not loaded, which tells "styles not read" from "no styles".
    ArchiveLoad(ArchiveBytes([&](CArchive& ar) { sheet.Serialize(ar); }),
                [&](CArchive& ar) { application.Serialize(ar); });
    ASSERT_NE(application.FindCategory(shapes->GetId()), nullptr);
    EXPECT_EQ(application.FindCategory(shapes->GetId())->GetStyleCount(), 0);
    EXPECT_FALSE(application.FindCategory(shapes->GetId())->IsLoaded());
}

TEST(ObStyleSheetTest, PropertiesRoundTripSortsByOrderAndSkipsBrokenElements)
{
    ObStyleSheet sheet;
    // Added before Early but with the higher order, 5 against 1, so that sorting has something to
    // change.
    ObStyleCategoryPtr late = Category(u"Late", &sheet);
    late->SetOrder(5);
    ObStyleCategoryPtr early = Category(u"Early", &sheet);
    early->SetOrder(1);
    ObStylePtr kept = Style(u"Kept", late.get());
    kept->SetEdited(true);
    ObStylePtr dropped = Style(u"Dropped", late.get());
    const VCCryptoID hidden = VCCryptoID::GenerateId();
    sheet.HideCategory(hidden);

    NoServices services;
    VCClassPropertySession writing(&services, false, false);
    ASSERT_TRUE(sheet.GetProperties(writing.GetRoot()));
    // Writing the properties sorts the sheet itself, not just the output: index 0 was Late before
    // the call. An index taken before writing may point to another category afterwards.
    EXPECT_EQ(sheet.GetCategory(0), early.get());

    // A broken category id: that category is skipped, the others read.
    IClassProperty* broken = writing.GetRoot()->AddChild(u"category");
    broken->SetValue(u"Id", CVariant(CString(u"not an id")));

    VCClassPropertySession reading(&services, false, false);
    // The elements are copied into a new session so that the same written tree, broken category
    // included, can be read here and once more below under other conditions.
    reading.GetRoot()->CopyFrom(*writing.GetRoot());
    ObStyleSheet loaded;
    EXPECT_TRUE(loaded.SetProperties(reading.GetRoot()));
    ASSERT_EQ(loaded.GetCategoryCount(), 2);
    EXPECT_EQ(Str(loaded.GetCategory(0)->GetName()), "Early");
    ObStyleCategory* loadedLate = loaded.GetCategory(1);
    EXPECT_EQ(loadedLate->GetOrder(), 5);
    EXPECT_TRUE(loadedLate->IsLoaded());
    // Dropped was neither edited nor used, so one style remains of the two.
    ASSERT_EQ(loadedLate->GetStyleCount(), 1);
    EXPECT_EQ(loadedLate->GetStyle(0)->GetId(), kept->GetId());
    EXPECT_TRUE(loaded.IsCategoryHidden(hidden));

    // Outside a document the categories are read without styles.
    VCClassPropertySession plain(nullptr, false, false);
    plain.GetRoot()->CopyFrom(*writing.GetRoot());
    ObStyleSheet application(true);
    application.SetProperties(plain.GetRoot());
    EXPECT_FALSE(application.GetCategory(1)->IsLoaded());
    EXPECT_EQ(application.GetCategory(1)->GetStyleCount(), 0);
}

TEST(ObStyleSheetTest, UsedFlagsAreClearedBelowEveryLevel)
{
    // One style sits directly below the top level and the other one level deeper, so a clearing
    // that did not descend would leave B marked.
    ObStyleSheet sheet;
    ObStyleCategoryPtr shapes = Category(u"Shapes", &sheet);
    ObStyleCategoryPtr round = Category(u"Round", shapes.get());
    ObStylePtr a = Style(u"A", shapes.get());
    ObStylePtr b = Style(u"B", round.get());
    a->SetUsed(true);
    b->SetUsed(true);
    sheet.ClearUsedFlags();
    EXPECT_FALSE(a->IsUsed());
    EXPECT_FALSE(b->IsUsed());
}

TEST(ObStyleSheetTest, TreesDeeperThanSixtyFourLevelsAreRefused)
{
    // Builds a single chain, one category inside the other. The counted pointer ends with each
    // pass of the loop, and the raw one stays valid because the parent now holds the child.
    auto build = [](int depth) {
        auto sheet = std::make_unique<ObStyleSheet>();
        ObStyleCategoryParent* level = sheet.get();
        for (int i = 0; i < depth; ++i) {
            ObStyleCategoryPtr child = Category(u"Level", level);
            level = child.get();
        }
        return sheet;
    };
    // With the sheet as the topmost level, 63 nested categories make 64 levels, the deepest tree
    // that is still read.
    auto fits = build(63);
    ObStyleSheet loaded;
    EXPECT_EQ(ArchiveLoad(ArchiveBytes([&](CArchive& ar) { fits->Serialize(ar); }),
                          [&](CArchive& ar) { loaded.Serialize(ar); }),
              0);
    EXPECT_EQ(loaded.GetCategoryCount(), 1);

    auto deep = build(70);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { deep->Serialize(ar); });
    // Writing the 70 levels succeeds; it is the reading that throws, so the bytes are made outside
    // the checked expression.
    EXPECT_THROW(ArchiveLoad(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException);

    Pass pass;
    ASSERT_TRUE(deep->GetProperties(pass.Root()));
    ObStyleSheet fromProperties;
    EXPECT_TRUE(fromProperties.SetProperties(pass.Root()));
    // The property form does not fail on depth: it reports success and cuts the tree off.
    // Following the first child counts the levels that were kept, which is enough because each
    // level has just one child.
    int levels = 0;
    for (const ObStyleCategoryParent* level = &fromProperties; level->GetCategoryCount() > 0;
         level = level->GetCategory(0))
        ++levels;
    EXPECT_LT(levels, 70);
    EXPECT_GE(levels, 60);
}

// A category's styles walked one after another: its own first, then each
// sub-category's, depth first; a style held twice is met twice and the walk
// still ends.
TEST(ObStyleCategoryTest, TheNextStyleWalksTheCategoryDepthFirst)
{
    ObStyleCategoryPtr top = Category(u"Top");
    ObStylePtr a = Style(u"A", top.get());
    ObStylePtr b = Style(u"B", top.get());
    ObStyleCategoryPtr inner = Category(u"Inner", top.get());
    ObStyleCategoryPtr deepest = Category(u"Deepest", inner.get());
    ObStylePtr c = Style(u"C", deepest.get());
    ObStylePtr d = Style(u"D", inner.get());
    ObStyleCategoryPtr empty = Category(u"Empty", top.get());
    // A is now held by Top and by Deepest, so a walk that relied on finding the last style again
    // to learn its place would return to the start and never finish.
    deepest->AddStyle(a.get());

    std::vector<ObStyle*> walked;
    // The position is the only state of the walk and belongs to the caller: it starts at 0 and
    // GetNextStyle moves it on.
    int position = 0;
    while (ObStyle* style = top->GetNextStyle(position)) {
        walked.push_back(style);
        // Five styles are expected; the limit of ten turns an endless walk into a failure instead
        // of a hang.
        ASSERT_LT(walked.size(), 10u) << "the walk does not end";
    }
    // D comes before C although it was added later, because Inner's own styles go ahead of those
    // in Deepest.
    EXPECT_EQ(walked, (std::vector<ObStyle*>{a.get(), b.get(), d.get(), c.get(), a.get()}));
    EXPECT_EQ(top->GetNextStyle(position), nullptr) << "past the end stays there";
    int none = 0;
    EXPECT_EQ(empty->GetNextStyle(none), nullptr);
    // With nothing to return, the position is left where it was.
    EXPECT_EQ(none, 0);
}
