/*
 * Runs an object's settings through short-lived pages: RunOnObject builds them, RunPages shows
 * them, and ApplyPages turns their values into commands, only after OK. The entry points differ in
 * who opens the transaction and in whether a selection or a document command carries the settings.
 * RunOnePage bypasses that chain, borrowing a page from its caller and writing straight into the
 * caller's record. The image export manager gives each object a fresh sheet but shares one
 * transaction among them. Pages stand in two lists, one to walk and one to own, which are filled
 * and emptied together.
 */
#include "web/publish/ui/WebObjectPropSheet.h"

#include <QPushButton>
#include <QWidget>

#include <algorithm>

#include "commands/CmdTransaction.h"
#include "commands/web/WebExportInfoCmd.h"
#include "commands/web/WebExportInfoDocCmd.h"
#include "dialogs/MoveDialogAwayFromText.h"
#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "model/DrawObject.h"
#include "model/IDornelView.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/themegraphics/ThemeGraphicObjectRollover.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/visitors/DrawObjectListVisitor.h"
#include "model/webinfo/IWebEditHost.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/export/checks/PublishProblemChecks.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/RolloverObject.h"
#include "web/objects/SoundObject.h"
#include "web/publish/ui/WebExportAltTitleDlg.h"
#include "web/publish/ui/WebExportGroupDlg.h"
#include "web/publish/ui/WebExportImageDlg.h"
#include "web/publish/ui/WebExportPictureDlg.h"
#include "web/publish/ui/WebExportRolloverDlg.h"
#include "web/publish/ui/WebExportTGRolloverDlg.h"
#include "web/publish/ui/WebExportTextDlg.h"
#include "web/publish/ui/WebObjectWizardPage.h"

namespace {

// Objects written as one picture, with the image page.
constexpr const char* kImageClasses[] = {"QuickShape",  "ThreeDObject",      "WarpObject",  "PolyCurveObject",
                                         "SoundObject", "VideoObject",       "AnimatedGIFObject",
                                         "RSSFeedObject"};
constexpr const char* kTextClasses[] = {"ArtTextObject", "Frame", "TableObject"};
// Objects the export writes as their own markup, whose pictures the sheet
// does not make.
constexpr const char* kNoOptionsClasses[] = {"WebFormObject", "WebFormBaseObject", "JavaAppletObject",
                                             "HTMLFragmentObject", "AdvertObject", "MapObject", "YouTubeObject",
                                             "ThemeGraphicNavBarObject", "VideoObject"};

bool IsAnyOf(const DrawObject* object, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [object](const char* name) {
        return DrawObject::IsKindOfNamed(object, name);
    });
}

// Takes the table by reference so that N is deduced from it; a class name added to a table needs
// no count changed elsewhere.
template <std::size_t N> bool IsAnyOf(const DrawObject* object, const char* const (&names)[N])
{
    return std::any_of(std::begin(names), std::end(names),
                       [object](const char* name) { return DrawObject::IsKindOfNamed(object, name); });
}

CString FileNameOf(const VorelGDI::DocResource* resource)
{
    return resource ? resource->GetFileName() : CString();
}

} // namespace

