/*
 * Builds an application style sheet on disk and a document sheet in memory, then checks how
 * ObjectStyleHelper presents the two as one. The fixture writes the installation's files through a
 * short-lived sheet and loads them into a second one, so the tests start from what was really
 * stored. One test covers listings and category chains, the other the making of missing levels in
 * the document. Categories and styles are recognised by small numeric ids throughout.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "styles/AppObjectStyleSheet.h"
#include "styles/ObStyleArchiver.h"
#include "ui/panels/ObjectStyleHelper.h"

namespace {

// Equal numbers give equal ids, so a test can name a category again without keeping its pointer.
VCCryptoID Id(int n)
{
    return VCCryptoID(0, std::uint64_t(n));
}

// The number serves as id and as order, so "Red box" (10) stands before "Blue box" (11) by order
// as well as by insertion.
ObStylePtr Style(int id, const char16_t* label)
{
    ObStylePtr style(new ObStyle);
    style->SetId(Id(id));
    style->SetLabel(CString(label));
    style->SetOrder(id);
    return style;
}

// The installation brings "Shapes" (2) with "Round" (3) under it, and the
// styles of "Shapes" in their own file; the document has "Mine" (5) with a
// style of its own.
class ObjectStyles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const CString folder(m_dir.filePath(QStringLiteral("install")));
        {
            // This sheet is gone before m_application loads, so what the tests see has come
            // through the files. Both arguments are the same folder, which makes Save write where
            // the later load looks first.
            AppObjectStyleSheet installing;
            installing.LoadFrom(folder, folder);
            auto* shapes = new ObStyleCategory(CString(u"Shapes"), Id(2), false);
            shapes->SetOrder(0);
            shapes->AddCategory(new ObStyleCategory(CString(u"Round"), Id(3), false));
            installing.AddCategory(shapes);
            ASSERT_TRUE(installing.Save());
            QVector<ObStylePtr> styles = {Style(10, u"Red box"), Style(11, u"Blue box")};
            // The two styles are never added to "Shapes" itself; they exist only in the file
            // written under its id.
            ASSERT_TRUE(ObStyleArchiver(Id(2), &styles, &installing).Save(false));
        }
        ASSERT_TRUE(m_application.LoadFrom(folder, CString(m_dir.filePath(QStringLiteral("user")))));
        auto* mine = new ObStyleCategory(CString(u"Mine"), Id(5), true);
        mine->SetOrder(1);
        mine->AddStyle(Style(20, u"Mine").get());
        m_document.AddCategory(mine);
    }

    // Declared first and therefore destroyed last: the folder outlives both sheets.
    QTemporaryDir m_dir;
    AppObjectStyleSheet m_application;
    ObStyleSheet m_document;
};

QStringList Names(const QVector<ObjectStyleHelper::Category>& categories)
{
    QStringList names;
    for (const auto& category : categories)
        names << category.name.ToQString();
    return names;
}

// The lists join both sheets; the application's styles are read from
// their file for the listing and let go again after it.
TEST_F(ObjectStyles, ListsJoinTheSheetsAndReadStylesOnlyWhileListing)
{
    ObjectStyleHelper helper(&m_application);
    EXPECT_EQ(Names(helper.ListCategories(&m_document)), (QStringList{"Shapes", "Mine"}));
    QVector<VCCryptoID> chain;
    ASSERT_TRUE(helper.GetCategoryChain(&m_document, Id(3), chain));
    EXPECT_EQ(chain, (QVector<VCCryptoID>{Id(2), Id(3)}));
    // The vector still holds {2, 3} here; expecting just {5} shows that a call replaces the old
    // chain instead of adding to it.
    ASSERT_TRUE(helper.GetCategoryChain(&m_document, Id(5), chain));
    EXPECT_EQ(chain, QVector<VCCryptoID>{Id(5)});
    EXPECT_FALSE(helper.GetCategoryChain(&m_document, Id(99), chain));
    EXPECT_EQ(Names(helper.ListSubCategories(&m_document, {Id(2)})), QStringList{"Round"});

    const ObStyleSheetMerge::StyleList styles = helper.ListStyles(&m_document, {Id(2)});
    QStringList labels;
    for (const auto& entry : styles)
        labels << entry.style->GetLabel().ToQString();
    EXPECT_EQ(labels, (QStringList{"Red box", "Blue box"}));
    // The list in styles is still alive at this point, so the category must have dropped its
    // styles although the caller keeps its entries.
    ObStyleCategory* shapes = m_application.FindCategory(Id(2));
    ASSERT_NE(shapes, nullptr);
    EXPECT_FALSE(shapes->IsLoaded()) << "the listing lets the file's styles go";
    EXPECT_EQ(shapes->GetStyleCount(), 0);
    ASSERT_EQ(helper.ListStyles(&m_document, {Id(5)}).size(), 1);
}

// A chain only the application has is made in the document's sheet.
TEST_F(ObjectStyles, ResolvingAChainMakesTheDocumentsLevels)
{
    ObjectStyleHelper helper(&m_application);
    // The registered sheet is shared by the whole process. It is put back before the first ASSERT,
    // since a failing ASSERT returns at once and would leave a pointer to the fixture's sheet
    // behind.
    ObStyleSheet* registered = ObStyleSheet::GetApplicationSheet();
    ObStyleSheet::SetApplicationSheet(&m_application);
    ObStyleCategory* round = helper.ResolveChain(&m_document, {Id(2), Id(3)});
    ObStyleSheet::SetApplicationSheet(registered);
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->GetId(), Id(3));
    EXPECT_EQ(m_document.FindCategory(QVector<VCCryptoID>{Id(2), Id(3)}), round);
    // A category the document already has is returned itself, not made again; an id that neither
    // sheet knows gives null.
    EXPECT_EQ(helper.ResolveChain(&m_document, {Id(5)}), m_document.FindCategory(Id(5)));
    EXPECT_EQ(helper.ResolveChain(&m_document, {Id(98)}), nullptr);
}

} // namespace
