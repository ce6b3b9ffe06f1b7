#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <cstdlib>

#include <vector>

#include "StartedStudio.h"
#include "../../platform/common/SwfFixture.h"
#include "app/quickbuilder/InsertSmartObjectCommand.h"
#include "app/tile/TileEngine.h"
#include "app/quickbuilder/ZodavOvederaBar.h"
#include "app/quickbuilder/ZodavOvederaGrid.h"
#include "app/quickbuilder/ZodavOvederaGridCell.h"
#include "import/DNFilterManager.h"
#include "model/DrawObject.h"
#include "model/ModelServices.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "support/TempDir.h"
#include "ui/panels/DNDockPane.h"
#include "web/objects/VideoObject.h"
#include "web/objects/ui/ShockwaveDlg.h"

namespace {

using Bar = ZodavOvederaBar;


// The started program's new site, its Quick Builder tab in front and wide
// enough for its tiles, the page in view at one unit to one unit.
class QuickBuilderBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_studio.IsStarted());
        // The picture filters the program's main installs.
        ModelServices::SetFilterManager(&m_filters);
        m_studio.Frame().resize(1280, 1024);
        m_document = m_studio.Document();
        ASSERT_NE(m_document, nullptr);
        m_layer = m_studio.View()->GetCurrentSpread()->GetNextLayer();
        ASSERT_NE(m_layer, nullptr);
        // Hidden at first start; its Studio Tabs item shows it.
        DNDockPane* pane = m_studio.TabManager().FindPaneByCommand(Bar::kCommandId);
        ASSERT_NE(pane, nullptr);
        ASSERT_FALSE(pane->IsPaneVisible());
        m_studio.Run(Bar::kCommandId);
        ASSERT_TRUE(pane->IsPaneVisible());
        m_bar = m_studio.ShowPanel<Bar>(Bar::kCommandId);
        ASSERT_NE(m_bar, nullptr);
        m_bar->resize(640, 140);
        QCoreApplication::processEvents();
        ASSERT_TRUE(m_bar->isVisible());
        m_studio.View()->ZoomToRect(CRect(0, 0, 400000, 300000), true);
        m_document->GetCmdStack()->Clear();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        m_env.m_boxes.Answer(IDNO);
        ModelServices::SetFilterManager(nullptr);
    }

    VorelUiGdi::CGridCtrl& Grid() const { return *m_bar->GetGrid(); }
    std::vector<DrawObject*> Objects() const
    {
        std::vector<DrawObject*> objects;
        for (Tree* child = m_layer->GetFirstChild(); child; child = child->GetNextSibling())
            if (auto* object = dynamic_cast<DrawObject*>(child))
                objects.push_back(object);
        return objects;
    }
    int Steps() const { return m_document->GetCmdStack()->UndoSize(); }
    // The tile dragged from the bar onto the page point, in page units.
    void DropTile(Bar::Tile tile, const CPoint& paper)
    {
        DornelView* view = m_studio.View();
        const CPoint client = view->PaperToClient(paper);
        DragCellOntoPage(Grid(), tile, *view->viewport(), QPoint(client.x, client.y));
    }
    // The page point of a place on the current page, by its share of the
    // page's width and height.
    CPoint OnPage(double across, double down) const
    {
        Spread* spread = m_studio.View()->GetCurrentSpread();
        const CRect page = spread->GetPageRect(0);
        POINT point{page.left + LONG(page.Width() * across), page.top + LONG(page.Height() * down)};
        m_studio.View()->GetTileEngine()->GetSpreadTransform(spread).ApplyTo(point);
        return CPoint(point.x, point.y);
    }
    // The spread's own coordinates of a page point.
    CPoint OnSpread(const CPoint& paper) const
    {
        return ZodavOvederaCommand::ToCurrentSpread(*m_studio.View(), paper);
    }

    DNFilterManager m_filters;
    AppTestEnvironment m_env;
    StartedStudio m_studio{m_env};
    DornelDoc* m_document = nullptr;
    Layer* m_layer = nullptr;
    Bar* m_bar = nullptr;
};

