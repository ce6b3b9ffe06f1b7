#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <optional>

#include "app/IPlacementTool.h"
#include "app/view/DornelView.h"
#include "dialogs/PictureImportDlg.h"
#include "document/DornelDoc.h"
#include "import/DNFilterManager.h"
#include "model/ModelServices.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/MetaFileObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/BitmapResource.h"
#include "platform/kernel/CVariant.h"
#include "platform/ui/FileDialogService.h"
#include "platform/ui/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "support/MetafileWriter.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"
#include "tools/text/TextEditTool.h"
#include "web/objects/AnimatedGIFObject.h"

namespace {

constexpr UINT kFromFile = 35149;
constexpr UINT kAnimatedGif = 34615;

const char16_t* const kKeys[] = {u"Picture Import Embed", u"Picture Import Raster",
                                 u"Picture Import Suggest Embed Size", u"Picture Import Location"};

// Insert > Picture > From File and Animated GIF in a page view of the small
// site, with the program's picture filters and the file dialog and
// messages scripted.
class PictureImportCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ModelServices::SetFilterManager(&filters);
        for (const char16_t* key : kKeys) {
            CVariant value;
            kept.emplace_back(CString(key), GetAppAttributes()->Get(CString(key), value) ? std::optional(value)
                                                                                         : std::nullopt);
        }
        // Embed or link as the setting says, whatever the file's size.
        GetAppAttributes()->Set(CString(u"Picture Import Suggest Embed Size"), -1);
        GetAppAttributes()->Set(CString(u"Picture Import Embed"), true);
        GetAppAttributes()->Set(CString(u"Picture Import Raster"), false);
        harness.View().SetSnapping(false);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.View().ClearSelection(false);
        harness.Document().GetCmdStack()->Clear();
        harness.Settle();
    }
    void TearDown() override
    {
        for (const auto& [key, value] : kept) {
            GetAppAttributes()->RemoveKey(key);
            if (value)
                GetAppAttributes()->Set(key, *value);
        }
        ModelServices::SetFilterManager(nullptr);
    }

    void Run(UINT id) { harness.View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }

    DrawObject* Placing()
    {
        auto* tool = dynamic_cast<IPlacementTool*>(harness.CurrentTool());
        return tool ? tool->GetPlacementObject() : nullptr;
    }

    CString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.File(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return CString(path);
    }

    CString Png(const QString& name)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = dir.File(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return CString(path);
    }

    static CString Gif()
    {
        return CString(QString::fromLocal8Bit(qgetenv("TESSARY_TEST_DATA")) +
                       QStringLiteral("/../../resources/pictures/15202.gif"));
    }

    DNFilterManager filters;
    ViewHarness harness;
    ScriptedFileDialogs files;
    ScriptedMessageBoxes boxes;
    TempDir dir;
    std::vector<std::pair<CString, std::optional<CVariant>>> kept;
};

TEST_F(PictureImportCommandTest, APictureGoesToThePlacingToolAndAClickPutsItDownAsOneStep)
{
    const std::string before = DocumentDump::DumpDocument(harness.Document());
    files.AnswerPath(Png(QStringLiteral("green.png")));
    Run(kFromFile);
    ASSERT_EQ(files.GetAsked().size(), 1u);
    const VCFileDialog& asked = files.GetAsked()[0];
    EXPECT_EQ(asked.GetTitle(), LoadResString(3417));
    EXPECT_TRUE(asked.HasFlag(OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST)) << "several pictures at once";
    auto* picture = dynamic_cast<BitmapObject*>(Placing());
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->GetBitmapResource(), nullptr);
    EXPECT_TRUE(picture->GetBitmapResource()->IsEmbedded());
    EXPECT_EQ(harness.Document().GetCmdStack()->UndoSize(), 0) << "nothing recorded before the click";

    harness.Click(harness.PaperCentreOf(u"A") + CPoint(0, 150000));
    harness.Settle();
    ASSERT_EQ(harness.Document().GetCmdStack()->UndoSize(), 1);
    EXPECT_EQ(picture->GetSpread(), harness.View().GetCurrentSpread());
    ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(harness.Document()));
}

