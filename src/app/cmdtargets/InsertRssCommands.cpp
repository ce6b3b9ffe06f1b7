// The feed manager, the subscribe buttons and the hosted readers (a part of InsertCmdTarget).
#include "app/cmdtargets/InsertCmdTarget.h"

#include <memory>

#include "app/IWebFormTool.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/EditObjectCmd.h"
#include "commands/web/RSSFeedsCmd.h"
#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "document/web/CRSSFeeds.h"
#include "model/Selection.h"
#include "model/webinfo/IWebEditHost.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "app/Tool.h"
#include "web/objects/IRSSObject.h"
#include "web/objects/RSSFeedObject.h"
#include "web/rss/RemoveDeletedFeedReferences.h"
#include "web/rss/ui/CRSSDialog.h"
#include "web/rss/ui/RSSFeedManagerDlg.h"
#include "web/rss/ui/RSSFeedObjectDlg.h"

namespace {

constexpr UINT ID_RSS_FLYOUT = 35222;
constexpr UINT ID_INSERT_RSS_FEED = 35223;
constexpr UINT ID_RSS_FEED_MANAGER = 35260;
constexpr UINT ID_EDIT_RSS_FEED = 34280;
constexpr UINT IDS_EDIT_RSS_FEED = 5247;
constexpr UINT ID_INSERT_RSS_READER = 35221;
constexpr UINT ID_EDIT_RSS_READER = 34279;

// Places a new object with the web-object tool.
void PlaceWithWebObjectTool(DornelView& view, const CRuntimeClass& toolClass, DrawObject* object)
{
    // Ownership is taken first, so the object is deleted if the tool does not become current;
    // callers can release theirs without checking a result.
    std::unique_ptr<DrawObject> owned(object);
    view.SetCurrentToolByClass(&toolClass, true, true);
    Tool* current = view.GetCurrentTool();
    // The tool must be of exactly the class asked for and also offer the web form interface;
    // either test failing leaves the pointer null.
    auto* tool = current && current->GetRuntimeClass() == &toolClass ? dynamic_cast<IWebFormTool*>(current) : nullptr;
    if (tool)
        tool->SetNewObject(owned.release(), false, true);
}

} // namespace

void InsertCmdTarget::MapRssCommands()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_RSS_FEED_MANAGER, [this] { OnRssFeedManager(); });
    map.OnUpdate(ID_RSS_FEED_MANAGER, [this](CCmdUI* ui) { ui->Enable(IsWebDocument() && GetPageView()); });
    // The flyout button and the menu item run the same handler and share the same enabled and
    // checked state.
    for (const UINT id : {ID_RSS_FLYOUT, ID_INSERT_RSS_FEED})
    {
        map.OnCommand(id, [this] { OnInsertRssFeedButton(); });
        map.OnUpdate(id, WebObjectInsertUpdate(RUNTIME_CLASS(RSSFeedObject)));
    }
    map.OnCommand(ID_INSERT_RSS_READER, [this] { OnInsertRssReader(); });
    map.OnUpdate(ID_INSERT_RSS_READER, WebObjectInsertUpdate(RUNTIME_CLASS(IRSSObject)));
    map.OnCommand(ID_EDIT_RSS_READER, [this] { OnEditRssReader(); });
    map.OnUpdate(ID_EDIT_RSS_READER, [this](CCmdUI* ui) {
        // The cast also covers an empty or multiple selection, provided the getter answers null
        // for it, as its name and use here suggest.
        ui->Enable(dynamic_cast<IRSSObject*>(GetSingleSelectedObject()) != nullptr);
    });
    map.OnCommand(ID_EDIT_RSS_FEED, [this] { OnEditRssFeedButton(); });
    map.OnUpdate(ID_EDIT_RSS_FEED, [this](CCmdUI* ui) {
        ui->Enable(dynamic_cast<RSSFeedObject*>(GetSingleSelectedObject()) != nullptr);
    });
}

void InsertCmdTarget::OnRssFeedManager()
{
    DornelDoc* document = GetDornelDocument();
    DornelView* view = GetPageView();
    if (!document || !view)
        return;
    RSSFeedManagerDlg dialog(document, CString(), view->GetWidget());
    if (dialog.DoModal() != IDOK)
        return;
    // The feed list and the clean-up of references to deleted feeds share this transaction, so one
    // Undo brings both back.
    CmdTransaction transaction(document, CString());
    // The new list goes in first, because the clean-up below compares the document's references
    // with the feeds that remain.
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new RSSFeedsCmd(*document, dialog.TakeFeeds())));
    IWebEditHost* host = IWebEditHost::Get();
    // Without a web edit host there is no navigator, and the clean-up is called with null in its
    // place.
    std::unique_ptr<StoryNavigator> navigator = host ? host->MakeNavigator(document) : nullptr;
    RemoveDeletedFeedReferences(document, navigator.get(), transaction);
}