WebObjectPropSheet::WebObjectPropSheet(QWidget* parent) : CPropertySheet(IDS_CAPTION, parent)
{
    setObjectName(QStringLiteral("WebObjectPropSheet"));
    // Takes away the Apply button: values are written only after the window has closed with OK, so
    // there is nothing to apply while it is open.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

WebObjectPropSheet::~WebObjectPropSheet()
{
    // Must happen here, while the owned pages are still alive: the members are destroyed before
    // the base sheet, which would otherwise be left holding pointers to dead pages.
    RemoveObjectPages();
}

void WebObjectPropSheet::SetView(IDornelView* view, QWidget* viewWidget)
{
    // Has to be set before the sheet runs; with either pointer null, MoveClearOfObject leaves the
    // dialog where it is.
    m_pView = view;
    m_pViewWidget = viewWidget;
}

bool WebObjectPropSheet::IsFolderConfirmed(const CString& folder) const
{
    // Case is ignored, so agreeing to "Images" also covers "images".
    return std::any_of(m_ConfirmedFolders.begin(), m_ConfirmedFolders.end(),
                       [&](const CString& known) { return known.CompareNoCase(folder) == 0; });
}

void WebObjectPropSheet::ConfirmFolder(const CString& folder)
{
    // The spelling confirmed first is the one kept; a later one that differs only in case adds
    // nothing.
    if (!IsFolderConfirmed(folder))
        m_ConfirmedFolders.push_back(folder);
}

WebObjectBasePage* WebObjectPropSheet::FindPage(int kind) const
{
    for (WebObjectBasePage* page : m_ObjectPages)
        if (page->GetKind() == kind)
            return page;
    return nullptr;
}

// Used as the manager's filter, both for offering the selection as a scope and for thinning the
// gathered list. EditObject and the other direct entries do not consult it.
bool WebObjectPropSheet::TakesExportOptions(const DrawObject* object, bool managerWalk)
{
    if (!object || IsAnyOf(object, kNoOptionsClasses))
        return false;
    if (const auto* sound = dynamic_cast<const SoundObject*>(object))
        if (sound->GetDisplayType() == 4 || sound->GetDisplayType() == 5)
            return false;
    if (managerWalk && DrawObject::IsKindOfNamed(object, "Frame") && object->IsHtmlText()) {
        // The cast is there only because GetWebExportInfo is not const; the record is just read. A
        // missing record counts the same as an empty title.
        const WebExportInfo* settings = const_cast<DrawObject*>(object)->GetWebExportInfo(false);
        if (!settings || settings->GetTitleText().IsEmpty())
            return false;
    }
    return true;
}

void WebObjectPropSheet::AddObjectPage(std::unique_ptr<WebObjectBasePage> page, int firstPage)
{
    // The index is taken before the page is appended, so it is the page's own position: with
    // firstPage 8 and one image page already in, the ALT page gets start index 1. The test for a
    // negative index lets the first match win if two pages share a kind.
    if (page->GetKind() == firstPage && m_psh.nStartPage < 0)
        m_psh.nStartPage = static_cast<int>(m_ObjectPages.size());
    // The plain pointer is handed out before the move below, which leaves page empty. The page
    // itself stays at the same address, so both lists and the sheet go on pointing at it.
    m_ObjectPages.push_back(page.get());
    AddPage(page.get());
    m_OwnedPages.push_back(std::move(page));
}

bool WebObjectPropSheet::AddObjectPages(DrawObject* object, int firstPage)
{
    // Marks that no start page has been found yet. AddObjectPage replaces it on a match, and the
    // end of this method turns a leftover -1 into 0.
    m_psh.nStartPage = -1;
    DornelDoc* document = m_pDocument;
    // Can be null for an object with no settings yet; ApplyPages meets the same case by starting
    // from a default record.
    const WebExportInfo* settings = object->GetWebExportInfo(false);
    if (IsAnyOf(object, kImageClasses))
        AddObjectPage(std::make_unique<WebExportImageDlg>(WebExportImageDlg::IDD_IMAGE, this, document, object,
                                                          ImageKind, settings),
                      firstPage);
    if (DrawObject::IsKindOfNamed(object, "PictureObject") && !DrawObject::IsKindOfNamed(object, "PictureFieldObject") &&
        !DrawObject::IsKindOfNamed(object, "RemotePictureObject"))
        AddObjectPage(std::make_unique<WebExportPictureDlg>(this, document, object, PictureKind, settings), firstPage);
    if (object->IsGroup() && DrawObject::IsKindOfNamed(object, "GroupObject"))
        AddObjectPage(std::make_unique<WebExportGroupDlg>(this, document, object, settings), firstPage);
    // The tests from here on are separate ifs, not a chain, so an object that passes several
    // collects the pages of each, in this order.
    if (auto* rollover = dynamic_cast<RolloverObject*>(object)) {
        for (int state = 0; state < RolloverObject::StateCount; ++state) {
            VorelGDI::DocResource* graphic = rollover->GetStateResource(state);
            // A state without a picture gets no page, so the sheet may show fewer state pages than
            // StateCount. Page positions therefore do not match state numbers; look pages up by
            // kind.
            if (!graphic)
                continue;
            // State pages work on the record of their state, not on the object's general settings,
            // which is why the record is passed in place of settings.
            WebExportInfo& record = rollover->GetStateExportInfo(state);
            AddObjectPage(std::make_unique<WebExportRolloverDlg>(this, document, object, state, record, &record,
                                                                 FileNameOf(graphic)),
                          firstPage);
        }
    }
    if (auto* popup = dynamic_cast<PopupRolloverObject*>(object)) {
        if (VorelGDI::DocResource* normal = popup->GetPopupResource()) {
            WebExportInfo& record = popup->GetImageExportInfo();
            AddObjectPage(std::make_unique<WebExportPopupRolloverDlg>(this, document, object, 0, record, &record,
                                                                      FileNameOf(normal)),
                          firstPage);
        }
        // The pop-up picture belongs to a separate draw object with its own resource and record.
        // It is tested apart from the normal picture, so either page can appear without the other.
        PopupRolloverDrawObject& shown = popup->GetPopupDrawObject();
        if (VorelGDI::DocResource* graphic = shown.GetPopupResource()) {
            WebExportInfo& record = shown.GetImageExportInfo();
            AddObjectPage(std::make_unique<WebExportPopupRolloverDlg>(this, document, object, 1, record, &record,
                                                                      FileNameOf(graphic)),
                          firstPage);
        }
    }
    // The rollover must be tested first: it takes two state pages, and the else keeps it from also
    // getting the single image page of a plain theme graphic.
    if (auto* themed = dynamic_cast<ThemeGraphicObjectRollover*>(object)) {
        AddObjectPage(std::make_unique<WebExportTGRolloverDlg>(this, document, themed, 0), firstPage);
        AddObjectPage(std::make_unique<WebExportTGRolloverDlg>(this, document, themed, 1), firstPage);
    } else if (DrawObject::IsKindOfNamed(object, "ThemeGraphicObject")) {
        AddObjectPage(std::make_unique<WebExportImageDlg>(WebExportImageDlg::IDD_IMAGE, this, document, object,
                                                          ImageKind, settings),
                      firstPage);
    }
    // Text the object reports as HTML has no picture to set options for; such an object still gets
    // the ALT and title page below.
    if (IsAnyOf(object, kTextClasses) && !object->IsHtmlText())
        AddObjectPage(std::make_unique<WebExportTextDlg>(this, document, object, settings), firstPage);
    AddObjectPage(std::make_unique<WebExportAltTitleDlg>(this, document, object, settings), firstPage);
    // No page had the wanted kind, or the caller passed NoKind: open on the first page.
    if (m_psh.nStartPage < 0)
        m_psh.nStartPage = 0;
    return !m_ObjectPages.empty();
}

void WebObjectPropSheet::RemoveObjectPages()
{
    // Taking pages out activates their neighbours; the page the user left
    // is the one remembered.
    const int lastKind = m_nLastPageKind;
    for (WebObjectBasePage* page : m_ObjectPages)
        RemovePage(page);
    m_nLastPageKind = lastKind;
    m_ObjectPages.clear();
    // Destroys the pages, so it comes last, after the sheet and the walking list have let go of
    // them.
    m_OwnedPages.clear();
}

BOOL WebObjectPropSheet::OnInitDialog()
{
    // The base call comes first, so that the buttons relabelled below can be found.
    const BOOL result = CPropertySheet::OnInitDialog();
    if (m_bContinueMode) {
        if (QPushButton* ok = GetButton(IDOK))
            ok->setText(LoadResString(IDS_CONTINUE).ToQString());
        if (QPushButton* cancel = GetButton(IDCANCEL))
            cancel->setText(LoadResString(IDS_CLOSE).ToQString());
    }
    // Placed after the labels are set, as the last step before the dialog is shown to the user.
    MoveClearOfObject();
    return result;
}

void WebObjectPropSheet::MoveClearOfObject()
{
    if (!m_bAvoid || !m_pView || !m_pViewWidget)
        return;
    const CRect client = m_pView->DocToView(m_AvoidRect);
    // The view's mapping may put right before left or bottom above top; normalized() below swaps
    // such corners, so that topLeft() really is the upper left one.
    const QRect local(QPoint(client.left, client.top), QPoint(client.right, client.bottom));
    // Only the corner is mapped to the screen; the size carries over, because moving from widget
    // to global coordinates shifts a rectangle without scaling it.
    const QRect screen(m_pViewWidget->mapToGlobal(local.normalized().topLeft()), local.normalized().size());
    MoveDialogClearOfRect(*this, screen);
}

void WebObjectPropSheet::OnHelp()
{
    // Topic 77 lives in a help file the program does not ship.
}

int WebObjectPropSheet::RunPages()
{
    for (WebObjectBasePage* page : m_ObjectPages)
        page->BeforeShow();
    // The qualified call is essential: this class overrides DoModal to return 0 without showing
    // anything.
    const INT_PTR result = CPropertySheet::DoModal();
    // Whatever is not IDOK, a failure to open included, becomes IDCANCEL, so callers have just two
    // results to handle.
    return result == IDOK ? IDOK : IDCANCEL;
}

void WebObjectPropSheet::ApplyPages(CmdTransaction& transaction, DrawObject* object, bool selectionMode)
{
    // A full pass of its own: every page has made its folders before any page's values go into a
    // command.
    for (WebObjectBasePage* page : m_ObjectPages)
        page->Prepare(transaction);
    // The pages write into a copy, one after another, so the object's record is untouched until
    // the command is carried out. Values that no page writes keep what the copy started with.
    auto settings = std::make_unique<WebExportInfo>();
    if (const WebExportInfo* current = object->GetWebExportInfo(false))
        *settings = *current;
    bool changed = false;
    for (WebObjectBasePage* page : m_ObjectPages) {
        // A fresh flag for each page, gathered with or, so a later page that reports no change
        // cannot wipe out an earlier page's true.
        bool pageChanged = false;
        page->Apply(*settings, pageChanged);
        changed = changed || pageChanged;
    }
    // With no change no settings command is issued, and the copy is freed by its unique_ptr.
    // Otherwise release() hands it to the command.
    if (changed) {
        if (selectionMode) {
            // A selection built for just this object, so the command does not depend on what is
            // selected in a view. It must outlive the DoSelectionCmd call, which gets its address.
            Selection selection(m_pDocument, object);
            transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new WebExportInfoCmd(settings.release())),
                                       &selection);
        } else {
            // This command is given the record itself rather than a selection. Hence the true
            // here, where the read above passed false: the result is dereferenced without a null
            // test.
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
                new WebExportInfoDocCmd(*object->GetWebExportInfo(true), settings.release())));
        }
    }
    // Outside the test on changed, so a page's own commands run even when the shared record stayed
    // the same.
    for (WebObjectBasePage* page : m_ObjectPages)
        page->Finish(transaction);
}

