/*
 * Turns the selected objects of each spread into one picture by exporting them to a temporary file
 * and importing that file as an embedded resource. Do converts spread by spread and collects the
 * pictures in m_pResults, the originals in m_Sources and the resources in m_Resources. Undo and
 * Redo then swap originals and pictures without exporting again. m_Connections holds the nodes
 * currently out of the tree, and m_State lets Undo and Redo run only in turn.
 */
#include "commands/objects/ConvertSelectionCmd.h"

#include <QDir>
#include <QTemporaryFile>

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/IFilterManager.h"
#include "model/IModelUIServices.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/commands/TreeConnection.h"
#include "model/resources/ResourceManager.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_DYNAMIC(ConvertSelectionCmd, SelectionCmd)

namespace {
constexpr UINT IDS_CONVERT_TO_PICTURE = 1842;
constexpr UINT IDS_CONVERTED = 1841;
constexpr UINT IDS_UNABLE_TO_CREATE_FILE = 1435;
constexpr UINT IDS_UNABLE_TO_OPEN_FILE = 1438;
} // namespace

ConvertSelectionCmd::ConvertSelectionCmd(IFilterManager* filters)
    : m_pFilters(filters ? filters : ModelServices::GetFilterManager())
{
}

// After Do or Redo these are the replaced originals, after Undo the pictures.
ConvertSelectionCmd::~ConvertSelectionCmd()
{
    // The records hold what is out of the document.
    for (auto& connection : m_Connections)
        connection->DeleteNode();
}

CString ConvertSelectionCmd::GetDescription(int) const
{
    return LoadResString(IDS_CONVERT_TO_PICTURE);
}

// The same id serves as the format text, which takes the path, and as the id of the warning.
// Without UI services nothing is shown.
void ConvertSelectionCmd::Warn(UINT stringId, const CString& path) const
{
    CString text;
    text.Format(LoadResString(stringId), path);
    if (IModelUIServices* services = ModelServices::GetUIServices())
        services->ShowWarning(stringId, text);
}

// Every failure returns before the tree is touched, so that spread keeps its objects and Do goes
// on with the next one.
bool ConvertSelectionCmd::ConvertSpread(Selection& objects, Spread* spread, int& counter)
{
    IDornelDoc* document = objects.GetDocument();
    ResourceManager* resources = document ? document->GetResourceManager() : nullptr;
    DrawObject* first = objects.GetFirstObjectOnSpread(spread);
    if (!first || !resources)
        return false;
    if (!m_pFilters) {
        // Without the program's filters there is nothing to export with.
        Warn(IDS_UNABLE_TO_CREATE_FILE, LoadResString(IDS_CONVERTED));
        return false;
    }
    const CString extension = m_pFilters->GetDefaultExtension();
    // Removed when it goes out of scope, whichever way this ends.
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("tessary-convert-XXXXXX.") + extension.ToQString()));
    if (!file.open()) {
        // A file that could not be opened has no final name yet, so the warning shows the
        // template.
        Warn(IDS_UNABLE_TO_CREATE_FILE, CString(file.fileTemplate()));
        return false;
    }
    // Closing only releases the handle, so the filters can open the path themselves; the file
    // stays on disk until the object is destroyed.
    file.close();
    const CString path(file.fileName());
    if (!m_pFilters->ExportSelection(objects, spread, path, CString())) {
        Warn(IDS_UNABLE_TO_CREATE_FILE, path);
        return false;
    }
    CString name;
    resources->MakeUniqueFileName(name, LoadResString(IDS_CONVERTED), counter, extension);
    Kernel::CPtr<VorelGDI::DocResource> resource = m_pFilters->ImportResource(path, resources, true);
    std::unique_ptr<DrawObject> picture(resource ? DrawObject::CreatePictureObjectForResource(resource.get())
                                                 : nullptr);
    if (!picture) {
        // The import may succeed without yielding a picture object; the resource is then taken out
        // of the manager again so that no unused entry stays behind.
        if (resource)
            resources->RemoveResource(resource.get());
        Warn(IDS_UNABLE_TO_OPEN_FILE, path);
        return false;
    }
    // The resource is embedded: it is known by its new name, not the
    // temporary file's.
    resource->SetFileName(name);
    m_Resources.push_back(resource);
    // A single object passes its wrap outline and cropping on to the picture. Several objects have
    // no one outline to pass on.
    if (objects.CountObjectsOnSpread(spread) == 1) {
        const WrapOutline& wrap = first->GetWrapOutline();
        picture->SetWrapOutlineRect(wrap.GetBorders(), wrap.GetWrapStyle(), wrap.GetWrapToSide());
        picture->SetCropToWrap(first->IsCropToWrap());
    }
    // The picture takes its place beside the first object, so its rectangle is needed in that
    // object's parent space. The inverse of the parent's world transform gives it: under a parent
    // shifted by 100, a left edge at 150 becomes 50. A transform that cannot be inverted is left
    // out.
    V2DLtGeneral intoParent;
    if (const DrawObject* parent = first->GetParentDrawObject(); parent && parent->GetWorldTransform().IsInvertible())
        intoParent = parent->GetWorldTransform().GetInverse();
    picture->FitToRect(objects.GetBoundsOnSpreadEx(spread, intoParent), false);
    DrawObject* placed = picture.release();
    // Listed before the replacement below takes the objects out of the tree; Redo uses this list
    // to disconnect them again.
    for (DrawObject* object = first; object; object = objects.GetNextObjectOnSpread(object))
        m_Sources.push_back(object);
    ReplaceObjectsOnSpread(&m_Connections, first, objects, spread, placed);
    m_pResults->AddObject(placed);
    return true;
}

void ConvertSelectionCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    UpdateViews(SelectionHint::BeforeChange);
    // The work is done on a validated copy, which becomes the stored selection only at the end, so
    // Undo selects the objects that were really considered.
    Selection objects = *GetSelection();
    objects.Validate();
    if (m_pFilters)
        m_pFilters->SetSaveOptionsPrompt(false);
    UpdateViews(SelectionHint::Deselect);
    m_pResults = std::make_unique<Selection>(objects.GetDocument());
    // Every spread's first object is checked before anything moves.
    std::vector<Spread*> spreads;
    for (Spread* spread = objects.GetFirstSpread(); spread; spread = objects.GetNextSpread(spread)) {
        const DrawObject* first = objects.GetFirstObjectOnSpread(spread);
        if (first && first->GetAnchorPlaceHolder())
            throw CInvalidArgException(u"objects anchored in text cannot be converted");
        spreads.push_back(spread);
    }
    m_State = State::Converted;
    int counter = 0;
    for (Spread* spread : spreads) {
        counter = 0;
        ConvertSpread(objects, spread, counter);
    }
    SetSelection(objects);
    UpdateViews(SelectionHint::Select, m_pResults.get());
    UpdateViews(SelectionHint::AfterChange, m_pResults.get());
}

void ConvertSelectionCmd::ReconnectAll()
{
    // Last out, first back in: each node returns to the tree as it stood when that node was taken
    // out. The list is emptied afterwards, ready for the nodes that leave next.
    for (auto it = m_Connections.rbegin(); it != m_Connections.rend(); ++it) {
        (*it)->Reconnect();
        if (auto* object = dynamic_cast<DrawObject*>((*it)->GetNode()))
            object->InvalidateBounds(DrawObject::InvalidateDelay);
    }
    m_Connections.clear();
}

void ConvertSelectionCmd::Undo()
{
    if (m_State != State::Converted)
        return;
    UpdateViews(SelectionHint::BeforeChange, m_pResults.get());
    UpdateViews(SelectionHint::Deselect, m_pResults.get());
    // Must come before the pictures are disconnected. Their records go into the same list, and
    // reconnecting later would put the pictures straight back.
    ReconnectAll();
    for (int i = 0; i < m_pResults->GetCount(); ++i)
        m_Connections.push_back(std::unique_ptr<TreeConnection>(m_pResults->GetAt(i)->Disconnect()));
    // The resources leave the manager, but m_Resources keeps its entries so that Redo can add them
    // again.
    if (ResourceManager* resources = GetSelection()->GetDocument()->GetResourceManager())
        for (const auto& resource : m_Resources)
            resources->RemoveResource(resource.get());
    m_State = State::Undone;
    UpdateViews(SelectionHint::Select);
    UpdateViews(SelectionHint::AfterChange);
}

void ConvertSelectionCmd::Redo()
{
    if (m_State != State::Undone)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    UpdateViews(SelectionHint::Deselect);
    // Added back before the pictures that use them return to the tree.
    if (ResourceManager* resources = GetSelection()->GetDocument()->GetResourceManager())
        for (const auto& resource : m_Resources)
            resources->AddResource(resource.get());
    ReconnectAll();
    // The originals go out in the order Do listed them, and their records are what the next Undo
    // reconnects.
    for (DrawObject* source : m_Sources)
        m_Connections.push_back(std::unique_ptr<TreeConnection>(source->Disconnect()));
    m_State = State::Converted;
    UpdateViews(SelectionHint::Select, m_pResults.get());
    UpdateViews(SelectionHint::AfterChange, m_pResults.get());
}
