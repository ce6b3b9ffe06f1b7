/*
 * Handles a drag over the page view and the drop that ends it. Entry examines the data once and
 * stores what later moves read: whether it was accepted, and whether it is a single picture file.
 * A move asks an object under the pointer first, then a dragging tool, then the accepted flag. A
 * drop runs down a fixed sequence: own document file, picture onto an object, dragging tool,
 * repeating area, plain paste. Register has to run first, since entry, moves and drops are refused
 * without a view.
 */
#include "app/view/DornelDropTarget.h"

#include <QFileInfo>
#include <QWidget>

#include <algorithm>

#include "app/Tool.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/FlashGalleryDropTarget.h"
#include "app/view/MediaBarDropFinder.h"
#include "app/view/PictureFrameDropTarget.h"
#include "app/view/TableDropTarget.h"
#include "app/view/ViewPasteTarget.h"
#include "app/view/WarpDropTarget.h"
#include "commands/clipboard/ClipboardPaste.h"
#include "document/DornelDoc.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "document/clipboard/ClipboardFormatList.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "gallery/albums/CAlbumImage.h"
#include "model/text/TextObject.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"

IMPLEMENT_DYNAMIC(DornelDropTarget, COleDropTarget)

namespace {

constexpr UINT IDS_UNABLE_TO_LOAD = 2082;

} // namespace

DornelDropTarget::DornelDropTarget()
{
    // MediaBarDropFinder gets this object and reaches the handlers through the IMediaBar
    // iterators. The list owns them, so the plain pointer in m_pHoverHandler stays valid as long
    // as this target lives.
    m_targets.push_back(std::make_unique<TableDropTarget>());
    m_targets.push_back(std::make_unique<PictureFrameDropTarget>());
    m_targets.push_back(std::make_unique<WarpDropTarget>());
    m_targets.push_back(std::make_unique<FlashGalleryDropTarget>());
}

DornelDropTarget::~DornelDropTarget() = default;

bool DornelDropTarget::Register(DornelView* view)
{
    m_pView = view;
    // The handlers get their view and document before the base class registers the window, so they
    // are ready for the first drag. A null view is passed on to them as null, and the result is
    // then false.
    for (const std::unique_ptr<MediaBarDropTarget>& target : m_targets) {
        target->SetDocument(view ? view->GetDornelDoc() : nullptr);
        target->SetView(view);
        target->SetOwner(this);
    }
    return view && COleDropTarget::Register(view->viewport());
}

void DornelDropTarget::ExamineData(const COleDataObject& data)
{
    // Cleared first, so that a drag of other data does not inherit the answer of the drag before.
    // m_bSmallFile keeps its old value, but it is read just while this flag is set.
    m_bSingleImportableFile = false;
    if (!data.IsDataAvailable(CF_HDROP))
        return;
    const QStringList files = data.GetDropFiles();
    if (files.size() != 1)
        return;
    const VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance();
    m_bSingleImportableFile = filters && QFileInfo(files.front()).isFile() &&
                              filters->FindReadingFilter(CString(files.front())) != nullptr;
    if (m_bSingleImportableFile) {
        // The limit is in units of 1024 bytes, 256 unless the setting replaces it. The division
        // below drops the remainder: 263,167 bytes count as 256 and pass, 263,168 bytes count as
        // 257 and do not.
        int limit = 256;
        if (VCAttributesMgr* attributes = GetAppAttributes())
            attributes->Get(CString(u"Picture Import Suggest Embed Size"), limit);
        m_bSmallFile = QFileInfo(files.front()).size() / 1024 <= limit;
    }
}

DROPEFFECT DornelDropTarget::OnDragEnter(QWidget*, COleDataObject* data, DWORD keyState, CPoint point)
{
    ClipboardFormatIds::RegisterAll();
    if (!m_pView || !data)
        return DROPEFFECT_NONE;
    m_bDragOver = true;
    ExamineData(*data);
    // Data in a format of the clipboard list is accepted and announced to the current tool. Other
    // data is accepted when the paste code can take it, and the tool then hears nothing of the
    // entry.
    if (GetClipboardFormatList().IsAvailable(data)) {
        m_bAccepted = true;
        if (Tool* tool = m_pView->GetCurrentTool())
            tool->OnDragEnter(data, keyState, point, int(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK));
    } else {
        if (!ClipboardManager::CanPaste(data, m_pView->GetDornelDoc(), DROPEFFECT_MOVE))
            return DROPEFFECT_NONE;
        m_bAccepted = true;
    }
    return DROPEFFECT_MOVE;
}