int WebObjectPropSheet::RunOnObject(CmdTransaction& transaction, DrawObject* object, int firstPage, bool selectionMode)
{
    // The sheet object can be used again, so pages left from an earlier object are cleared before
    // new ones are added.
    RemoveObjectPages();
    if (!object || !m_pDocument || !AddObjectPages(object, firstPage)) {
        RemoveObjectPages();
        return IDCANCEL;
    }
    const int result = RunPages();
    // Has to come before the pages are removed, since Apply reads the values from them. On
    // IDCANCEL the transaction is left untouched, and what becomes of it is up to the caller.
    if (result == IDOK)
        ApplyPages(transaction, object, selectionMode);
    RemoveObjectPages();
    return result;
}

int WebObjectPropSheet::EditObjectInTransaction(CmdTransaction& transaction, DrawObject* object, bool continueMode,
                                                int firstPage)
{
    m_pDocument = transaction.GetDocument();
    m_pObject = object;
    m_bContinueMode = continueMode;
    // The box is noted before the window opens; MoveClearOfObject uses it to keep the dialog off
    // the object being edited.
    m_bAvoid = object != nullptr;
    if (object)
        m_AvoidRect = object->GetWorldBBox();
    return RunOnObject(transaction, object, firstPage, true);
}

bool WebObjectPropSheet::EditDocumentObject(CmdTransaction& transaction, DornelDoc* document, DrawObject* object,
                                            int firstPage)
{
    m_pDocument = document;
    m_pObject = object;
    m_bContinueMode = false;
    // An object that is on no page has no place in the view to keep clear of, so a rectangle left
    // from an earlier run is switched off.
    m_bAvoid = false;
    return RunOnObject(transaction, object, firstPage, false) == IDOK;
}