// The tab is the program's "Quick Builder"; its seven tiles show their own
// captions and tooltips in grid order, and the grid takes as many columns
// as 75-pixel steps fit in its width, one column when none does.
TEST_F(QuickBuilderBar, ShowsItsTilesWithTheirTextsInColumnsByWidth)
{
    DNDockPane* pane = m_studio.TabManager().FindPaneByCommand(Bar::kCommandId);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->GetTitle(), QStringLiteral("Quick Builder"));
    const std::vector<std::pair<QString, QString>> tiles = {
        {QStringLiteral("Text Frame"), QStringLiteral("Drag and drop to add a Text Frame.")},
        {QStringLiteral("Image"), QStringLiteral("Drag and drop to add an Image.")},
        {QStringLiteral("Flash"), QStringLiteral("Drag and drop to add a Flash Animation.")},
        {QStringLiteral("Navigation Bar"), QStringLiteral("Drag and drop to add a Navigation Bar.")},
        {QStringLiteral("Page"), QStringLiteral("Drag and drop to add a Page.")},
        {QStringLiteral("Photo Gallery"), QStringLiteral("Drag and drop to add a Photo Gallery.")},
        {QStringLiteral("Smart Object"), QStringLiteral("Drag and drop to add a Smart Object.")},
    };
    ASSERT_EQ(Grid().GetItemCount(), int(tiles.size()));
    for (int i = 0; i < Grid().GetItemCount(); ++i) {
        auto* cell = dynamic_cast<ZodavOvederaGridCell*>(Grid().CellFromIndex(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->GetCaption(), tiles[std::size_t(i)].first);
        EXPECT_EQ(cell->GetToolTip(), tiles[std::size_t(i)].second);
        EXPECT_EQ(cell->GetCommand(), m_bar->GetTileCommand(Bar::Tile(i)));
    }
    EXPECT_EQ(Grid().GetCellHeight(), 90);
    // The prompt above the tiles shows whole.
    const auto* prompt = m_bar->findChild<QLabel*>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text(), QStringLiteral("Drag items from here onto your page..."));
    EXPECT_GE(prompt->width(), prompt->sizeHint().width());
}

// The grid's columns are as many 75-pixel steps as its width holds, its
// rows as many as the cells then fill; a width without one step gives
// eight rows of one column.
TEST(QuickBuilderGrid, TakesAColumnForEachStepOfItsWidth)
{
    const QStringList captions = {QStringLiteral("Text Frame"), QStringLiteral("Navigation Bar")};
    ZodavOvederaGrid grid(captions);
    const QFontMetrics metrics(QApplication::font());
    EXPECT_EQ(grid.GetCellWidth(), metrics.horizontalAdvance(QStringLiteral("Navigation Bar")) + 8);
    struct Case
    {
        int cells, width, rows, cols;
    };
    for (const Case& c : {Case{7, 74, 8, 1}, Case{7, 160, 4, 2}, Case{6, 160, 3, 2}, Case{7, 525, 1, 7},
                          Case{7, 300, 2, 4}, Case{6, 75, 6, 1}}) {
        grid.RemoveAll();
        for (int i = 0; i < c.cells; ++i)
            grid.AddItem(new ZodavOvederaGridCell(&grid, nullptr, nullptr, QString(), QString()));
        grid.LayOut(c.width);
        EXPECT_EQ(grid.GetRows(), c.rows) << c.cells << " cells in " << c.width;
        EXPECT_EQ(grid.GetCols(), c.cols) << c.cells << " cells in " << c.width;
    }
}