CPoint DornelDropTarget::ToScreen(const CPoint& client) const
{
    const QPoint global = m_pView->viewport()->mapToGlobal(QPoint(client.x, client.y));
    return CPoint(global.x(), global.y());
}

bool DornelDropTarget::FindObjectTarget(const CPoint& client, DrawObject*& object, MediaBarDropTarget*& handler)
{
    const MediaBarDropFinder::Found found = MediaBarDropFinder::FindDropObject(*m_pView, *this, client);
    object = found.object;
    handler = found.target;
    return object != nullptr;
}

void DornelDropTarget::ClearHover()
{
    // The handler gets the point where the pointer first met the object, because m_hoverPoint is
    // not updated by later moves over the same object.
    if (m_pHoverObject && m_pHoverHandler)
        m_pHoverHandler->ShowFeedback(m_pHoverObject, m_hoverPoint.x, m_hoverPoint.y, false);
    m_pHoverObject = nullptr;
    m_pHoverHandler = nullptr;
}

int DornelDropTarget::HoverObjectTarget(const CPoint& client, DWORD keyState)
{
    if (!m_bSingleImportableFile)
        return -1;
    // Ctrl is tested before Shift, so it wins when both are held.
    int effect = 0;
    if (keyState & MK_CONTROL)
        effect = int(DROPEFFECT_COPY);
    else if (keyState & MK_SHIFT)
        effect = int(DROPEFFECT_LINK);
    else
        effect = int(m_bSmallFile ? DROPEFFECT_LINK : DROPEFFECT_COPY);
    DrawObject* object = nullptr;
    MediaBarDropTarget* handler = nullptr;
    FindObjectTarget(client, object, handler);
    const CPoint screen = ToScreen(client);
    // Still over the same object: its handler gets the new point and the stored pair stays. When
    // both are null the pointer is still over nothing, and -1 passes the question on.
    if (object == m_pHoverObject) {
        if (m_pHoverObject && m_pHoverHandler)
            m_pHoverHandler->ShowFeedback(m_pHoverObject, screen.x, screen.y, true);
        return m_pHoverObject ? effect : -1;
    }
    // The old highlight has to go before the new pair is stored, since ClearHover works from the
    // stored one.
    ClearHover();
    m_pHoverObject = object;
    m_pHoverHandler = handler;
    m_hoverPoint = screen;
    if (!object)
        return -1;
    handler->ShowFeedback(object, screen.x, screen.y, true);
    return effect;
}

DROPEFFECT DornelDropTarget::OnDragOver(QWidget*, COleDataObject* data, DWORD keyState, CPoint point)
{
    if (!m_pView)
        return DROPEFFECT_NONE;
    // An object under the pointer has the first say. With -1 a dragging tool decides, and without
    // one the answer OnDragEnter found stands.
    const int hover = HoverObjectTarget(point, keyState);
    if (hover != -1)
        return DROPEFFECT(hover);
    Tool* tool = m_pView->GetCurrentTool();
    if (tool && tool->IsDragging())
        return DROPEFFECT(tool->OnDragOver(data, keyState, point, int(DROPEFFECT_COPY | DROPEFFECT_MOVE)));
    return m_bAccepted ? DROPEFFECT_MOVE : DROPEFFECT_NONE;
}

void DornelDropTarget::OnDragLeave(QWidget* window)
{
    if (m_pView)
        if (Tool* tool = m_pView->GetCurrentTool())
            tool->OnDragLeave();
    // A picture that leaves takes its highlight with it.
    ClearHover();
    m_bAccepted = false;
    m_bDragOver = false;
    COleDropTarget::OnDragLeave(window);
}

bool DornelDropTarget::DropOnMergeArea(const COleDataObject& data, Spread* spread, const CPoint& paper)
{
    // On false the caller goes on to the ordinary paste, so the focus moves here just when the
    // data really went into the area.
    ViewPasteTarget target(*m_pView);
    if (!ClipboardPaste(0).DropOnMergeArea(data, &target, m_pView->GetDornelDoc(), spread, paper))
        return false;
    m_pView->setFocus();
    return true;
}