bool WebObjectPropSheet::EditObject(DornelDoc* document, DrawObject* object, int firstPage)
{
    if (!document || !object)
        return false;
    CmdTransaction transaction(document, LoadResString(IDS_TRANSACTION));
    const int result = EditObjectInTransaction(transaction, object, false, firstPage);
    // The object's step is opened before the sheet is shown, so a cancel has to drop it
    // explicitly.
    if (result != IDOK)
        transaction.Abandon();
    return result == IDOK;
}

bool WebObjectPropSheet::EditInlineObject(DornelDoc* document, GlyphObject* glyph)
{
    // A null glyph and a glyph that holds no object end the same way: false, with no transaction
    // opened.
    DrawObject* object = glyph ? glyph->GetDrawObject() : nullptr;
    if (!document || !object)
        return false;
    CmdTransaction transaction(document, LoadResString(IDS_TRANSACTION));
    const bool ok = EditDocumentObject(transaction, document, object, NoKind);
    if (!ok)
        transaction.Abandon();
    return ok;
}

bool WebObjectPropSheet::RunOnePage(WebObjectBasePage& page, WebExportInfo& settings)
{
    AddPage(&page);
    const bool ok = CPropertySheet::DoModal() == IDOK;
    // Taken out on OK and on cancel alike, because the page lives on the caller's stack and is
    // gone soon after this returns.
    RemovePage(&page);
    if (!ok)
        return false;
    // New folders of a chosen path are made at once, as a step of their
    // own: the caller applies the record later in its own step.
    if (page.GetDocument()) {
        CmdTransaction folders(page.GetDocument(), LoadResString(IDS_TRANSACTION));
        if (!page.Prepare(folders))
            folders.Abandon();
    }
    bool changed = false;
    // Applied only after OK, so a cancelled run leaves the caller's record as it was. An OK that
    // altered nothing also returns false; callers cannot tell it from a cancel.
    page.Apply(settings, changed);
    return changed;
}