// With smart objects switched off in the installation the bar has six
// tiles (three rows of two at 160 pixels), and the smart-object command
// does nothing when called anyway.
TEST(QuickBuilderBarSettings, SmartObjectsSwitchedOffLeaveSixTilesAndACommandThatDoesNothing)
{
    AppTestEnvironment env;
    QFile install(env.m_dir.File(QStringLiteral("install.txt")));
    VCRegistry registry(0);
    registry.Set(CString(u"Misc"), CString(u"SmartObjectType"), 0);
    ASSERT_TRUE(install.open(QIODevice::WriteOnly));
    install.write(registry.WriteText());
    install.close();
    VCAppRegistry::Instance()->SetFiles(env.m_dir.File(QStringLiteral("user.txt")), install.fileName());
    Bar bar;
    bar.InitDialog();
    ASSERT_EQ(bar.GetGrid()->GetItemCount(), 6);
    ScriptedDialogs dialogs;
    InsertSmartObjectCommand().Execute(CPoint(1000, 1000));
    EXPECT_TRUE(dialogs.GetShown().empty());
}

// A text frame dropped at a point has its top-left corner there and stands
// in front of every other object of its layer; a drop off the page view
// makes nothing.
TEST_F(QuickBuilderBar, ATextFrameDroppedOnThePageHasItsCornerThereInFrontOfTheRest)
{
    auto* box = new QuickShape;
    box->SetShapeType(0);
    box->FitToRect(CRect(OnSpread(OnPage(0.1, 0.1)), CSize(72000, 72000)), false);
    m_layer->AddObject(box, false);
    const std::size_t before = Objects().size();
    // Off the view: on the bar itself.
    const QPoint start = Grid().GetItemRect(Bar::TextFrame).center();
    QTest::mousePress(Grid().viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(Grid().viewport(), start + QPoint(8, 0));
    QTest::mouseMove(Grid().viewport(), start + QPoint(40, 0));
    QTest::mouseRelease(Grid().viewport(), Qt::LeftButton, {}, start + QPoint(40, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(Objects().size(), before);
    EXPECT_EQ(Steps(), 0);

    const CPoint drop = OnPage(0.4, 0.3);
    DropTile(Bar::TextFrame, drop);
    const std::vector<DrawObject*> objects = Objects();
    ASSERT_EQ(objects.size(), before + 1);
    auto* frame = dynamic_cast<Frame*>(objects.back());
    ASSERT_NE(frame, nullptr) << "the new frame stands in front of the box";
    EXPECT_EQ(objects.front(), box);
    // Where the pointer was, to the view pixel it stood on.
    const CPoint corner = frame->GetWorldBBox().TopLeft();
    const CPoint expected = OnSpread(m_studio.View()->ClientToPaper(m_studio.View()->PaperToClient(drop)));
    EXPECT_EQ(corner, expected);
    EXPECT_EQ(frame->GetWorldBBox().Size(), frame->GetDefaultSize());
    EXPECT_TRUE(frame->IsHtmlFrame());
    Selection* selection = m_studio.View()->GetSelection();
    ASSERT_EQ(selection->GetCount(), 1);
    EXPECT_EQ(selection->GetAt(0), frame);
    // The insertion and the bringing to the front.
    EXPECT_EQ(Steps(), 2);
    ASSERT_TRUE(m_document->GetCmdStack()->Undo());
    ASSERT_TRUE(m_document->GetCmdStack()->Undo());
    EXPECT_EQ(Objects().size(), before);
}

// A Flash movie of 300 by 250 pixels dropped on the page is 225000 by
// 187500 units from the drop point; a file that is no movie is refused
// with its message and a cancelled dialog makes nothing, neither leaving a
// step.
TEST_F(QuickBuilderBar, AFlashMovieIsAsLargeAsItsStageAndOneThatDoesNotReadIsRefused)
{
    TempDir folder;
    const auto write = [&folder](const char* name, const QByteArray& bytes) {
        QFile file(folder.File(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return folder.File(QString::fromLatin1(name));
    };
    const QString movie = write("stage.swf", MakeSwfHeader(300, 250, false));
    const QString bad = write("bad.swf", "FWS not a movie");
    const auto choose = [](const QString& path) {
        return [path](QWidget& window) { static_cast<ShockwaveDlg&>(window).GetFileCombo()->setEditText(path); };
    };
    const std::size_t before = Objects().size();
    const CPoint drop = OnPage(0.2, 0.2);
    {
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        dialogs.AnswerCancel();
        dialogs.AnswerOK(choose(bad));
        DropTile(Bar::Flash, drop);
        DropTile(Bar::Flash, drop);
        EXPECT_EQ(dialogs.GetShown(), (std::vector<QString>{QStringLiteral("ShockwaveDlg"), QStringLiteral("ShockwaveDlg")}));
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{5558});
    }
    EXPECT_EQ(Objects().size(), before);
    EXPECT_EQ(Steps(), 0);
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK(choose(movie));
        DropTile(Bar::Flash, drop);
    }
    ASSERT_EQ(Objects().size(), before + 1);
    auto* flash = dynamic_cast<VideoObject*>(Objects().back());
    ASSERT_NE(flash, nullptr);
    const CPoint expected = OnSpread(m_studio.View()->ClientToPaper(m_studio.View()->PaperToClient(drop)));
    EXPECT_EQ(flash->GetWorldBBox(), CRect(expected, CSize(225000, 187500)));
    EXPECT_EQ(Steps(), 1);
}

// The image tile imports the chosen pictures at the drop; a file that no
// filter reads is named in its message.
TEST_F(QuickBuilderBar, TheImageTilePlacesTheChosenPictureAndNamesAFileItCannotRead)
{
    TempDir folder;
    const QString picture = folder.File(QStringLiteral("tile.png"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(picture));
    const QString text = folder.File(QStringLiteral("notes.png"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    const std::size_t before = Objects().size();
    const CPoint drop = OnPage(0.3, 0.2);
    {
        ScriptedFileDialogs files;
        ScriptedMessageBoxes boxes;
        files.AnswerPath(CString(text));
        DropTile(Bar::Image, drop);
        ASSERT_EQ(boxes.GetShownIds(), std::vector<UINT>{2381});
        EXPECT_NE(boxes.GetShown().back().text.ToQString().indexOf(QStringLiteral("notes.png")), -1);
    }
    EXPECT_EQ(Objects().size(), before);
    {
        ScriptedFileDialogs files;
        files.AnswerCancel();
        DropTile(Bar::Image, drop);
    }
    EXPECT_EQ(Steps(), 0);
    {
        ScriptedFileDialogs files;
        ScriptedMessageBoxes boxes;
        files.AnswerPath(CString(picture));
        DropTile(Bar::Image, drop);
        EXPECT_TRUE(boxes.GetShown().empty());
    }
    ASSERT_EQ(Objects().size(), before + 1);
    // Centred on the drop, to the view pixel it stood on.
    const CPoint centre = OnSpread(m_studio.View()->ClientToPaper(m_studio.View()->PaperToClient(drop)));
    const CRect box = Objects().back()->GetWorldBBox();
    EXPECT_LE(std::abs(box.CenterPoint().x - centre.x), 750);
    EXPECT_LE(std::abs(box.CenterPoint().y - centre.y), 750);
    EXPECT_EQ(Steps(), 1);
}

// The tiles whose dialogs the user cancels leave the site as it was.
TEST_F(QuickBuilderBar, TilesWhoseDialogIsCancelledMakeNothing)
{
    const std::size_t objects = Objects().size();
    const int spreads = m_document->GetSpreadCount();
    for (Bar::Tile tile : {Bar::NavigationBar, Bar::Page, Bar::PhotoGallery}) {
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel();
        DropTile(tile, CPoint(60000, 45000));
        EXPECT_EQ(dialogs.GetShown().size(), 1u) << int(tile);
        EXPECT_EQ(Objects().size(), objects) << int(tile);
        EXPECT_EQ(m_document->GetSpreadCount(), spreads) << int(tile);
        EXPECT_EQ(Steps(), 0) << int(tile);
    }
}

} // namespace
