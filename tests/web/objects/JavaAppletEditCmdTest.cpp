// The site resource list's command for an applet's files: the class file
// with where it is published, or one companion file, exchanged as one step.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "NamedFileResource.h"
#include "web/objects/JavaAppletEditCmd.h"
#include "web/objects/JavaAppletObject.h"

namespace {

// Gives the bare file title, so the temporary folder's path does not matter. A resource that is
// not a file, or a null one, gives an empty string.
QString TitleOf(const Kernel::CPtr<VorelGDI::DocResource>& resource)
{
    const auto* file = dynamic_cast<const FileResource*>(resource.get());
    return file ? VCFileName::GetFileTitle(file->GetFileName()).ToQString() : QString();
}

// Keeps the list's order, so comparing two results also shows a file that was exchanged at the
// wrong place.
QStringList Companions(const JavaAppletObject& applet)
{
    QStringList titles;
    for (int i = 0; i < applet.GetJavaResources().GetSize(); ++i)
        titles << TitleOf(Kernel::CPtr<VorelGDI::DocResource>(applet.GetJavaResources()[i].get()));
    return titles;
}

// An applet of Clock.class with two companion files on the fixture's page.
struct AppletPage
{
    AppletPage()
    {
        applet = new JavaAppletObject;
        applet->SetClassResource(NamedFileResource(folder, "Clock.class"));
        applet->GetJavaResources().Add(NamedFileResource(folder, "face.png"));
        applet->GetJavaResources().Add(NamedFileResource(folder, "hands.png"));
        applet->FitToRect(CRect(0, 0, 75000, 75000), false);
        fixture.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(applet, true);
    }
    VCCmdStack& Stack() { return *fixture.GetDocument().GetCmdStack(); }

    // Declared before the fixture and so destroyed after it: the files' folder outlives the
    // document that refers to them.
    TempDir folder;
    DocumentFixture fixture;
    // A plain pointer to the object placed on the page, valid for the tests while the fixture
    // lives.
    JavaAppletObject* applet = nullptr;
};

} // namespace

TEST(JavaAppletEditCmd, TheClassFileAndWhereItIsPublishedAreExchangedAsOneStep)
{
    AppletPage page;
    WebOutputFile published;
    // The published name is set explicitly, so the test can tell whether it travels with the class
    // file through execute, undo and redo.
    published.SetExplicitName(CString(u"Watch.class"));
    const ResourceOutputPair watch(NamedFileResource(page.folder, "Watch.class"), &published);
    Selection selection(&page.fixture.GetDocument(), page.applet);
    // The temporary pointer is gone after this statement. Undo and redo below reach the command
    // through the document's command stack.
    Kernel::CPtr<JavaAppletEditCmd>(new JavaAppletEditCmd(watch))->Execute(&selection, true);
    EXPECT_EQ(TitleOf(page.applet->GetClassResourcePair().GetResource()), QStringLiteral("Watch.class"));
    EXPECT_EQ(page.applet->GetClassResourcePair().GetOutputFile().GetName(), CString(u"Watch.class"));
    EXPECT_EQ(page.Stack().GetUndoDescription(0, 100), CString(u"Edit Java Applet"));
    ASSERT_TRUE(page.Stack().Undo());
    EXPECT_EQ(TitleOf(page.applet->GetClassResourcePair().GetResource()), QStringLiteral("Clock.class"));
    // Clock.class was set without a published name, so undo has to clear the name as well as bring
    // the old file back. Restoring the file alone would publish it as Watch.class.
    EXPECT_TRUE(page.applet->GetClassResourcePair().GetOutputFile().GetName().IsEmpty());
    ASSERT_TRUE(page.Stack().Redo());
    EXPECT_EQ(TitleOf(page.applet->GetClassResourcePair().GetResource()), QStringLiteral("Watch.class"));
    // The form of the command that takes a pair must leave the companion files alone.
    EXPECT_EQ(Companions(*page.applet), QStringList({QStringLiteral("face.png"), QStringLiteral("hands.png")}));
}

TEST(JavaAppletEditCmd, OneCompanionFileInsideTheListIsExchanged)
{
    AppletPage page;
    const QStringList held = {QStringLiteral("face.png"), QStringLiteral("hands.png")};
    Kernel::CPtr<FileResource> dial = NamedFileResource(page.folder, "dial.png");
    // A document resource that is not a FileResource, used to show that the list refuses it even
    // at a valid index.
    Kernel::CPtr<VorelGDI::DocResource> picture(new VorelGDI::BitmapResource);
    struct Row
    {
        const char* what;
        int index;
        Kernel::CPtr<VorelGDI::DocResource> resource;
        QStringList after;
    };
    // With two files held, 0 and 1 are the valid indexes. Index 2 equals the size and must not
    // append, and -1 must not reach the class file.
    const Row rows[] = {
        {"the second file", 1, Kernel::CPtr<VorelGDI::DocResource>(dial.get()),
         {QStringLiteral("face.png"), QStringLiteral("dial.png")}},
        {"past the end", 2, Kernel::CPtr<VorelGDI::DocResource>(dial.get()), held},
        {"before the start", -1, Kernel::CPtr<VorelGDI::DocResource>(dial.get()), held},
        {"a picture, no file", 0, picture, held},
    };
    // The rows share one applet, so each must end with the undo that restores the held files
    // before the next one starts.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Selection selection(&page.fixture.GetDocument(), page.applet);
        Kernel::CPtr<JavaAppletEditCmd>(new JavaAppletEditCmd(row.index, row.resource))->Execute(&selection, true);
        EXPECT_EQ(Companions(*page.applet), row.after);
        // Checked for refused rows too: a command that changes nothing still records a step, and
        // its undo and redo must leave the list as it was.
        EXPECT_EQ(page.Stack().GetUndoDescription(0, 100), CString(u"Edit Java Applet"));
        ASSERT_TRUE(page.Stack().Undo());
        EXPECT_EQ(Companions(*page.applet), held);
        ASSERT_TRUE(page.Stack().Redo());
        EXPECT_EQ(Companions(*page.applet), row.after);
        ASSERT_TRUE(page.Stack().Undo());
        // The form that takes an index exchanges a companion file, so the class file stays
        // Clock.class throughout.
        EXPECT_EQ(TitleOf(page.applet->GetClassResourcePair().GetResource()), QStringLiteral("Clock.class"));
    }
}