bool WebObjectPropSheet::EditImageExportOptions(DornelDoc* document, WebExportInfo& settings,
                                                const CString& pictureName, QWidget* parent)
{
    WebObjectPropSheet sheet(parent);
    // Declared after the sheet and so destroyed before it; RunOnePage has detached the page by
    // then. There is no draw object here, hence the nullptr.
    WebExportImageDlg page(WebExportImageDlg::IDD_BACKGROUND, &sheet, document, nullptr, ImageKind, &settings,
                           WebExportImageDlg::Form::Background, pictureName);
    return sheet.RunOnePage(page, settings);
}

bool WebObjectPropSheet::EditPictureExportInfo(DornelDoc* document, WebExportInfo& settings, QWidget* parent)
{
    WebObjectPropSheet sheet(parent);
    WebExportImageDlg page(WebExportImageDlg::IDD_BACKGROUND, &sheet, document, nullptr, ImageKind, &settings,
                           WebExportImageDlg::Form::FolderOnly);
    return sheet.RunOnePage(page, settings);
}

bool WebObjectPropSheet::EditRolloverState(DornelDoc* document, RolloverObject* rollover, int state,
                                           WebExportInfo& settings, const CString& fileName, QWidget* parent)
{
    WebObjectPropSheet sheet(parent);
    // Null stands where AddObjectPages passes the address of the object's own record: here the
    // values go into the caller's settings.
    WebExportRolloverDlg page(&sheet, document, rollover, state, settings, nullptr, fileName);
    return sheet.RunOnePage(page, settings);
}

bool WebObjectPropSheet::EditPopupRolloverState(DornelDoc* document, PopupRolloverObject* rollover, int state,
                                                WebExportInfo& settings, const CString& fileName, QWidget* parent)
{
    WebObjectPropSheet sheet(parent);
    WebExportPopupRolloverDlg page(&sheet, document, rollover, state, settings, nullptr, fileName);
    return sheet.RunOnePage(page, settings);
}

std::vector<DrawObject*> WebObjectPropSheet::GatherObjects(DornelDoc* document, IDornelView* view, int scope)
{
    std::vector<DrawObject*> objects;
    // Skips nulls and keeps each object at its first place in the order. The search is linear, so
    // the cost grows with the square of the number of objects.
    const auto add = [&objects](DrawObject* object) {
        if (object && std::find(objects.begin(), objects.end(), object) == objects.end())
            objects.push_back(object);
    };
    if (!document)
        return objects;
    if (scope == SelectedObjects) {
        if (Selection* selection = view ? view->GetSelection() : nullptr)
            for (int i = 0; i < selection->GetCount(); ++i)
                add(selection->GetAt(i));
        // Without a view or a selection the list is empty; the scope does not widen to pages.
        return objects;
    }
    std::vector<Spread*> spreads;
    if (scope == CurrentPage) {
        Spread* current = view ? view->GetCurrentSpread() : nullptr;
        // With no view, or a view that shows no spread, the document's first spread stands in for
        // the current one.
        if (!current && document->GetSpreadCount() > 0)
            current = document->GetSpread(0);
        if (current) {
            spreads.push_back(current);
            // A master spread is taken alone; an ordinary spread brings its masters along, since
            // their objects appear on it too.
            if (!current->IsMasterSpread())
                for (Spread* master : CollectFirstMasters(current))
                    spreads.push_back(master);
        }
    } else {
        // Ordinary spreads come before masters: 3 spreads and 2 masters make 5 entries, walked in
        // that order.
        for (int i = 0; i < document->GetSpreadCount(); ++i)
            spreads.push_back(document->GetSpread(i));
        for (int i = 0; i < document->GetMasterSpreadCount(); ++i)
            spreads.push_back(document->GetMasterSpread(i));
    }
    for (Spread* spread : spreads)
        for (DrawObject* object : CollectSpreadObjects(spread))
            if (object != spread)
                add(object);
    return objects;
}