// Linking follows the dialog's choice; in text only one picture is asked
// for at a time.
TEST_F(PictureImportCommandTest, TheDialogsChoicesDecideLinkingAndHowManyFiles)
{
    struct Case
    {
        const char* what;
        bool embed;
        bool textTool;
    };
    for (const Case& c : {Case{"linked", false, false}, Case{"embedded, from the text tool", true, true}}) {
        SCOPED_TRACE(c.what);
        GetAppAttributes()->Set(CString(u"Picture Import Embed"), c.embed);
        harness.UseTool(c.textTool ? RUNTIME_CLASS(TextEditTool) : RUNTIME_CLASS(SelectTool));
        const std::size_t asked = files.GetAsked().size();
        files.AnswerPath(Png(QStringLiteral("p.png")));
        Run(kFromFile);
        ASSERT_EQ(files.GetAsked().size(), asked + 1);
        EXPECT_EQ(files.GetAsked().back().HasFlag(OFN_ALLOWMULTISELECT), !c.textTool);
        auto* picture = dynamic_cast<BitmapObject*>(Placing());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetBitmapResource()->IsEmbedded(), c.embed);
    }
}

TEST_F(PictureImportCommandTest, AFileNoFilterReadsSaysSoAndPlacesNothing)
{
    files.AnswerPath(Write(QStringLiteral("broken.png"), QByteArray("not a picture at all")));
    Run(kFromFile);
    ASSERT_EQ(boxes.GetShownIds(), std::vector<UINT>{2381});
    EXPECT_TRUE(boxes.GetShown()[0].text.ToQString().contains(QStringLiteral("broken.png")));
    EXPECT_FALSE(boxes.GetShown()[0].text.ToQString().contains(QStringLiteral("%s")));
    EXPECT_EQ(Placing(), nullptr);
    EXPECT_EQ(harness.Document().GetCmdStack()->UndoSize(), 0);
}

TEST_F(PictureImportCommandTest, PlaceAsRasterMakesAMetafileABitmapForThatImportOnly)
{
    const CString chart = Write(QStringLiteral("chart.wmf"), MetafileWriter::SampleWmf());
    EXPECT_TRUE(filters.CanConvertToRaster(CString(u"WMF")));
    EXPECT_FALSE(filters.CanConvertToRaster(CString(u"png")));
    for (const bool raster : {false, true}) {
        SCOPED_TRACE(raster ? "as raster" : "as drawn");
        GetAppAttributes()->Set(CString(u"Picture Import Raster"), raster);
        files.AnswerPath(chart);
        Run(kFromFile);
        DrawObject* placing = Placing();
        ASSERT_NE(placing, nullptr);
        EXPECT_EQ(dynamic_cast<BitmapObject*>(placing) != nullptr, raster);
        EXPECT_EQ(dynamic_cast<MetaFileObject*>(placing) != nullptr, !raster);
        EXPECT_FALSE(filters.GetPlaceAsRaster()) << "the switch is given back";
    }
}

// The raster choice can be changed only for pictures drawn from shapes,
// for the typed names or, with none typed, the filter.
TEST_F(PictureImportCommandTest, TheRasterChoiceIsOpenOnlyForPicturesDrawnFromShapes)
{
    PictureImportDlg dialog(true, CString(), CString(), OFN_FILEMUSTEXIST, false, 0, CString());
    dialog.AddFilter(CString(u"Metafiles"), CString(u"*.wmf;*.emf"));
    dialog.AddFilter(CString(u"Pictures"), CString(u"*.png;*.jpg"));
    struct Case
    {
        const char16_t* typed;
        int filter;
        bool open;
    };
    const Case cases[] = {
        {u"chart.wmf", 1, true},           {u"photo.PNG", 0, false},   {u"\"a.png\" \"b.emf\"", 1, true},
        {u"\"a.png\" \"b.jpg\"", 0, false}, {u"", 0, true},             {u"", 1, false},
        {u"", 7, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialog.CanBeRaster(CString(c.typed), c.filter), c.open)
            << CString(c.typed).ToQString().toStdString() << " filter " << c.filter;
}

TEST_F(PictureImportCommandTest, AnAnimatedGifIsPlacedAsOneAndAnythingElseIsRefused)
{
    files.AnswerPath(Png(QStringLiteral("still.png")));
    Run(kAnimatedGif);
    ASSERT_EQ(boxes.GetShownIds(), std::vector<UINT>{3523});
    EXPECT_TRUE(boxes.GetShown()[0].text.ToQString().contains(QStringLiteral("still.png")));
    EXPECT_EQ(Placing(), nullptr);

    files.AnswerPath(Gif());
    Run(kAnimatedGif);
    ASSERT_EQ(files.GetAsked().size(), 2u);
    EXPECT_EQ(files.GetAsked()[1].GetTitle(), LoadResString(3415));
    auto* gif = dynamic_cast<AnimatedGIFObject*>(Placing());
    ASSERT_NE(gif, nullptr);
    EXPECT_NE(gif->GetResource(), nullptr);
    EXPECT_EQ(boxes.GetShown().size(), 1u);
}

} // namespace