void InsertCmdTarget::OnInsertRssFeedButton()
{
    DornelDoc* document = GetDornelDocument();
    DornelView* view = GetPageView();
    // The tool class is looked up before the dialog opens, so the user is not asked to choose a
    // feed that could not be placed afterwards.
    const CRuntimeClass* toolClass = CRuntimeClass::FromName("WebFormTool");
    if (!document || !view || !toolClass)
        return;
    RSSFeedObjectDlg dialog(document, nullptr, view->GetWidget());
    // OK with no feed chosen counts as Cancel: a button is not made for an empty feed hash.
    if (dialog.DoModal() != IDOK || dialog.GetChosenFeedHash().IsEmpty())
        return;
    auto button = std::make_unique<RSSFeedObject>();
    button->SetFeedData(dialog.GetChosenFeedHash(), dialog.GetChosenFeedType(), dialog.GetChosenPodcastAgent());
    PlaceWithWebObjectTool(*view, *toolClass, button.release());
}

void InsertCmdTarget::OnInsertRssReader()
{
    DornelDoc* document = GetDornelDocument();
    DornelView* view = GetPageView();
    const CRuntimeClass* toolClass = CRuntimeClass::FromName("WebFormTool");
    if (!document || !view || !toolClass)
        return;
    // Unlike the feed button, the reader is made before its dialog, which fills it in directly;
    // Cancel deletes it on return.
    auto reader = std::make_unique<IRSSObject>();
    CRSSDialog dialog(document, reader.get(), view->GetWidget());
    if (dialog.DoModal() != IDOK)
        return;
    PlaceWithWebObjectTool(*view, *toolClass, reader.release());
}

void InsertCmdTarget::OnEditRssReader()
{
    auto* reader = dynamic_cast<IRSSObject*>(GetSingleSelectedObject());
    DornelDoc* document = GetDornelDocument();
    DornelView* view = GetPageView();
    // A missing view is allowed here, since it only supplies the dialog's parent window; the
    // document is needed for the command.
    if (!reader || !document)
        return;
    // The dialog writes into a copy: the change is one undo step.
    std::unique_ptr<IRSSObject> edited(static_cast<IRSSObject*>(reader->Clone()));
    CRSSDialog dialog(document, edited.get(), view ? view->GetWidget() : nullptr);
    if (dialog.DoModal() != IDOK)
        return;
    // The dialog has just changed the copy, so its preview is invalidated before the copy goes to
    // the command.
    edited->InvalidatePreview(0);
    // The command gets a selection holding just this reader, whatever the view has selected. It is
    // declared before the transaction and so outlives it, as locals are destroyed in reverse
    // order.
    Selection only(document, reader);
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(
        Kernel::CPtr<SelectionCmd>(new EditObjectCmd(edited.release(), reader, CString(u"Edit RSS Viewer"))), &only);
}

void InsertCmdTarget::OnEditRssFeedButton()
{
    auto* button = dynamic_cast<RSSFeedObject*>(GetSingleSelectedObject());
    DornelDoc* document = GetDornelDocument();
    DornelView* view = GetPageView();
    if (!button || !document)
        return;
    // Passing the existing button lets the dialog work from it; the insert command passes null
    // instead.
    RSSFeedObjectDlg dialog(document, button, view ? view->GetWidget() : nullptr);
    if (dialog.DoModal() != IDOK)
        return;
    // Another feed or agent is a change; the feed's kind alone is not.
    if (dialog.GetChosenFeedHash() == button->GetFeedHash() &&
        dialog.GetChosenPodcastAgent() == button->GetPodcastAgent())
        return;
    // The page's button is not written to directly. A new object carries the dialog's three values
    // into the edit command, which makes the change undoable.
    auto* edited = new RSSFeedObject;
    // The feed type travels along here, so a new type is stored when the feed or the agent changes
    // with it: the same hash and agent with another type has already returned above.
    edited->SetFeedData(dialog.GetChosenFeedHash(), dialog.GetChosenFeedType(), dialog.GetChosenPodcastAgent());
    Selection only(document, button);
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new EditObjectCmd(edited, button, IDS_EDIT_RSS_FEED)),
                               &only);
}
