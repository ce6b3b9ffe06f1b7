/*
 * Checks how styles and their categories travel between memory and two folders on disk, the
 * installation's and the user's, and how a document's changes and deletions are carried into the
 * application. The list of categories and the styles of a category lie in separate files: the
 * sheet's Save writes the first, an ObStyleArchiver the second, and a category receives its styles
 * only when LoadCategoryStyles opens it. The file tests therefore seed the installation folder,
 * open a sheet over both folders, change something, and read the result back through another sheet
 * or archiver, so that the assertions speak of files and not of objects still in memory. One test
 * feeds the archiver a property tree directly.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "model/PropertyFunctions.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCategory.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "styles/AppObjectStyleSheet.h"
#include "styles/ObStyleArchiver.h"

namespace {

// Each call draws a new id, so two styles with the same label are still different styles; a test
// that needs a known id sets it again afterwards.
ObStylePtr Style(const char16_t* label)
{
    ObStylePtr style(new ObStyle);
    style->SetId(VCCryptoID::GenerateId());
    style->SetLabel(CString(label));
    return style;
}

// An empty pointer becomes "(unread)" in its own position, so a list with a gap can be compared as
// a whole and shows where the gap is.
QVector<CString> Labels(const QVector<ObStylePtr>& styles)
{
    QVector<CString> labels;
    for (const ObStylePtr& style : styles)
        labels.append(style ? style->GetLabel() : CString(u"(unread)"));
    return labels;
}

// An installation folder and a user folder, each empty to begin with.
class AppObjectStyleSheetFiles : public ::testing::Test
{
protected:
    // These calls only put a path together; neither folder is created, which lets a test begin
    // with both of them missing.
    CString Installation() const { return CString(m_dir.filePath(QStringLiteral("install"))); }
    CString User() const { return CString(m_dir.filePath(QStringLiteral("user"))); }
    // The installation's files, as the installation brings them: a sheet
    // with one category and the category's style file.
    void Install(const QVector<ObStylePtr>& styles)
    {
        AppObjectStyleSheet installing;
        // Save writes to the user's folder, so the installation is given as both folders to make
        // the sheet land there.
        ASSERT_TRUE(installing.LoadFrom(Installation(), Installation()));
        // The category and the archiver below must carry the same id, since the style file is
        // found by the category's id alone.
        installing.AddCategory(new ObStyleCategory(CString(u"Buttons"), m_category, false));
        ASSERT_TRUE(installing.Save());
        // The archiver takes a pointer to a changeable list, so the list is copied; the styles
        // themselves are shared through their pointers.
        QVector<ObStylePtr> kept = styles;
        ASSERT_TRUE(ObStyleArchiver(m_category, &kept, &installing).Save(false));
    }

    QTemporaryDir m_dir;
    // One id serves the whole test, so the category made by Install and an archiver made later
    // meet in the same style file.
    const VCCryptoID m_category = VCCryptoID::GenerateId();
};

// With no user copy the installation's sheet and styles are read; once the
// user's copies are written they are read instead, the installation's
// files left as they were.
TEST_F(AppObjectStyleSheetFiles, TheUsersCopiesWinOverTheInstallations)
{
    Install({Style(u"Red"), Style(u"Blue")});
    AppObjectStyleSheet sheet;
    ASSERT_TRUE(sheet.LoadFrom(Installation(), User()));
    ASSERT_EQ(sheet.GetCategoryCount(), 1);
    ObStyleCategory& category = *sheet.GetCategory(0);
    EXPECT_EQ(category.GetName(), CString(u"Buttons"));
    EXPECT_FALSE(category.IsLoaded()) << "styles are read when the category opens";
    EXPECT_EQ(category.GetStyleCount(), 0);
    sheet.LoadCategoryStyles(category, true);
    EXPECT_TRUE(category.IsLoaded());
    EXPECT_EQ(Labels(category.GetStyles()), (QVector<CString>{CString(u"Red"), CString(u"Blue")}));

    // The rename exists in memory until Save writes the sheet to the user's folder.
    category.SetName(CString(u"Knobs"));
    ASSERT_TRUE(sheet.Save());
    QVector<ObStylePtr> changed = {Style(u"Green")};
    ASSERT_TRUE(ObStyleArchiver(m_category, &changed, &sheet).Save(true));
    EXPECT_TRUE(QFile::exists(sheet.GetSheetFilePath(true).ToQString()));
    // The expected name, "OS" followed by the category's id, is spelled out here so that a change
    // of the naming, which would leave existing files unfound, fails the test.
    EXPECT_EQ(ObStyleArchiver::GetStyleFilePath(m_category, true, &sheet).ToQString(),
              QDir(User().ToQString()).filePath(QStringLiteral("OS") + m_category.AsString().ToQString()));

    // A second sheet has seen none of the changes made above, so what it reports can only come
    // from the files.
    AppObjectStyleSheet again;
    ASSERT_TRUE(again.LoadFrom(Installation(), User()));
    ASSERT_EQ(again.GetCategoryCount(), 1);
    EXPECT_EQ(again.GetCategory(0)->GetName(), CString(u"Knobs"));
    again.LoadCategoryStyles(*again.GetCategory(0), true);
    // The user's style file takes the place of the installation's and is not merged with it: Green
    // alone, without Red and Blue.
    EXPECT_EQ(Labels(again.GetCategory(0)->GetStyles()), QVector<CString>{CString(u"Green")});
    // Passing false closes the category again, which drops its styles and its loaded mark, the
    // state it had before it was first opened.
    again.LoadCategoryStyles(*again.GetCategory(0), false);
    EXPECT_EQ(again.GetCategory(0)->GetStyleCount(), 0);
    EXPECT_FALSE(again.GetCategory(0)->IsLoaded());

    AppObjectStyleSheet installed;
    ASSERT_TRUE(installed.LoadFrom(Installation(), CString()));
    EXPECT_EQ(installed.GetCategory(0)->GetName(), CString(u"Buttons"));
}

// Missing files leave an empty sheet and the styles as they were; a file
// that is no sheet fails the read and leaves nothing half-made.
TEST_F(AppObjectStyleSheetFiles, MissingAndDamagedFiles)
{
    AppObjectStyleSheet sheet;
    // Missing folders are no error: the load succeeds with nothing in the sheet, as on a first
    // start.
    EXPECT_TRUE(sheet.LoadFrom(Installation(), User()));
    EXPECT_EQ(sheet.GetCategoryCount(), 0);
    QVector<ObStylePtr> styles = {Style(u"Kept")};
    // Success does not mean that something was read; with no file to read, the list keeps what the
    // caller put into it.
    EXPECT_TRUE(ObStyleArchiver(m_category, &styles, &sheet).Load());
    EXPECT_EQ(Labels(styles), QVector<CString>{CString(u"Kept")});

    // Nothing has been saved so far, and QFile creates no folders, so the user's folder must be
    // made before the file can be opened.
    ASSERT_TRUE(QDir().mkpath(User().ToQString()));
    // The second sample begins with the signature of a ZIP file, so a check of the first bytes
    // alone would let it through.
    for (const QByteArray& bytes : {QByteArray("not a sheet at all"), QByteArray("PK\x03\x04 broken")}) {
        QFile file(sheet.GetSheetFilePath(true).ToQString());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        AppObjectStyleSheet damaged;
        EXPECT_FALSE(damaged.LoadFrom(Installation(), User()));
        EXPECT_EQ(damaged.GetCategoryCount(), 0);
    }
}

// Opens the category, notes the labels and closes it again. The labels must be taken before the
// closing, which empties the list, and a caller that wants the styles themselves has to open the
// category once more. A missing category gives a label of its own, so the comparison fails
// readably.
QVector<CString> FileLabels(AppObjectStyleSheet& sheet, int id)
{
    ObStyleCategory* category = sheet.FindCategory(VCCryptoID(0, std::uint64_t(id)));
    if (!category)
        return {CString(u"(no category)")};
    sheet.LoadCategoryStyles(*category, true);
    QVector<CString> labels = Labels(category->GetStyles());
    sheet.LoadCategoryStyles(*category, false);
    return labels;
}

// Saving a document's styles as the defaults: the application loses what
// the document deleted (a style, and a category with its installation
// file), takes the document's changed and own categories and styles as
// edited copies, and the document then hides exactly what it gave.
TEST_F(AppObjectStyleSheetFiles, SavingDefaultsMovesTheDocumentsStylesIn)
{
    // Small fixed ids let the expected lists be written out: categories are 2, 5 and 6, styles 10,
    // 11, 20 and 30.
    const auto id = [](int n) { return VCCryptoID(0, std::uint64_t(n)); };
    const auto style = [&](int n, const char16_t* label) {
        ObStylePtr made = Style(label);
        made->SetId(id(n));
        return made;
    };
    {
        // The installing sheet ends with this block, so the sheet under test knows only what the
        // files hold.
        AppObjectStyleSheet installing;
        ASSERT_TRUE(installing.LoadFrom(Installation(), Installation()));
        installing.AddCategory(new ObStyleCategory(CString(u"Shapes"), id(2), false));
        installing.AddCategory(new ObStyleCategory(CString(u"Old"), id(6), false));
        ASSERT_TRUE(installing.Save());
        QVector<ObStylePtr> shapes = {style(10, u"Red box"), style(11, u"Blue box")};
        ASSERT_TRUE(ObStyleArchiver(id(2), &shapes, &installing).Save(false));
        QVector<ObStylePtr> old = {style(30, u"Old box")};
        ASSERT_TRUE(ObStyleArchiver(id(6), &old, &installing).Save(false));
    }
    AppObjectStyleSheet sheet;
    ASSERT_TRUE(sheet.LoadFrom(Installation(), User()));
    const QString oldFile = ObStyleArchiver::GetStyleFilePath(id(6), false, &sheet).ToQString();
    // The file must exist now, or its absence at the end would prove nothing.
    ASSERT_TRUE(QFile::exists(oldFile));

    ObStyleSheet document;
    // The id is that of the installation's "Shapes", which makes this a changed version of that
    // category and not a new one.
    auto* copy = new ObStyleCategory(CString(u"Shapes"), id(2), true);
    copy->SetName(CString(u"Shapes!"));
    // Style 11 is "Blue box" in the installation, so this one replaces it there.
    const ObStylePtr changed = style(11, u"Blue box 2");
    changed->SetEdited(true);
    copy->AddStyle(changed.get());
    document.AddCategory(copy);
    auto* mine = new ObStyleCategory(CString(u"Mine"), id(5), true);
    // The pointer returned by the helper ends with this statement; the style lives on through the
    // hold the category takes on it.
    mine->AddStyle(style(20, u"Mine").get());
    document.AddCategory(mine);
    // Hiding has two meanings here. Category 2 and style 11 are hidden because the document holds
    // its own versions; category 6 and style 10 have no version in the document, so they count as
    // deleted.
    document.HideCategory(id(2));
    document.HideStyle(id(10));
    document.HideStyle(id(11));
    document.HideCategory(id(6));

    // No Save follows: this call itself writes the files that the next sheet reads.
    sheet.SaveAsDefaults(document, false);

    AppObjectStyleSheet reread;
    ASSERT_TRUE(reread.LoadFrom(Installation(), User()));
    // The count is two before and after, since category 6 went and category 5 came; the names tell
    // the difference.
    ASSERT_EQ(reread.GetCategoryCount(), 2);
    EXPECT_EQ(reread.GetCategory(0)->GetName(), CString(u"Shapes!"));
    EXPECT_EQ(reread.GetCategory(1)->GetName(), CString(u"Mine"));
    EXPECT_EQ(reread.FindCategoryDeep(id(6)), nullptr);
    EXPECT_EQ(FileLabels(reread, 2), QVector<CString>{CString(u"Blue box 2")}) << "the deleted style is gone";
    EXPECT_EQ(FileLabels(reread, 5), QVector<CString>{CString(u"Mine")});
    // FileLabels left the category closed, so it is opened again before a style is asked for.
    ObStyleCategory* shapes = reread.FindCategory(id(2));
    reread.LoadCategoryStyles(*shapes, true);
    EXPECT_TRUE(shapes->GetStyle(0)->IsEdited()) << "the application holds edited copies";
    EXPECT_FALSE(changed->IsEdited()) << "the document's own is no longer edited";
    EXPECT_FALSE(QFile::exists(oldFile)) << "the deleted category's installation file goes";

    // Of the hidden 2 and 6, the deleted 6 drops out and the document's own 5 joins, as the
    // application now has it too. The styles go the same way: 10 and 11 become 11 and 20.
    EXPECT_EQ(document.GetHiddenCategories(), (QVector<VCCryptoID>{id(2), id(5)}));
    EXPECT_EQ(document.GetHiddenStyles(), (QVector<VCCryptoID>{id(11), id(20)}));
    EXPECT_FALSE(copy->IsEdited());
}

// The older map form: its styles follow the listed ones, in id order; an
// entry that cannot be read keeps its place and fails the read.
TEST(ObStyleArchiverForm, OlderMapEntriesFollowInIdOrder)
{
    const ObStylePtr listed = Style(u"Listed");
    ObStylePtr early = Style(u"Early");
    ObStylePtr late = Style(u"Late");
    early->SetId(VCCryptoID(1, 1));
    late->SetId(VCCryptoID(9, 9));
    VCClassPropertySession session;
    VCClassProperty& root = *session.GetRoot();
    WriteObjectProperty(root.AddChild(CString(u"StylesV")), u"_item", listed.get(), kWriteObjectAlways);
    IClassProperty* map = root.AddChild(CString(u"Styles"));
    // The entry with the higher id is written first, so only sorting by id can put Early before
    // Late.
    for (const ObStylePtr& style : {late, early}) {
        IClassProperty* item = map->AddChild(CString(u"_item"));
        // An entry of the map is a pair, the id under "_first" and the style under "_second".
        VCCryptoID id = style->GetId();
        id.GetProperties(item->AddChild(CString(u"_first")));
        WriteObjectProperty(item, u"_second", style.get());
    }
    QVector<ObStylePtr> read;
    ObStyleArchiver archiver(VCCryptoID::GenerateId(), &read);
    EXPECT_TRUE(archiver.SetProperties(&root));
    EXPECT_EQ(Labels(read), (QVector<CString>{CString(u"Listed"), CString(u"Early"), CString(u"Late")}));

    // The empty entry stands behind Listed, so the gap appears at index 1, before the map's
    // styles. The second read fills the same list and gives four entries, not seven: each read
    // replaces what was there.
    root.FindChild(CString(u"StylesV"))->AddChild(CString(u"_item"));
    EXPECT_FALSE(archiver.SetProperties(&root)) << "an empty entry is no style";
    EXPECT_EQ(Labels(read), (QVector<CString>{CString(u"Listed"), CString(u"(unread)"), CString(u"Early"),
                                              CString(u"Late")}));
}

} // namespace

namespace {

// The renderer is a plain function with no object to keep a count in, so the count lives here and
// must be set to zero before use.
int g_previewsDrawn = 0;

// Red marks a picture as drawn here, and it has the size asked for, so a test can check both the
// origin and the size.
Kernel::CPtr<VorelGDI::CBitmap> DrawPreview(ObStyle&, int width, int height, int, const CString&)
{
    ++g_previewsDrawn;
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image));
}

} // namespace

// The style file keeps each style's picture (the shape of kind 36, 66
// pixels square), so that a grid shows it without drawing; a style that
// has one keeps it unless the previews are to be drawn again.
TEST_F(AppObjectStyleSheetFiles, TheStyleFileKeepsEachStylesPicture)
{
    // The renderer is set for the class and not for one style, so the test takes it out again when
    // the saves are done.
    ObStyle::SetPreviewRenderer(&DrawPreview);
    g_previewsDrawn = 0;
    // A category without styles gives nothing to draw, so the count is still zero when the first
    // save below begins.
    Install({});
    AppObjectStyleSheet sheet;
    ASSERT_TRUE(sheet.LoadFrom(Installation(), User()));
    QVector<ObStylePtr> styles = {Style(u"Drawn"), Style(u"Kept")};
    // Green tells the style's own picture from a drawn one.
    QImage own(66, 66, QImage::Format_ARGB32);
    own.fill(Qt::green);
    styles[1]->SetPreview(36, new VorelGDI::CLtBitmap(own));
    ASSERT_TRUE(ObStyleArchiver(m_category, &styles, &sheet).Save(false));
    EXPECT_EQ(g_previewsDrawn, 1) << "only the style without a picture is drawn";
    // Both styles are drawn this time, which takes the count from 1 to 3.
    ASSERT_TRUE(ObStyleArchiver(m_category, &styles, &sheet).Save(true));
    EXPECT_EQ(g_previewsDrawn, 3) << "drawn again when asked";
    ObStyle::SetPreviewRenderer(nullptr);

    QVector<ObStylePtr> read;
    ASSERT_TRUE(ObStyleArchiver(m_category, &read, &sheet).Load());
    ASSERT_EQ(read.size(), 2);
    for (const ObStylePtr& style : read) {
        const auto* picture = dynamic_cast<const VorelGDI::CLtBitmap*>(style->FindPreview(36));
        ASSERT_NE(picture, nullptr) << Labels({style}).front().ToQString().toStdString();
        EXPECT_EQ(picture->GetImage().size(), QSize(66, 66));
        // Red for both styles: the second save also replaced the green picture in the file.
        EXPECT_EQ(picture->GetImage().pixelColor(30, 30), QColor(Qt::red));
    }
}

// Before the document's styles move in, what the document hides leaves the
// application: a hidden style its category and the category's file, a
// hidden category (also one inside another) the tree, for the holder.
TEST_F(AppObjectStyleSheetFiles, PurgingTakesOutWhatTheDocumentHides)
{
    Install({Style(u"Red"), Style(u"Blue")});
    AppObjectStyleSheet sheet;
    ASSERT_TRUE(sheet.LoadFrom(Installation(), User()));
    ObStyleCategory& buttons = *sheet.GetCategory(0);
    // The category must be open first, since the id of the style to hide is taken from its list.
    sheet.LoadCategoryStyles(buttons, true);
    const VCCryptoID roundId = VCCryptoID::GenerateId();
    buttons.AddCategory(new ObStyleCategory(CString(u"Round"), roundId, true));
    ObStyleSheet document;
    document.HideStyle(buttons.GetStyle(1)->GetId());
    document.HideCategory(roundId);

    // A purged category is handed over and not destroyed, so it can still be examined through the
    // holder.
    ObStyleCategoryParent holder;
    sheet.PurgeHiddenFromApplication(sheet, document, holder, false);
    EXPECT_EQ(Labels(buttons.GetStyles()), (QVector<CString>{CString(u"Red")}));
    EXPECT_EQ(buttons.GetCategoryCount(), 0);
    ASSERT_EQ(holder.GetCategoryCount(), 1);
    EXPECT_EQ(holder.GetCategory(0)->GetId(), roundId);
    EXPECT_EQ(sheet.GetCategoryCount(), 1) << "a category the document shows stays";

    // The test itself saves nothing after the purge, so Blue can be missing from the file only
    // because the purge rewrote it.
    QVector<ObStylePtr> stored;
    ASSERT_TRUE(ObStyleArchiver(m_category, &stored, &sheet).Load());
    EXPECT_EQ(Labels(stored), (QVector<CString>{CString(u"Red")}));
}
