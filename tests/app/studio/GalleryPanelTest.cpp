/*
 * Runs the gallery panel of a started program against real gallery files and checks three places:
 * the panel's grid, the files read back with LoadCategoryArchive(), and the page with its command
 * stack. The folder structs write archives and set up the registry before StartedStudio is built,
 * which the fixtures secure by the order of their members. FrontGalleryPanel() then brings the
 * panel up and waits for its first load; a later change of category or a search needs another
 * WaitForLoad() before the grid is looked at. Designs travel both ways: dragged from a grid cell
 * onto the page, where a completed drop must be one undo step, or copied from the page and dropped
 * on the panel, which adds them to the user's archive.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <vector>

#include "StartedStudio.h"
#include "app/studio/CGalleryPropertiesDlg.h"
#include "app/cmdtargets/WizardModeCmdTarget.h"
#include "document/designgallery/LogoGalleryItem.h"
#include "model/logo/LogoObject.h"
#include "model/text/frames/Frame.h"
#include "wizard/InsertSingleLogoDlg.h"
#include "document/clipboard/ClipboardManager.h"
#include "document/designgallery/GalleryArchive.h"
#include "model/Selection.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "platform/ui/services/DialogService.h"
#include "document/designgallery/GalleryCategory.h"
#include "document/designgallery/GalleryItem.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/pictures/PictureObject.h"
#include "model/shapes/DecorationObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "model/shapes/ShapeTestSupport.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCAppUserFile.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "settings/AppAttributesMgr.h"
#include "ui/panels/DNDockPane.h"
#include "dialogs/CategoryNameDlg.h"
#include "ui/panels/DesignNameDlg.h"
#include "ui/panels/GalleryCell.h"
#include "ui/panels/GalleryPropertiesGrid.h"

namespace {

using Panel = CGalleryPropertiesDlg;
constexpr UINT kUndo = 57643;

// cleanPath() drops doubled and trailing slashes, then one is put back, so "a//b/" and "a/b" both
// give "a/b/". The tests rely on this twice: they append relative paths directly, and they compare
// the panel's folder with theirs as text.
QString Slash(const QString& folder)
{
    return QDir::cleanPath(folder) + u'/';
}

// A green square at the origin, returned as a raw pointer that the caller must place: the tests
// hand it to an item, a layer or a logo, or hold it in a unique_ptr.
PolyCurveObject* Box(LONG side)
{
    auto* box = new PolyCurveObject;
    box->SetCurve(ShapeTest::Curves({ShapeTest::Square(0, 0, side)}));
    ShapeTest::SetSolidBrush(*box, 0x00FF00);
    return box;
}

// Follows the sibling chain and does not descend, so an object with children of its own, such as a
// logo, counts once.
int ChildCount(Layer& layer)
{
    int count = 0;
    for (Tree* child = layer.GetFirstChild(); child; child = child->GetNextSibling())
        ++count;
    return count;
}

// Writes one archive with a single box per name. The category is named after the file, so
// "Shapes/Boxes.gallery" holds the category "Boxes". ASSERT_TRUE needs a void function, and a
// failure leaves this helper only; the caller carries on with the failure recorded.
void WriteGallery(const QString& path, std::initializer_list<const char16_t*> designs)
{
    Kernel::CPtr<GalleryCategory> category(new GalleryCategory(CString(QFileInfo(path).completeBaseName())));
    for (const char16_t* name : designs) {
        auto* item = new GalleryItem(CString(name));
        item->AddObject(Box(30000));
        item->RenderPreview(nullptr);
        category->AddItem(item);
    }
    ASSERT_TRUE(SaveCategoryArchive(CString(path), *category, nullptr));
}

// The folders before the program starts: the program's gallery (named by
// the installation's registry) and the user's own hold the same category
// and subcategory; the user's folder also has a link to a folder outside
// it, and the user's registry names a second root outside both.
struct GalleryFolders
{
    explicit GalleryFolders(AppTestEnvironment& env)
        : program(Slash(env.m_dir.File(QStringLiteral("program-gallery")))),
          user(Slash(VCAppUserFile::GetUserFolderName().ToQString() + QStringLiteral("/Gallery"))),
          outside(Slash(env.m_dir.File(QStringLiteral("outside")))),
          extra(Slash(env.m_dir.File(QStringLiteral("extra-root"))))
    {
        QFile install(env.m_dir.File(QStringLiteral("install.txt")));
        install.open(QIODevice::WriteOnly);
        // The registry text puts a length before each name and value. "Directories\Gallery" has 11
        // + 1 + 7 = 19 characters, which gives "key 19:Directories\Gallery", and the 7 in the next
        // line is the length of "Program". Changing a name means changing its length too.
        const QString key = QStringLiteral("Directories\\Gallery");
        install.write(QStringLiteral("tessary-registry 1\nkey %1:%2\nstring 7:Program %3:%4\n")
                          .arg(key.size())
                          .arg(key)
                          .arg(program.size())
                          .arg(program)
                          .toUtf8());
        // Closed before the registry is given the file, so that the buffered text is on disk when
        // it is read.
        install.close();
        VCAppRegistry::Instance()->SetFiles(env.m_dir.File(QStringLiteral("user.txt")),
                                            env.m_dir.File(QStringLiteral("install.txt")));
        env.User().Set(CString(key), CString(u"Extra"), CString(extra));
        WriteGallery(program + QStringLiteral("Shapes/Boxes.gallery"), {u"Program one", u"Program two"});
        WriteGallery(user + QStringLiteral("Shapes/Boxes.gallery"), {u"Mine"});
        QDir().mkpath(outside);
        QFile keep(outside + QStringLiteral("keep.txt"));
        keep.open(QIODevice::WriteOnly);
        keep.write("kept");
        keep.close();
        // Needs the user's gallery folder to exist, which the WriteGallery() call for "Mine" has
        // seen to. cleanPath() takes the trailing slash off the target, so the link points at the
        // folder's plain name.
        QFile::link(QDir::cleanPath(outside), user + QStringLiteral("Linked"));
        WriteGallery(extra + QStringLiteral("Faraway/Far.gallery"), {u"Far"});
    }
    // All four paths end in a slash, so relative names can be appended as they are.
    QString program;
    QString user;
    QString outside;
    QString extra;
};

// The Gallery tab brought to the front of its group and loaded.
Panel* FrontGalleryPanel(StartedStudio& studio)
{
    DNDockPane* pane = studio.TabManager().FindPaneByCommand(Panel::kCommandId);
    if (!pane)
        return nullptr;
    studio.TabManager().SetFrontPane(pane);
    auto* panel = dynamic_cast<Panel*>(studio.TabManager().FindPanelByCommand(Panel::kCommandId));
    if (!panel)
        return nullptr;
    // A fixed size keeps the panel's layout the same from run to run, which matters to tests that
    // drop at fixed points such as (20, 60).
    panel->resize(251, 400);
    // The shown handler is called directly, then queued events run, and the wait comes last, so
    // that a load begun by either of them has finished when the panel is returned.
    panel->OnPaneShown();
    QCoreApplication::processEvents();
    panel->WaitForLoad();
    return panel;
}

// The started program with the Gallery tab in front of its group.
class GalleryPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_studio.IsStarted());
        m_panel = FrontGalleryPanel(m_studio);
        ASSERT_NE(m_panel, nullptr);
        // The tests build the paths they check from m_folders.user, and the panel renames and
        // deletes files there, so both must mean the same folder, down to the trailing slash.
        ASSERT_EQ(m_panel->GetUserFolder(), m_folders.user);
    }
    void TearDown() override { m_env.m_boxes.Answer(IDNO); }

    QStringList Entries() const
    {
        QStringList names;
        for (int i = 0; i < m_panel->GetCategoryCombo()->count(); ++i)
            names.push_back(m_panel->GetCategoryCombo()->itemText(i));
        return names;
    }
    // Changing the index makes the panel load the category, so the grid can be trusted after the
    // wait and not before. Choosing the entry that is already current starts nothing, since the
    // combo box signals real changes only. A missing category fails here and leaves the panel as
    // it was.
    void Choose(const QString& category)
    {
        const int entry = m_panel->GetCategoryCombo()->findText(category);
        ASSERT_GE(entry, 0) << category.toStdString();
        m_panel->GetCategoryCombo()->setCurrentIndex(entry);
        m_panel->WaitForLoad();
    }
    // Gives null when the cell is not a GalleryCell. The tests look cells up again for each use
    // instead of keeping the pointer across a rename or a delete.
    GalleryCell* Cell(int section, int index) const
    {
        return dynamic_cast<GalleryCell*>(m_panel->GetGrid()->GetCell(section, index));
    }
    // Marks a user's design with a star, so one comparison covers names, order and origin: the
    // user's "Mine" is listed as "Mine*", a program design by its bare name.
    std::vector<QString> Cells(int section) const
    {
        std::vector<QString> names;
        for (int i = 0; i < m_panel->GetGrid()->GetCellCount(section); ++i)
            names.push_back(Cell(section, i)->GetText() + (Cell(section, i)->IsUserDesign() ? QStringLiteral("*") : QString()));
        return names;
    }

    // The order of these members matters. The folders need the environment, and the program must
    // find the archives and the registry in place when it starts. Destruction runs the other way,
    // so the program closes while the environment still exists.
    AppTestEnvironment m_env;
    GalleryFolders m_folders{m_env};
    StartedStudio m_studio{m_env};
    Panel* m_panel = nullptr;
};

// The category in both folders is one entry, its subcategory one section
// with the program's designs first; only the user's design may be renamed
// or deleted. Neither "." nor ".." is a category.
TEST_F(GalleryPanel, OneCategoryAndSectionForBothFolders)
{
    const QStringList entries = Entries();
    EXPECT_EQ(entries.count(QStringLiteral("Shapes")), 1);
    // GalleryFolders makes no folder of this name, so the entry has to come from the panel itself.
    EXPECT_EQ(entries.count(QStringLiteral("My Designs")), 1);
    EXPECT_FALSE(entries.contains(QStringLiteral(".")));
    EXPECT_FALSE(entries.contains(QStringLiteral("..")));
    EXPECT_EQ(entries.front(), QStringLiteral("My Designs"));
    Choose(QStringLiteral("Shapes"));
    ASSERT_EQ(m_panel->GetGrid()->GetSectionCount(), 1);
    EXPECT_EQ(m_panel->GetGrid()->GetSectionName(0), QStringLiteral("Boxes"));
    EXPECT_EQ(Cells(0), (std::vector<QString>{QStringLiteral("Program one"), QStringLiteral("Program two"), QStringLiteral("Mine*")}));
    EXPECT_TRUE(m_panel->GetGrid()->HasSectionButton(0)) << "the user has a file of the section";
    EXPECT_TRUE(m_panel->CurrentCategoryHasUserFolder());
    EXPECT_FALSE(m_panel->CurrentCategoryIsAllUsers());
    // The two commands do not go together: a category that both folders hold can be deleted, which
    // removes the user's part, but not renamed.
    EXPECT_TRUE(m_studio.Enabled(Panel::ID_DELETE_CATEGORY));
    EXPECT_FALSE(m_studio.Enabled(Panel::ID_RENAME_CATEGORY));

    // Deleting a program design does nothing; the user's goes from its file
    // without a question while "PortfolioDesConfirm" is off.
    GetAppAttributes()->Set(CString(u"PortfolioDesConfirm"), 0);
    m_panel->DeleteDesign(Cell(0, 0));
    EXPECT_EQ(m_panel->GetGrid()->GetCellCount(0), 3);
    // Index 2 is still the user's design, because the refused deletion above left all three cells
    // where they were.
    m_panel->DeleteDesign(Cell(0, 2));
    EXPECT_EQ(Cells(0), (std::vector<QString>{QStringLiteral("Program one"), QStringLiteral("Program two")}));
    Kernel::CPtr<GalleryCategory> file =
        LoadCategoryArchive(CString(m_folders.user + QStringLiteral("Shapes/Boxes.gallery")), nullptr);
    ASSERT_TRUE(file);
    // Deleting the last design leaves an empty archive behind; the file itself stays.
    EXPECT_EQ(file->GetItemCount(), 0);
    EXPECT_EQ(LoadCategoryArchive(CString(m_folders.program + QStringLiteral("Shapes/Boxes.gallery")), nullptr)
                  ->GetItemCount(),
              2);
}

// Delete Category removes only folders that really lie in the user's
// gallery folder: a category reached through a link to a folder outside,
// and a category of another root, keep their contents.
TEST_F(GalleryPanel, DeleteCategoryStaysInsideTheUsersFolder)
{
    struct Case
    {
        const char* category;
        bool deletable;
        QString survivor;
    };
    // The survivor is a file the command must not reach. For "Shapes" it is the program's copy of
    // the very category that is deleted, so the command may take the user's half and nothing else.
    const Case cases[] = {
        {"Linked", false, m_folders.outside + QStringLiteral("keep.txt")},
        {"Faraway", false, m_folders.extra + QStringLiteral("Faraway/Far.gallery")},
        {"Shapes", true, m_folders.program + QStringLiteral("Shapes/Boxes.gallery")},
    };
    for (const Case& c : cases) {
        Choose(QString::fromLatin1(c.category));
        // Yes is prepared for every case, so a survivor owes its life to the panel's own check and
        // not to a declined question. OnCommand() is then called directly, without asking first
        // whether the command is enabled.
        m_env.m_boxes.Answer(IDYES);
        m_panel->OnCommand(Panel::ID_DELETE_CATEGORY);
        EXPECT_TRUE(QFile::exists(c.survivor)) << c.category;
    }
    EXPECT_FALSE(QFile::exists(m_folders.user + QStringLiteral("Shapes"))) << "the user's own folder goes";
    // QFile::exists() follows a link to its target, so this holds only while both the link and the
    // folder outside are there.
    EXPECT_TRUE(QFile::exists(m_folders.user + QStringLiteral("Linked"))) << "a link is not followed or removed";
}

// A search that finds nothing says so in its section's title; one that
// finds designs counts them.
TEST_F(GalleryPanel, ASearchTitlesItsSection)
{
    struct Case
    {
        const char16_t* text;
        QString title;
        int cells;
    };
    // No category is chosen first, so the search has to look beyond the current one. "PROGRAM"
    // finds "Program one" and "Program two" in spite of the different case, while "Mine" and "Far"
    // do not match, which makes 2.
    const Case cases[] = {
        {u"nothing like it", QStringLiteral("Search Results (No Items Found)"), 0},
        {u"PROGRAM", QStringLiteral("Search Results (2 Items Found)"), 2},
    };
    for (const Case& c : cases) {
        m_panel->Search(CString(c.text));
        m_panel->WaitForLoad();
        // A search without a hit still has its one section, as the title is where the message
        // appears.
        ASSERT_EQ(m_panel->GetGrid()->GetSectionCount(), 1);
        EXPECT_EQ(m_panel->GetGrid()->GetSectionTitle(0), c.title);
        EXPECT_EQ(m_panel->GetGrid()->GetCellCount(0), c.cells);
        EXPECT_FALSE(m_panel->IsSearchMode());
    }
}

// A design dragged onto the page lands at the drop point as one step,
// which Undo takes back.
TEST_F(GalleryPanel, ADesignDroppedOnThePageIsOneStep)
{
    Choose(QStringLiteral("Shapes"));
    DornelView* view = m_studio.View();
    ASSERT_NE(view, nullptr);
    DornelDoc* document = m_studio.Document();
    // From here on the stack counts the drop alone, so a size of 1 below means that the whole
    // insertion was a single command.
    document->GetCmdStack()->Clear();
    Layer* layer = view->GetPrimaryLayer(view->GetCurrentSpread());
    ASSERT_NE(layer, nullptr);
    const int before = ChildCount(*layer);
    VorelUiGdi::CGridCtrl* grid = m_panel->GetGrid()->GetSectionGrid(0);
    ASSERT_NE(grid, nullptr);
    QWidget* page = view->GetWidget();
    // Cell 0 is "Program one", which WriteGallery() gave a single box, so the layer must gain
    // exactly one child.
    DragCellOntoPage(*grid, 0, *page, page->rect().center());
    ASSERT_EQ(ChildCount(*layer), before + 1);
    EXPECT_EQ(document->GetCmdStack()->UndoSize(), 1);
    m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    EXPECT_EQ(ChildCount(*layer), before);
}

// A design of a single frame, dragged onto a picture, frames the picture
// as one step instead of putting the frame on the page; Undo takes the
// frame off again.
TEST(GalleryFrames, AFrameDesignDroppedOnAPictureFramesItInOneStep)
{
    // Does without the fixture because one more archive has to be written after the folders are
    // set up and before the program starts, and the fixture's members leave no room between the
    // two.
    AppTestEnvironment env;
    GalleryFolders folders(env);
    {
        Kernel::CPtr<GalleryCategory> category(new GalleryCategory(CString(u"Thin")));
        auto* item = new GalleryItem(CString(u"Thin frame"));
        // The frame is the item's one and only object, which is what makes this a frame design;
        // the boxes of the other archives are inserted as ordinary objects.
        auto* frame = new DecorationObject;
        frame->SetSize(CSize(20000, 10000));
        item->AddObject(frame);
        item->RenderPreview(nullptr);
        category->AddItem(item);
        ASSERT_TRUE(QDir().mkpath(folders.user + QStringLiteral("Frames")));
        ASSERT_TRUE(SaveCategoryArchive(CString(folders.user + QStringLiteral("Frames/Thin.gallery")), *category, nullptr));
    }
    StartedStudio studio(env);
    ASSERT_TRUE(studio.IsStarted());
    studio.Frame().resize(1280, 1024);
    Panel* panel = FrontGalleryPanel(studio);
    ASSERT_NE(panel, nullptr);
    const int entry = panel->GetCategoryCombo()->findText(QStringLiteral("Frames"));
    ASSERT_GE(entry, 0);
    panel->GetCategoryCombo()->setCurrentIndex(entry);
    panel->WaitForLoad();
    ASSERT_EQ(panel->GetGrid()->GetSectionCount(), 1);

    DornelView* view = studio.View();
    ASSERT_NE(view, nullptr);
    // Brings the drop point into view before it is turned into client coordinates. The picture
    // covers 100000 to 160000 across and 100000 to 140000 down, well inside this rectangle.
    view->ZoomToRect(CRect(0, 0, 300000, 250000), true);
    QCoreApplication::processEvents();
    Layer* layer = view->GetPrimaryLayer(view->GetCurrentSpread());
    ASSERT_NE(layer, nullptr);
    auto* picture = new PictureObject;
    picture->SetSize(CSize(60000, 40000));
    picture->SetTransform(V2DLtGeneral(V2DLtTranslate(100000, 100000)));
    layer->AddObject(picture, true);
    DornelDoc* document = studio.Document();
    document->GetCmdStack()->Clear();
    const int before = ChildCount(*layer);

    QWidget* page = view->GetWidget();
    // The middle of the picture: 100000 + 60000 / 2 = 130000 and 100000 + 40000 / 2 = 120000. The
    // conversion depends on the current zoom, so it has to follow ZoomToRect() and the events
    // after it.
    const CPoint client = view->PaperToClient(CPoint(130000, 120000));
    VorelUiGdi::CGridCtrl* grid = panel->GetGrid()->GetSectionGrid(0);
    ASSERT_NE(grid, nullptr);
    DragCellOntoPage(*grid, 0, *page, QPoint(client.x, client.y));
    EXPECT_EQ(ChildCount(*layer), before) << "the frame is not put on the page";
    // The frame may go in front of the picture or behind it; the test accepts either. It hangs on
    // the picture and not on the layer, which is why the child count above stays the same.
    EXPECT_TRUE(picture->GetFrontDecoration() || picture->GetBackDecoration()) << "the picture is framed";
    EXPECT_EQ(document->GetCmdStack()->UndoSize(), 1);
    studio.Run(kUndo);
    QCoreApplication::processEvents();
    EXPECT_FALSE(picture->GetFrontDecoration() || picture->GetBackDecoration());
    // There is no TearDown here, so the answer is set by hand. The program is destroyed before the
    // environment, as it was declared later.
    env.m_boxes.Answer(IDNO);
}

// Objects dropped onto an empty category make its subcategory file, named
// after the category, holding the new design; with "PortfolioDesPrompt" on
// the design's name is asked for, with it off the design is "Unnamed".
TEST_F(GalleryPanel, ObjectsDroppedOnAnEmptyCategoryMakeItsFile)
{
    Choose(QStringLiteral("My Designs"));
    // No sections means that the category has no subcategory file yet, so the first drop below has
    // to create it.
    EXPECT_EQ(m_panel->GetGrid()->GetSectionCount(), 0);
    DornelDoc* document = m_studio.Document();
    Layer* layer = m_studio.View()->GetPrimaryLayer(m_studio.View()->GetCurrentSpread());
    ASSERT_NE(layer, nullptr);
    PolyCurveObject* box = Box(40000);
    layer->AddObject(box, true);
    // Takes the box through the same data a copy to the clipboard makes, so the drop receives
    // serialised content and not the object itself.
    std::unique_ptr<COleDataSource> source(ClipboardManager::CreateCopyData(document, Selection(document, box)));
    ASSERT_NE(source, nullptr);
    std::unique_ptr<QMimeData> mime(source->CreateMimeData());
    // Works on the mime object attached to it, which must therefore live longer; declaring it
    // afterwards takes care of that. Both passes of the loop drop the same data.
    COleDataObject data;
    data.Attach(mime.get());
    struct Case
    {
        int prompt;
        std::vector<QString> names;
    };
    // The rows build on each other and cannot be swapped: the second drop adds to the file the
    // first one made, so its list repeats "Asked" and ends with the new name.
    const Case cases[] = {
        {1, {QStringLiteral("Asked")}},
        {0, {QStringLiteral("Asked"), QStringLiteral("Unnamed")}},
    };
    const QString file = m_folders.user + QStringLiteral("My Designs/My Designs.gallery");
    for (const Case& c : cases) {
        GetAppAttributes()->Set(CString(u"PortfolioDesPrompt"), c.prompt);
        ScriptedDialogs dialogs;
        if (c.prompt)
            dialogs.AnswerOK([](QWidget& window) {
                if (auto* ask = dynamic_cast<DesignNameDlg*>(&window))
                    ask->GetEdit()->setText(QStringLiteral("Asked"));
            });
        ASSERT_TRUE(m_panel->AddDroppedDesign(&data, CPoint(20, 60)));
        // Nothing left over proves that the name dialog really came up when asked for. In the pass
        // without a prompt no answer is queued, so the count is zero from the start.
        EXPECT_EQ(dialogs.GetRemaining(), 0);
        ASSERT_EQ(m_panel->GetGrid()->GetSectionCount(), 1);
        EXPECT_EQ(m_panel->GetGrid()->GetSectionName(0), QStringLiteral("My Designs"));
        std::vector<QString> cells;
        for (int i = 0; i < m_panel->GetGrid()->GetCellCount(0); ++i)
            cells.push_back(Cell(0, i)->GetText());
        EXPECT_EQ(cells, c.names);
        Kernel::CPtr<GalleryCategory> written = LoadCategoryArchive(CString(file), nullptr);
        ASSERT_TRUE(written);
        ASSERT_EQ(written->GetItemCount(), int(c.names.size()));
        // New designs go to the end of the file, so the last item is the one this pass dropped.
        EXPECT_EQ(written->GetItem(written->GetItemCount() - 1)->GetName(), CString(c.names.back()));
        EXPECT_EQ(written->GetItem(0)->GetObjects().size(), 1u);
    }
    // Loaded again, the file's designs come back in the section.
    m_panel->LoadCategory(false);
    m_panel->WaitForLoad();
    EXPECT_EQ(m_panel->GetGrid()->GetCellCount(0), 2);
}

// Renaming the user's design rewrites its file and its cell; the same name
// again changes nothing. A subcategory renamed moves its file, and deleted
// (after Yes) its file and section go.
TEST_F(GalleryPanel, DesignsAndSubcategoriesRenameAndDelete)
{
    Choose(QStringLiteral("Shapes"));
    ASSERT_EQ(m_panel->GetGrid()->GetCellCount(0), 3);
    const QString file = m_folders.user + QStringLiteral("Shapes/Boxes.gallery");
    // Renames the user's design through the dialog. It is cell 2 of the section, after the two
    // program designs, but item 0 of the user's own file, so the checks below use both numbers for
    // the same design.
    auto rename = [&](const QString& name) {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([name](QWidget& window) {
            if (auto* ask = dynamic_cast<DesignNameDlg*>(&window))
                ask->GetEdit()->setText(name);
        });
        m_panel->RenameDesign(Cell(0, 2));
        EXPECT_EQ(dialogs.GetRemaining(), 0);
    };
    rename(QStringLiteral("Renamed"));
    EXPECT_EQ(Cell(0, 2)->GetText(), QStringLiteral("Renamed"));
    EXPECT_EQ(LoadCategoryArchive(CString(file), nullptr)->GetItem(0)->GetName(), CString(u"Renamed"));
    const QDateTime written = QFileInfo(file).lastModified();
    // Lets the clock move on. Without the pause, a file rewritten at once could carry the same
    // time stamp and the check below would miss it.
    QTest::qWait(20);
    rename(QStringLiteral("Renamed"));
    EXPECT_EQ(QFileInfo(file).lastModified(), written) << "the same name writes nothing";

    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([](QWidget& window) {
            if (auto* ask = dynamic_cast<CategoryNameDlg*>(&window))
                ask->GetEdit()->setText(QStringLiteral("Crates"));
        });
        m_panel->RenameSubcategory(0);
    }
    const QString moved = m_folders.user + QStringLiteral("Shapes/Crates.gallery");
    EXPECT_TRUE(QFile::exists(moved));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(m_panel->GetGrid()->GetSectionName(0), QStringLiteral("Crates"));
    // The cell keeps the path of its archive, so it has to follow the move; the old path no longer
    // names a file.
    EXPECT_EQ(Cell(0, 2)->GetPath(), CString(moved));

    m_env.m_boxes.Answer(IDYES);
    m_panel->DeleteSubcategory(0);
    EXPECT_FALSE(QFile::exists(moved));
    // The section showed the designs of both files, yet renaming and deleting it touched the
    // user's file alone.
    EXPECT_TRUE(QFile::exists(m_folders.program + QStringLiteral("Shapes/Boxes.gallery")));
}

// The picture frame page's two calls: a user subcategory made once, then a
// design appended to it, shown when its category is the current one; an
// unknown category is refused.
TEST_F(GalleryPanel, EnsureSubcategoryAndAddDesign)
{
    Choose(QStringLiteral("Shapes"));
    const QString file = m_folders.user + QStringLiteral("Shapes/Frames.gallery");
    EXPECT_FALSE(m_panel->EnsureSubcategory(CString(u"Nowhere"), CString(u"Frames")));
    EXPECT_FALSE(QFile::exists(m_folders.user + QStringLiteral("Nowhere/Frames.gallery")));
    ASSERT_TRUE(m_panel->EnsureSubcategory(CString(u"Shapes"), CString(u"Frames")));
    ASSERT_TRUE(QFile::exists(file));
    const int section = m_panel->GetGrid()->FindSection(QStringLiteral("Frames"));
    ASSERT_GE(section, 0);
    // Asking for a subcategory that exists succeeds as well, so a caller can ask every time
    // without looking first.
    EXPECT_TRUE(m_panel->EnsureSubcategory(CString(u"Shapes"), CString(u"Frames"))) << "there already";

    // The unique_ptr keeps the box, which is passed to two calls, so AddDesign() must not take it
    // over.
    std::unique_ptr<PolyCurveObject> box(Box(20000));
    // AddDesign() does not create a subcategory that is missing, even in a known category;
    // EnsureSubcategory() has to come first.
    EXPECT_FALSE(m_panel->AddDesign(CString(u"Shapes"), CString(u"Missing"), CString(u"Lost"), box.get()));
    ASSERT_TRUE(m_panel->AddDesign(CString(u"Shapes"), CString(u"Frames"), CString(u"Thin frame"), box.get()));
    ASSERT_EQ(m_panel->GetGrid()->GetCellCount(section), 1);
    EXPECT_EQ(Cell(section, 0)->GetText(), QStringLiteral("Thin frame"));
    // Names the design's entry inside the archive. The numbering starts at 1, so the first design
    // of a new file is not entry 0.
    EXPECT_EQ(Cell(section, 0)->GetEntry(), CString(u"Items/1.xml"));
    Kernel::CPtr<GalleryCategory> written = LoadCategoryArchive(CString(file), nullptr);
    ASSERT_TRUE(written);
    ASSERT_EQ(written->GetItemCount(), 1);
    EXPECT_EQ(written->GetItem(0)->GetObjects().size(), 1u);
}

// The logo catalogue converted into the user's gallery (as Convert Logos
// To Gallery writes it) before the program starts with the installation's
// registry, which registers the logo designs.
struct LogoGalleryFolder
{
    // The installed registry has to be in use before the conversion, because that is where the
    // logo designs are registered.
    explicit LogoGalleryFolder(AppTestEnvironment& env)
        : user(Slash(VCAppUserFile::GetUserFolderName().ToQString() + QStringLiteral("/Gallery")))
    {
        env.UseInstalledRegistry();
        written = WizardModeCmdTarget::ConvertLogosToGallery(user);
    }
    QString user;
    int written = 0;
};

class LogoGalleryPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_studio.IsStarted());
        m_panel = FrontGalleryPanel(m_studio);
        ASSERT_NE(m_panel, nullptr);
    }
    void TearDown() override { m_env.m_boxes.Answer(IDNO); }

    // The first design of the grid dragged onto the middle of the page.
    void DropFirstDesign()
    {
        QWidget* page = m_studio.View()->GetWidget();
        VorelUiGdi::CGridCtrl* grid = m_panel->GetGrid()->GetSectionGrid(0);
        ASSERT_NE(grid, nullptr);
        // During a drag the widget that took the press receives the moves, so all events go to the
        // grid's viewport. The middle of the page is therefore converted through global
        // coordinates into the viewport's own and may well lie outside its rectangle.
        const QPoint target = grid->viewport()->mapFromGlobal(page->mapToGlobal(page->rect().center()));
        const QPoint start = grid->GetItemRect(0).center();
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, start);
        // A short move near the start comes first, so that the grid sees the drag begin before the
        // pointer jumps to the page.
        QTest::mouseMove(grid->viewport(), start + QPoint(8, 0));
        QTest::mouseMove(grid->viewport(), target);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, target);
        QCoreApplication::processEvents();
    }

    AppTestEnvironment m_env;
    LogoGalleryFolder m_folder{m_env};
    StartedStudio m_studio{m_env};
    Panel* m_panel = nullptr;
};

// The shipped logo category becomes a gallery of logo designs that refer to
// the catalogue; one dropped on the page offers its variations in the
// single logo dialog, and the variation chosen there is inserted at the
// drop point in one step that Undo takes back. Cancel inserts nothing.
TEST_F(LogoGalleryPanel, ALogoDesignDroppedOnThePageIsChosenAndInsertedInOneStep)
{
    ASSERT_EQ(m_folder.written, 1);
    Kernel::CPtr<GalleryCategory> written =
        LoadCategoryArchive(CString(m_folder.user + QStringLiteral("Logos/Simple.gallery")), nullptr);
    ASSERT_TRUE(written);
    ASSERT_EQ(written->GetItemCount(), 1);
    auto* design = dynamic_cast<LogoGalleryItem*>(written->GetItem(0));
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->GetName(), CString(u"Emblems"));
    // The design holds an identifier in place of objects, so it is of use only if the catalogue
    // can resolve that identifier to a file.
    EXPECT_FALSE(Panel::LogoDesignFile(design->GetGUID()).isEmpty());
    EXPECT_TRUE(design->GetPreview(false)) << "the first page's logo is its preview";

    const int entry = m_panel->GetCategoryCombo()->findText(QStringLiteral("Logos"));
    ASSERT_GE(entry, 0);
    m_panel->GetCategoryCombo()->setCurrentIndex(entry);
    m_panel->WaitForLoad();
    ASSERT_EQ(m_panel->GetGrid()->GetCellCount(0), 1);

    DornelDoc* document = m_studio.Document();
    ASSERT_NE(document, nullptr);
    document->GetCmdStack()->Clear();
    Layer* layer = m_studio.View()->GetPrimaryLayer(m_studio.View()->GetCurrentSpread());
    ASSERT_NE(layer, nullptr);
    const int before = ChildCount(*layer);

    // One script serves both drops: the answer for each is queued just before it, Cancel first and
    // then OK.
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel();
    DropFirstDesign();
    EXPECT_EQ(dialogs.GetShown(), (std::vector<QString>{QStringLiteral("InsertSingleLogoDlg")}));
    EXPECT_EQ(ChildCount(*layer), before) << "Cancel inserts nothing";

    dialogs.AnswerOK([](QWidget& window) {
        // The cast to a reference throws if a different dialog turns up, so a wrong window cannot
        // pass unnoticed.
        auto& dialog = dynamic_cast<InsertSingleLogoDlg&>(window);
        dialog.ChooseVariation(1);
    });
    DropFirstDesign();
    ASSERT_EQ(ChildCount(*layer), before + 1);
    EXPECT_EQ(document->GetCmdStack()->UndoSize(), 1);
    LogoObject* logo = nullptr;
    for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* found = dynamic_cast<LogoObject*>(child))
            logo = found;
    ASSERT_NE(logo, nullptr);
    // The logo comes from a catalogue file, so inserting it must also make it part of the document
    // it was dropped on.
    EXPECT_EQ(logo->GetDocument(), document);
    // Its name is laid out, so it shows at once.
    int frames = 0;
    for (Tree* child = logo->GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* frame = dynamic_cast<::Frame*>(child)) {
            ++frames;
            EXPECT_TRUE(frame->IsComposed());
            EXPECT_TRUE(frame->GetText().ToQString().startsWith(QStringLiteral("Blue Harbour")));
        }
    // Also guards the loop above, whose checks would never run on a logo without a frame.
    EXPECT_EQ(frames, 1);
    m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    EXPECT_EQ(ChildCount(*layer), before);
}

// A logo of the logo catalogue dropped on the panel is kept as a logo
// design (its identifier, no objects); a logo without one is kept as its
// objects, like any other design.
TEST_F(LogoGalleryPanel, ADroppedCatalogueLogoIsKeptAsALogoDesign)
{
    const int entry = m_panel->GetCategoryCombo()->findText(QStringLiteral("My Designs"));
    ASSERT_GE(entry, 0);
    m_panel->GetCategoryCombo()->setCurrentIndex(entry);
    m_panel->WaitForLoad();
    // With the prompt off no name dialog opens, so this test needs no scripted answers.
    GetAppAttributes()->Set(CString(u"PortfolioDesPrompt"), 0);
    DornelDoc* document = m_studio.Document();
    Layer* layer = m_studio.View()->GetPrimaryLayer(m_studio.View()->GetCurrentSpread());
    ASSERT_NE(layer, nullptr);
    const CString guid(u"{6E1C5A0B-2F4D-4C1E-9A57-0B3E2D1F4B01}");
    ASSERT_FALSE(Panel::LogoDesignFile(guid).isEmpty()) << "the shipped catalogue lists it";
    const QString file = m_folder.user + QStringLiteral("My Designs/My Designs.gallery");
    for (const bool catalogued : {true, false}) {
        SCOPED_TRACE(catalogued);
        auto* logo = new LogoObject;
        // Both passes use a logo with the same content and differ in the identifier alone, so that
        // alone decides how the design is kept.
        logo->AddObject(Box(40000), true);
        if (catalogued)
            logo->SetIdentifier(guid);
        layer->AddObject(logo, true);
        std::unique_ptr<COleDataSource> source(ClipboardManager::CreateCopyData(document, Selection(document, logo)));
        ASSERT_NE(source, nullptr);
        std::unique_ptr<QMimeData> mime(source->CreateMimeData());
        COleDataObject data;
        data.Attach(mime.get());
        ASSERT_TRUE(m_panel->AddDroppedDesign(&data, CPoint(20, 60)));
        Kernel::CPtr<GalleryCategory> written = LoadCategoryArchive(CString(file), nullptr);
        ASSERT_TRUE(written);
        // Both passes write to the same file and the new design goes last, so this is the one just
        // dropped.
        GalleryItem* design = written->GetItem(written->GetItemCount() - 1);
        ASSERT_NE(design, nullptr);
        auto* asLogo = dynamic_cast<LogoGalleryItem*>(design);
        EXPECT_EQ(asLogo != nullptr, catalogued);
        // The two forms exclude each other: with an identifier the design is a LogoGalleryItem
        // without objects, without one it is a plain item that carries them.
        EXPECT_EQ(design->GetObjects().empty(), catalogued);
        if (asLogo)
            EXPECT_EQ(asLogo->GetGUID(), guid);
    }
}

} // namespace

