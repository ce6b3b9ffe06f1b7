#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>

#include "app/IPlacementTool.h"
#include "app/Tool.h"
#include "app/cmdtargets/CmdTargetSite.h"
#include "document/clipboard/ClipboardManager.h"
#include "document/clipboard/NativeClipboardObjects.h"
#include "document/templates/WizardCategoryHelper.h"
#include "model/logo/LogoObject.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCompressionArchive.h"
#include "platform/gdi/CFillSolid.h"
#include "platform/mfc/CFile.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FileDialogService.h"
#include "settings/SchemeColour.h"
#include "support/TempDir.h"
#include "wizard/CLogoParamTextElementDlg.h"
#include "wizard/CLogoParamsChildDlg.h"
#include "wizard/CLogoParamsDlg.h"
#include "wizard/InsertLogoDlg.h"

namespace {

using namespace CmdTargetSite;

constexpr UINT kInsertLogo = 34657;
constexpr UINT kConvertToLogo = 34114;
constexpr UINT kExportLogo = 34340;

// The build's installation registry, which registers the logo templates.
class LogoCommandsTest : public CmdTargetTest
{
protected:
    LogoCommandsTest()
    {
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            VCAppRegistry::DefaultInstallFile());
    }
    ~LogoCommandsTest() override
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(),
                                            VCAppRegistry::DefaultInstallFile());
    }

    TempDir m_dir;
};

QString LogoTemplatePath()
{
    WizardCategoryHelper catalogue(CString(u"LogoWizard"), false);
    catalogue.Populate();
    for (const auto& entry : catalogue.GetRootEntries())
        for (const CString& path : entry->m_files)
            return path.ToQString();
    return QString();
}

LogoObject* PlacedLogo(Commands& c)
{
    auto* placement = dynamic_cast<IPlacementTool*>(c.View().GetCurrentTool());
    return placement ? dynamic_cast<LogoObject*>(placement->GetPlacementObject()) : nullptr;
}

// The logo's artwork: its quick shape.
const QuickShape* Art(LogoObject& logo)
{
    for (Tree* child = logo.GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* shape = dynamic_cast<QuickShape*>(child))
            return shape;
    return nullptr;
}

// The chooser answered with the template's first logo, the colour set box
// as asked.
void ChooseFirstLogo(ScriptedDialogs& dialogs, bool applyColourSet)
{
    dialogs.AnswerOK([applyColourSet](QWidget& window) {
        auto& chooser = dynamic_cast<InsertLogoDlg&>(window);
        chooser.LoadTemplate(CString(LogoTemplatePath()));
        chooser.GetPagesGrid()->setCurrentRow(0);
        if (!applyColourSet)
            chooser.GetApplyScheme()->click();
        chooser.findChild<QPushButton*>(QString::number(IDOK))->click();
    });
}

} // namespace

// Insert Logo: the chosen logo asks for its name, which the user types; the
// logo waits in the placing tool. With the colour set box cleared the logo
// keeps its references to the site's scheme; with a set chosen they are
// replaced.
TEST_F(LogoCommandsTest, InsertLogoAsksForTheTextsAndHandsTheLogoToItsTool)
{
    ASSERT_FALSE(LogoTemplatePath().isEmpty());
    for (const bool applyColourSet : {false, true}) {
        SCOPED_TRACE(applyColourSet);
        Commands c;
        EXPECT_TRUE(c.Update(kInsertLogo).enabled);
        const bool couldUndo = c.Stack().CanUndo();
        ScriptedDialogs dialogs;
        ChooseFirstLogo(dialogs, applyColourSet);
        dialogs.AnswerOK([](QWidget& window) {
            auto& parameters = dynamic_cast<CLogoParamsDlg&>(window);
            for (CLogoParamElementDlg* element : parameters.GetElementList()->GetElements())
                if (auto* text = dynamic_cast<CLogoParamTextElementDlg*>(element)) {
                    text->GetEdit()->setText(QStringLiteral("Acme"));
                    text->OnTextChanged();
                }
        });
        ASSERT_TRUE(c.Run(kInsertLogo));
        EXPECT_EQ(dialogs.GetShown(),
                  (std::vector<QString>{QStringLiteral("InsertLogoDlg"), QStringLiteral("CLogoParamsDlg")}));
        ASSERT_STREQ(c.View().GetCurrentTool()->GetRuntimeClass()->m_lpszClassName, "LogoPlacementTool");
        LogoObject* logo = PlacedLogo(c);
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->GetDocument(), nullptr) << "not placed yet";
        bool named = false;
        for (Tree* child = logo->GetFirstChild(); child; child = child->GetNextSibling())
            if (auto* object = dynamic_cast<DrawObject*>(child))
                named = named || object->GetText().ToQString().startsWith(QStringLiteral("Acme"));
        EXPECT_TRUE(named);
        const VCRect box = logo->GetBBox(true);
        EXPECT_EQ(logo->GetNaturalSize(), CSize(box.Width(), box.Height()));
        const QuickShape* art = Art(*logo);
        ASSERT_NE(art, nullptr);
        const auto* fill = dynamic_cast<const VorelGDI::CFillSolid*>(art->GetBrushFill());
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(dynamic_cast<const SchemeColour*>(&fill->GetColour()) != nullptr, !applyColourSet);
        EXPECT_EQ(c.Stack().CanUndo(), couldUndo) << "nothing is in the site until it is placed";
    }
}

TEST_F(LogoCommandsTest, CancelledParametersInsertNothing)
{
    Commands c;
    ScriptedDialogs dialogs;
    ChooseFirstLogo(dialogs, true);
    dialogs.AnswerCancel();
    ASSERT_TRUE(c.Run(kInsertLogo));
    EXPECT_EQ(PlacedLogo(c), nullptr);
    EXPECT_EQ(dialogs.GetRemaining(), 0);
}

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
    archive.CloseArchive();
    CFile file;
    ASSERT_TRUE(file.Open(CString(path), CFile::modeRead));
    NativeClipboardObjects objects(&c.Doc(), 0);
    ASSERT_TRUE(ClipboardManager::ReadNativeData(&c.Doc(), objects, file));
    ASSERT_EQ(objects.GetSize(), 1);
    EXPECT_NE(dynamic_cast<LogoObject*>(objects.GetObject(0)), nullptr);
    objects.DeleteObjects();

    // A file that cannot be written says so with its path; nothing is lost.
    const QString blocked = m_dir.File(QStringLiteral("no-folder/mark.logo"));
    {
        ScriptedFileDialogs files;
        files.AnswerPath(CString(blocked));
        ASSERT_TRUE(c.Run(kExportLogo));
    }
    ASSERT_FALSE(m_boxes.GetShownIds().empty());
    EXPECT_EQ(m_boxes.GetShownIds().back(), 1438u);
    EXPECT_FALSE(QFile::exists(blocked));

    ASSERT_TRUE(c.Stack().Undo());
    EXPECT_NE(dynamic_cast<LogoObject*>(c.Find(u"A")->GetParent()), logo);
}