void WebObjectPropSheet::RunImageExportManager(DornelDoc* document, IDornelView* view, QWidget* parent)
{
    if (!document)
        return;
    Selection* selection = view ? view->GetSelection() : nullptr;
    bool selectionOffered = false;
    // One suitable object is enough for the wizard page to be told that the selection can be
    // offered.
    for (int i = 0; selection && i < selection->GetCount(); ++i)
        selectionOffered = selectionOffered || TakesExportOptions(selection->GetAt(i), true);

    int scope = AllPages;
    {
        WebObjectPropSheet wizard(parent);
        wizard.SetTitle(LoadResString(WebObjectWizardPage::IDD));
        wizard.SetWizardMode();
        WebObjectWizardPage page(selectionOffered);
        wizard.AddPage(&page);
        // Qualified for the same reason as in RunPages: the override would return 0, and the
        // manager would stop here.
        const INT_PTR result = wizard.CPropertySheet::DoModal();
        wizard.RemovePage(&page);
        if (result != ID_WIZFINISH && result != IDOK)
            return;
        scope = page.GetScope();
    }

    std::vector<DrawObject*> objects = GatherObjects(document, view, scope);
    // The scope may hold objects the sheet cannot edit. They go before singleSelected is worked
    // out, so a selection of three with one editable object counts as single.
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [](const DrawObject* object) { return !TakesExportOptions(object, true); }),
                  objects.end());
    // Copied now because the walk selects each object in turn and so changes the view's selection.
    std::vector<DrawObject*> selected;
    for (int i = 0; selection && i < selection->GetCount(); ++i)
        selected.push_back(selection->GetAt(i));
    Spread* shownSpread = view ? view->GetCurrentSpread() : nullptr;
    // A lone selected object is edited like a plain dialog, with the usual button labels and no
    // closing message once it is accepted.
    const bool singleSelected = scope == SelectedObjects && objects.size() == 1;

    IWebEditHost* host = IWebEditHost::Get();
    std::unique_ptr<StoryNavigator> navigator = host ? host->MakeNavigator(document) : nullptr;
    // A window runs once, so each object gets its own sheet; what the
    // walk remembers (the folders agreed to, the page last active) goes on.
    std::vector<CString> confirmed;
    int lastKind = NoKind;
    bool processed = false;
    {
        CmdTransaction transaction(document, LoadResString(IDS_TRANSACTION));
        for (DrawObject* object : objects) {
            if (host && navigator)
                host->ShowObject(navigator.get(), object);
            if (view)
                view->SelectObject(object, true);
            WebObjectPropSheet sheet(parent);
            sheet.SetView(view, parent);
            // The folders agreed to go in here and come back out after the run, so the user is not
            // asked again for the next object.
            sheet.m_ConfirmedFolders = confirmed;
            sheet.SetLastPageKind(lastKind);
            // lastKind doubles as the wanted start page: after leaving one object on kind 8, the
            // next opens on its ALT page. A kind the next object lacks falls back to its first
            // page.
            const int result = sheet.EditObjectInTransaction(transaction, object, !singleSelected, lastKind);
            confirmed = sheet.m_ConfirmedFolders;
            lastKind = sheet.GetLastPageKind();
            // A cancel ends the walk but does not abandon the transaction, so settings already
            // applied to earlier objects stay in the step.
            if (result != IDOK)
                break;
            processed = true;
        }
    }
    // The block above has closed the transaction before this message waits for the user. It also
    // appears when no object was suitable or the walk was cancelled.
    if (!(singleSelected && processed))
        MessageBoxService::Show(IDS_MANAGER_FINISHED, MB_OK | MB_ICONINFORMATION, parent);
    if (view) {
        if (shownSpread)
            view->ShowSpread(shownSpread);
        // Needed when nothing was selected at the start: the loop below then does nothing, and the
        // last object walked would stay selected.
        if (Selection* now = view->GetSelection())
            now->Clear();
        bool first = true;
        for (DrawObject* object : selected) {
            // Only the first call passes true, as the walk does to select one object alone; the
            // others pass false to add to the selection.
            view->SelectObject(object, first);
            first = false;
        }
    }
}
