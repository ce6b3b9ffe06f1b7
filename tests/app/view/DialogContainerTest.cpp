/*
 * Checks who owns and ends a dialog when it is hosted in a container, when it stands alone and
 * when the container dies, then checks which documents the close-all dialog lists. Hosted dialogs
 * are created with the container as host and handed to AddDialog, after which OK or Cancel removes
 * them from it. QPointer shows the deletions, since it turns null when its QObject is destroyed.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QPointer>
#include <QWidget>

#include "../AppTestSupport.h"
#include "dialogs/BaseDialog.h"
#include "app/view/CloseAllDocumentsDlg.h"
#include "dialogs/DialogContainer.h"
#include "document/DornelDoc.h"
#include "document/MultiDocTemplate.h"
#include "platform/mfc/CDocManager.h"

namespace {

// A hosted dialog's OK and Cancel as its buttons give them.
class HostedDialog : public BaseDialog
{
public:
    using BaseDialog::BaseDialog;
    void PressOK() { OnOK(); }
    void PressCancel() { OnCancel(); }
};

} // namespace

TEST(DialogContainer, ClosingAHostedDialogRemovesOnlyIt)
{
    QWidget frame;
    DialogContainer container;
    // Hosted dialogs live on the heap because the container deletes them; the test must not delete
    // them itself.
    auto* first = new HostedDialog(&container, 20230);
    auto* second = new HostedDialog(&container, 20231);
    container.AddDialog(first, &frame);
    container.AddDialog(second, &frame);
    EXPECT_EQ(first->parentWidget(), &frame);
    EXPECT_TRUE(first->IsInitialised());
    EXPECT_EQ(container.FindDialog(20231), second);
    EXPECT_EQ(container.FindDialog(99), nullptr);

    container.ShowAll();
    EXPECT_TRUE(first->isVisible() && second->isVisible());
    QPointer<HostedDialog> gone = first;
    first->PressOK();
    EXPECT_EQ(container.GetDialogCount(), 1);
    EXPECT_EQ(container.FindDialog(20230), nullptr);
    EXPECT_FALSE(first->isVisible());
    // No event loop runs here, so the pending deferred deletion is delivered by hand before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull()) << "the container deleted it";

    container.HideAll();
    EXPECT_FALSE(second->isVisible());
    container.ShowAll();
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(container.GetDialogCount(), 1) << "the closed one stays away";
    second->PressCancel();
    EXPECT_EQ(container.GetDialogCount(), 0);
}

TEST(DialogContainer, AnOrdinaryDialogEndsAsDialogsDo)
{
    // With a null container OK ends the dialog with IDOK and there is nothing to remove it from,
    // so it may live on the stack.
    HostedDialog dialog(nullptr, 20230);
    dialog.InitDialog();
    dialog.PressOK();
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.GetEndResult(), IDOK);
}

TEST(DialogContainer, TheContainerTakesItsDialogsWithIt)
{
    QWidget frame;
    QPointer<HostedDialog> hosted;
    {
        // The inner scope ends the container while the frame, the dialog's parent widget, still
        // lives, so the deletion comes from the container.
        DialogContainer container;
        hosted = new HostedDialog(&container, 20230);
        container.AddDialog(hosted, &frame);
    }
    EXPECT_TRUE(hosted.isNull());
}

TEST(CloseAllDocumentsDlg, ListsTheModifiedSitesOnly)
{
    AppTestEnvironment env;
    CDocManager manager;
    auto docTemplate = std::make_unique<MultiDocTemplate>(128, RUNTIME_CLASS(DornelDoc));
    // The reference is taken before the move; the manager then owns the same object, so it stays
    // valid.
    MultiDocTemplate& kept = *docTemplate;
    manager.AddDocTemplate(std::move(docTemplate));
    DornelDoc clean;
    DornelDoc changed;
    DornelDoc alsoChanged;
    clean.SetTitle(CString(u"clean"));
    changed.SetTitle(CString(u"changed"));
    alsoChanged.SetTitle(CString(u"also changed"));
    changed.SetModifiedFlag(true);
    alsoChanged.SetModifiedFlag(true);
    for (DornelDoc* document : {&clean, &changed, &alsoChanged}) {
        // The documents are locals, so automatic deletion is switched off before the template gets
        // them.
        document->SetAutoDelete(false);
        kept.AddDocument(document);
    }

    CloseAllDocumentsDlg dialog;
    EXPECT_EQ(dialog.CollectModified(manager), 2);
    dialog.InitDialog();
    ASSERT_EQ(dialog.GetList()->count(), 2);
    EXPECT_EQ(dialog.GetList()->item(0)->text(), QStringLiteral("changed"));
    EXPECT_EQ(dialog.GetList()->item(1)->text(), QStringLiteral("also changed"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tessary"));
    // The documents are destroyed before the manager, which was declared earlier, so they leave
    // the template while they are still alive.
    for (DornelDoc* document : {&clean, &changed, &alsoChanged})
        kept.RemoveDocument(document);

    CloseAllDocumentsDlg none;
    EXPECT_EQ(none.CollectModified(manager), 0);
}
