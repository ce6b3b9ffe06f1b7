#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>

#include <string>
#include <vector>

#include "commands/CmdTransaction.h"
#include "commands/shapes/ImageAutoFlowCmd.h"
#include "document/DornelDoc.h"
#include "import/DNFilterManager.h"
#include "model/Layer.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "model/pictures/PictureObject.h"
#include "model/resources/ImageFileAlbum.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/DocResource.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

// Three small pictures "a.png" to "c.png" in a folder of the test's own,
// read through the program's filter manager.
class ImageAutoFlowCmdTest : public ::testing::Test
{
protected:
    ImageAutoFlowCmdTest()
    {
        ModelServices::SetFilterManager(&m_filters);
        for (const char* name : {"a", "b", "c"}) {
            QImage image(8, 6, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            const QString path = m_dir.File(QString::fromLatin1(name) + QStringLiteral(".png"));
            image.save(path);
            m_album.AddImage(CString(path), true);
        }
    }
    ~ImageAutoFlowCmdTest() override { ModelServices::SetFilterManager(nullptr); }

    DornelDoc& Doc() { return m_fixture.GetDocument(); }

    // An empty picture frame on page 1, labelled.
    PictureObject* AddFrame(const char16_t* label)
    {
        auto* frame = new PictureObject;
        frame->SetLabel(label);
        frame->SetSize(CSize(72000, 72000));
        Doc().GetSpread(0)->GetNextLayer()->AddObject(frame, true);
        return frame;
    }

    // The file name of each picture of page 1's first layer, "-" for an
    // empty frame, in layer order.
    std::vector<std::string> Pictures()
    {
        std::vector<std::string> names;
        for (Tree* node = Doc().GetSpread(0)->GetNextLayer()->GetFirstChild(); node; node = node->GetNextSibling())
            if (auto* picture = dynamic_cast<PictureObject*>(node)) {
                const VorelGDI::DocResource* resource = picture->GetResource();
                names.push_back(resource ? QFileInfo(resource->GetFileName().ToQString()).fileName().toStdString()
                                         : std::string("-"));
            }
        return names;
    }

    // The document without its resource store: a picture imported for the
    // step stays in the store after Undo, as every import does.
    std::string Dump()
    {
        const std::string dump = DocumentDump::DumpDocument(Doc());
        return dump.substr(0, dump.rfind("\nresources "));
    }

    ImageAutoFlowCmd* Run()
    {
        auto* command = new ImageAutoFlowCmd(&Doc(), m_album);
        m_command = Kernel::CPtr<ImageAutoFlowCmd>(command);
        CmdTransaction transaction(&Doc(), command->GetDescription(0));
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
        return command;
    }

    TempDir m_dir;
    DNFilterManager m_filters;
    DocumentFixture m_fixture;
    ImageFileAlbum m_album{CString(u"Holiday")};
    Kernel::CPtr<ImageAutoFlowCmd> m_command;
};

} // namespace

// Five frames and three images leave two frames empty (-2), the frames
// filled in document order; one Undo gives the empty frames back.
TEST_F(ImageAutoFlowCmdTest, FiveFramesAndThreeImagesLeaveTwoFramesEmpty)
{
    for (const char16_t* label : {u"F1", u"F2", u"F3", u"F4", u"F5"})
        AddFrame(label);
    const std::string before = Dump();

    ImageAutoFlowCmd* command = Run();
    EXPECT_EQ(command->GetFilled(), 3);
    EXPECT_EQ(command->GetLeftOver(), -2);
    EXPECT_EQ(Pictures(), (std::vector<std::string>{"a.png", "b.png", "c.png", "-", "-"}));
    EXPECT_EQ(Doc().GetCmdStack()->UndoSize(), 1) << "one step";
    const std::string after = Dump();
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
    EXPECT_EQ(Pictures(), (std::vector<std::string>{"-", "-", "-", "-", "-"}));
    ASSERT_TRUE(Doc().GetCmdStack()->Redo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, Dump());
}

// An image the document shows already is passed by; more images than
// frames leave the rest unused.
TEST_F(ImageAutoFlowCmdTest, AnImageInUseIsSkipped)
{
    Kernel::CPtr<VorelGDI::DocResource> used =
        m_filters.ImportResource(m_album.GetImageFileName(0), Doc().GetResourceManager(), true);
    ASSERT_TRUE(used);
    PictureObject* shown = AddFrame(u"Shown");
    DrawObject* picture = shown->ReplaceResource(used.get());
    ASSERT_NE(picture, nullptr);
    shown->InsertAfter(picture);
    shown->Unlink();
    delete shown;
    AddFrame(u"F1");

    ImageAutoFlowCmd* command = Run();
    EXPECT_EQ(command->GetFilled(), 1);
    EXPECT_EQ(command->GetLeftOver(), 1);
    EXPECT_EQ(Pictures(), (std::vector<std::string>{"a.png", "b.png"}));
}
