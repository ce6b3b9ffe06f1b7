/*
 * Converts two selected objects to a logo, exports it and reads the package back, with scripted
 * answers in place of the file dialog. The steps build on each other: the export needs the logo
 * that the conversion made, and the failing export has to come before the Undo that takes the logo
 * away. The package is read in two ways, as an archive with a preview and as native clipboard
 * data.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <memory>

#include "app/cmdtargets/CmdTargetSite.h"
#include "document/clipboard/ClipboardManager.h"
#include "document/clipboard/NativeClipboardObjects.h"
#include "model/logo/LogoObject.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/mfc/CFile.h"
#include "platform/ui/services/FileDialogService.h"
#include "support/TempDir.h"

namespace {

using namespace CmdTargetSite;

constexpr UINT kConvertToLogo = 34114;
constexpr UINT kExportLogo = 34340;

class LogoCommandsTest : public CmdTargetTest
{
protected:
    TempDir m_dir;
};

} // namespace

// Convert to Logo on the view's selection is one step; Undo gives the
// objects back. Export Logo then writes the logo's package with a preview,
// which reads back as a logo.
TEST_F(LogoCommandsTest, ConvertThenExportTheLogo)
{
    Commands c;
    c.Select({u"A", u"B"});
    ASSERT_TRUE(c.Update(kConvertToLogo).enabled);
    ASSERT_TRUE(c.Run(kConvertToLogo));
    EXPECT_EQ(c.Stack().GetUndoDescription(0, 100), CString(u"Convert To Logo"));
    // The logo becomes the parent of the converted objects, so it is reached through A.
    auto* logo = dynamic_cast<LogoObject*>(c.Find(u"A")->GetParent());
    ASSERT_NE(logo, nullptr);

    c.SelectObjects({logo});
    const QString path = m_dir.File(QStringLiteral("mark.logo"));
    {
        ScriptedFileDialogs files;
        files.AnswerPath(CString(path));
        ASSERT_TRUE(c.Run(kExportLogo));
        ASSERT_EQ(files.GetAsked().size(), 1u);
        EXPECT_EQ(files.GetAsked()[0].GetDefaultExtension(), CString(u"logo"));
    }
    VCCompressionArchive archive;
    ASSERT_EQ(archive.OpenArchive(CString(path)), 0);
    EXPECT_TRUE(archive.FileExists(CString(u"preview.jpg")));
    // Closed before the same path is opened again as a plain file.
    archive.CloseArchive();
    CFile file;
    ASSERT_TRUE(file.Open(CString(path), CFile::modeRead));
    NativeClipboardObjects objects(&c.Doc(), 0);
    ASSERT_TRUE(ClipboardManager::ReadNativeData(&c.Doc(), objects, file));
    ASSERT_EQ(objects.GetSize(), 1);
    EXPECT_NE(dynamic_cast<LogoObject*>(objects.GetObject(0)), nullptr);
    objects.DeleteObjects();

    // A file that cannot be written says so with its path; nothing is lost.
    const QString blocked = m_dir.File(QStringLiteral("folder.logo"));
    // A folder under the chosen name makes the export fail, since no file can be written over it.
    ASSERT_TRUE(QDir().mkpath(blocked));
    {
        ScriptedFileDialogs files;
        files.AnswerPath(CString(blocked));
        ASSERT_TRUE(c.Run(kExportLogo));
    }
    ASSERT_FALSE(m_boxes.GetShownIds().empty());
    EXPECT_EQ(m_boxes.GetShownIds().back(), 1438u);
    EXPECT_TRUE(QFileInfo(blocked).isDir());

    ASSERT_TRUE(c.Stack().Undo());
    // Only the pointer's value is compared; the logo is not used after the Undo.
    EXPECT_NE(dynamic_cast<LogoObject*>(c.Find(u"A")->GetParent()), logo);
}
