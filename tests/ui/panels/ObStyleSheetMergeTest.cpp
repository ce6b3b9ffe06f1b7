#include <gtest/gtest.h>

#include <QStringList>

#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "ui/panels/ObStyleSheetMerge.h"

namespace {

VCCryptoID Id(int n)
{
    return VCCryptoID(0, std::uint64_t(n));
}

ObStyleCategory* AddCategory(ObStyleCategoryParent& parent, int id, const char16_t* name, int order,
                             bool edited = false)
{
    auto* category = new ObStyleCategory(CString(name), Id(id), true);
    category->SetOrder(order);
    category->SetEdited(edited);
    parent.AddCategory(category);
    return category;
}

ObStyle* AddStyle(ObStyleCategory& category, int id, const char16_t* label, int order)
{
    auto* style = new ObStyle;
    style->SetId(Id(id));
    style->SetLabel(CString(label));
    style->SetOrder(order);
    category.AddStyle(style);
    return style;
}

QStringList Names(const ObStyleSheetMerge::CategoryList& list)
{
    QStringList names;
    for (const auto& entry : list)
        names << entry.name.ToQString();
    return names;
}

// An application sheet of three categories (ids 2, 4, 6; 7 lies under 4)
// and a document sheet that overrides 2 without editing it, overrides 4
// with an edit, keeps an unedited nameless copy of 6, adds its own 5, and
// brings 7 to the top as a nameless copy that hides the application's.
class StyleMerge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_merge.SetApplicationSheet(&m_application);
        m_app2 = AddCategory(m_application, 2, u"Shapes", 2);
        m_app4 = AddCategory(m_application, 4, u"Lines", 0);
        m_app6 = AddCategory(m_application, 6, u"Frames", 1);
        m_doc2 = AddCategory(m_document, 2, u"Renamed but not edited", 9);
        m_doc4 = AddCategory(m_document, 4, u"My Lines", 5, true);
        AddCategory(m_document, 6, u"", 3);
        AddCategory(m_document, 5, u"Mine", 4);
        AddCategory(*m_app4, 7, u"Deep", 0);
        m_doc7 = AddCategory(m_document, 7, u"", 6);
        m_document.HideCategory(Id(7));
    }

    ObStyleSheet m_application{true};
    ObStyleSheet m_document;
    ObStyleSheetMerge m_merge;
    ObStyleCategory* m_app2 = nullptr;
    ObStyleCategory* m_app4 = nullptr;
    ObStyleCategory* m_app6 = nullptr;
    ObStyleCategory* m_doc2 = nullptr;
    ObStyleCategory* m_doc4 = nullptr;
    ObStyleCategory* m_doc7 = nullptr;
};

// In id order: an untouched override shows the application's; an edited
// one the document's; a nameless override of a hidden category takes the
// application name; the document's own category is listed too.
TEST_F(StyleMerge, TopLevelCategoriesMergeByIdentifier)
{
    ObStyleSheetMerge::CategoryList list;
    m_merge.ListCategories(&m_document, list, false);
    EXPECT_EQ(Names(list), (QStringList{"Shapes", "My Lines", "Mine", "Frames", "Deep"}));
    ASSERT_EQ(list.size(), 5);
    EXPECT_EQ(list[0].category.get(), m_app2);
    EXPECT_EQ(list[1].category.get(), m_doc4);
    EXPECT_EQ(list[3].category.get(), m_app6) << "an unedited copy shows the application's";
    EXPECT_EQ(list[4].category.get(), m_doc7) << "the document's own, under the application's name";
}

// A hidden application category is left out when the document has no
// copy; with no document the application's list stands alone, sorted and
// renumbered.
TEST_F(StyleMerge, HiddenCategoriesAndTheApplicationAlone)
{
    ObStyleSheet bare;
    bare.HideCategory(Id(4));
    ObStyleSheetMerge::CategoryList list;
    m_merge.ListCategories(&bare, list, false);
    EXPECT_EQ(Names(list), (QStringList{"Shapes", "Frames"}));

    list.clear();
    m_merge.ListCategories(static_cast<ObStyleSheet*>(nullptr), list, true);
    EXPECT_EQ(Names(list), (QStringList{"Lines", "Frames", "Shapes"}));
    for (int i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i].category->GetOrder(), i);
}

// Styles: the document's copy wins, a hidden application style is left
// out, each is remembered under the category listed; the application's
// unopened category is read for the merge and let go again.
TEST_F(StyleMerge, StylesMergeAndRememberTheirCategory)
{
    AddStyle(*m_app4, 10, u"Thin", 1);
    AddStyle(*m_app4, 11, u"Thick", 0);
    AddStyle(*m_app4, 12, u"Dashed", 2);
    ObStyle* own = AddStyle(*m_doc4, 11, u"My Thick", 3);
    AddStyle(*m_doc4, 13, u"Dotted", 1);
    m_document.HideStyle(Id(12));
    m_app4->SetLoaded(false);
    int loads = 0;
    int unloads = 0;
    m_merge.SetStyleLoader([&](ObStyleCategory& category, bool load) {
        EXPECT_EQ(&category, m_app4);
        ++(load ? loads : unloads);
    });
    ObStyleSheetMerge::StyleList styles;
    m_merge.ListStyles({Id(4)}, &m_document, styles, true);
    QStringList labels;
    for (const auto& entry : styles)
        labels << entry.style->GetLabel().ToQString();
    EXPECT_EQ(labels, (QStringList{"Thin", "Dotted", "My Thick"}));
    ASSERT_EQ(styles.size(), 3);
    EXPECT_EQ(styles[2].style.get(), own);
    EXPECT_EQ(styles[2].sheet, &m_document);
    EXPECT_EQ(styles[0].sheet, &m_application);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(m_app4->IsLoaded());
    EXPECT_EQ(m_merge.GetParentOf(Id(11)), Id(4));
    EXPECT_EQ(m_merge.GetParentOf(Id(12)), VCCryptoID()) << "a hidden style is not listed";
}

// Sub-categories merge the same way under the path's last category, and
// need both sheets.
TEST_F(StyleMerge, SubCategoriesNeedBothSheets)
{
    AddCategory(*m_app4, 20, u"Arrows", 1);
    AddCategory(*m_app4, 21, u"Curves", 0);
    AddCategory(*m_doc4, 22, u"Mine Too", 2);
    ObStyleSheetMerge::CategoryList list;
    m_merge.ListSubCategories({Id(4)}, &m_document, list, true);
    EXPECT_EQ(Names(list), (QStringList{"Curves", "Arrows", "Mine Too"}));
    EXPECT_EQ(m_merge.GetParentOf(Id(22)), Id(4));
    list.clear();
    m_merge.ListSubCategories({Id(4)}, static_cast<ObStyleSheet*>(nullptr), list, false);
    EXPECT_TRUE(list.isEmpty());
}

} // namespace