// Answers 1 when the file is one of ours and went to the application to open, -1 when the
// extension matches but the file was not recognised, after telling the user, and 0 to let the drop
// continue.
int DornelDropTarget::DropDocumentFile(const COleDataObject& data)
{
    if (!data.IsDataAvailable(CF_HDROP))
        return 0;
    const QStringList files = data.GetDropFiles();
    if (files.size() != 1)
        return 0;
    const CString path(files.front());
    bool extensionMatches = false;
    if (DornelDoc::IsOwnDocumentFile(path, extensionMatches)) {
        if (CWinApp* app = CWinApp::Get())
            app->OpenDocumentFile(path);
        return 1;
    }
    if (!extensionMatches)
        return 0;
    CString text;
    text.Format(LoadResStringWithPlaceholders(IDS_UNABLE_TO_LOAD), path);
    MessageBoxService::ShowText(IDS_UNABLE_TO_LOAD, text, MB_OK | MB_ICONWARNING);
    return -1;
}

bool DornelDropTarget::OnDrop(QWidget*, COleDataObject* data, DROPEFFECT effect, CPoint point)
{
    m_bDragOver = false;
    if (!m_pView || !data)
        return false;
    ClipboardFormatIds::RegisterAll();
    // Tried before the picture and paste steps, so that a dropped site opens instead of being
    // placed on the page.
    switch (DropDocumentFile(*data)) {
    case 1:
        ClearHover();
        return true;
    case -1:
        ClearHover();
        m_bAccepted = false;
        return false;
    default:
        break;
    }

    // Only a picture file goes to the object under the pointer; other data
    // over a picture frame is dropped as anywhere else.
    DrawObject* object = nullptr;
    MediaBarDropTarget* handler = nullptr;
    if (m_bSingleImportableFile && FindObjectTarget(point, object, handler)) {
        ClearHover();
        const QStringList files = data->GetDropFiles();
        // A link effect makes a linked picture; every other effect embeds it.
        CAlbumImage image(nullptr, files.isEmpty() ? CString() : CString(files.front()),
                          effect != DROPEFFECT_LINK ? CAlbumImage::Embed : 0);
        const CPoint screen = ToScreen(point);
        handler->Drop(object, image, screen.x, screen.y);
        return true;
    }
    ClearHover();

    Tool* tool = m_pView->GetCurrentTool();
    // A tool in the middle of a drag finishes it, and its answer is returned; none of the paste
    // steps below run.
    if (tool && tool->IsDragging()) {
        m_bAccepted = false;
        return tool->OnDrop(data, int(effect), point, 0);
    }

    DornelDoc* document = m_pView->GetDornelDoc();
    TileEngine* engine = m_pView->GetTileEngine();
    const CPoint paper = m_pView->ClientToPaper(point);
    Spread* spread = engine ? engine->GetSpreadAtPoint(paper) : nullptr;
    // A repeating area cannot join a page that has one: such a drop is
    // ignored.
    if (spread && ClipboardPaste::CheckRepeatingArea(data, document, spread) != 0) {
        // The result is true although nothing was placed, so the drop counts as dealt with.
        m_bAccepted = false;
        return true;
    }
    if (spread && data && DropOnMergeArea(*data, spread, paper)) {
        m_bAccepted = false;
        return true;
    }
    DWORD flags = ClipboardManager::kPastePage;
    // A single selected HTML text frame also permits the data to be pasted inline as web content.
    if (Selection* selection = m_pView->GetSelection())
        if (auto* text = dynamic_cast<TextObject*>(selection->GetSingleObject()); text && text->IsHtmlFrame())
            flags |= ClipboardManager::kPasteWebInline;
    // The flags follow the selection at this moment, so data accepted on entry can still be
    // refused here. The result is true either way. kPastePoint joins the flags just for the paste
    // itself, which takes the drop position.
    if (ClipboardManager::CanPaste(data, document, flags | DROPEFFECT_MOVE)) {
        ViewPasteTarget target(*m_pView);
        ClipboardPaste(0).Paste(data, &target, document, flags | ClipboardManager::kPastePoint, point.x, point.y, 0,
                                -1, true);
        m_pView->setFocus();
    }
    m_bAccepted = false;
    return true;
}
