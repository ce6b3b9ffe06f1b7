/*
 * Puts a mesh warp object around the selected object, or takes one off, and lets derived commands
 * exchange meshes. The kind chooses the operation, and Undo runs the opposite one: Wrap against
 * Unwrap, Park against PutBackParked. Each of these four checks the selection, calls Begin, moves
 * the content in or out and ends with Finish, which stores the result as the selection the next
 * run starts from. Unwrap leaves the warp object with the command, while Park leaves it with the
 * content.
 */
#include "commands/shapes/WarpCmd.h"

#include "commands/SelectionHints.h"
#include "commands/text/WrapperPlacement.h"
#include "model/Selection.h"
#include "model/shapes/WarpObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/mesh/CWarpMesh.h"
#include "platform/raster/CLayerEffects.h"

IMPLEMENT_DYNAMIC(WarpCmd, SelectionCmd)

namespace {
constexpr UINT IDS_APPLY_MESH_WARP = 1640;
constexpr UINT IDS_REMOVE_MESH_WARP = 1644;
constexpr UINT IDS_MOVE_MESH_NODES = 1643;
constexpr UINT IDS_ADD_MESH_NODE = 1639;
constexpr UINT IDS_DELETE_MESH_NODES = 1642;
constexpr UINT IDS_CHANGE_NODE_TYPE = 1641;
constexpr UINT IDS_RESET_MESH = 1645;
constexpr UINT IDS_RESET_MESH_OUTLINE = 1646;

// The kinds that refuse a warp: they draw themselves in the browser, are
// rebuilt by the program, or are pictures the program draws itself.
constexpr const char* kUnwarpableKinds[] = {
    "WebFormObject",     "PdfFormObject",       "NavBarObject",     "RolloverObject", "PopupRolloverObject",
    "HTMLFragmentObject", "ThemeGraphicObject", "InlineFrameObject", "RSSFeedObject", "WebServiceObject",
    "SiteSearchObject",  "MergeAreaObject",     "PhotoGalleryObject", "AnimatedGifObject", "HotSpot",
    "RemotePictureObject", "IFrameObject",     "AnimatedGIFObject", "IWebServiceObject",
};

// The layer effects go from one object to the other; the giver's are
// dropped.
void MoveEffects(DrawObject& from, DrawObject& to)
{
    const CLayerEffects* effects = from.GetEffects();
    if (!effects)
        return;
    *to.GetEffects(true) = *effects;
    // The pointer read above belongs to the giver, so the copy has to be made before this release.
    from.ReleaseEffects();
    to.InvalidateBounds(DrawObject::InvalidateDelay);
}
} // namespace

WarpCmd::WarpCmd(UINT kind, int envelope) : m_nKind(kind), m_nEnvelope(envelope)
{
}

WarpCmd::~WarpCmd()
{
    // The command owns the warp object between an Unwrap and the next Wrap; otherwise it is in the
    // tree or there is none, and nothing is deleted here.
    if (m_bOwnsWarpObject)
        delete m_pWarpObject;
}

CString WarpCmd::GetDescription(int) const
{
    switch (m_nKind) {
    case Apply:
    case PutBack:
        return LoadResString(IDS_APPLY_MESH_WARP);
    case Remove:
    case RemoveAndPark:
        return LoadResString(IDS_REMOVE_MESH_WARP);
    case MoveNodes:
        return LoadResString(IDS_MOVE_MESH_NODES);
    case AddNode:
        return LoadResString(IDS_ADD_MESH_NODE);
    case DeleteNodes:
        return LoadResString(IDS_DELETE_MESH_NODES);
    case ChangeNodeType:
        return LoadResString(IDS_CHANGE_NODE_TYPE);
    case ResetMesh:
        return LoadResString(IDS_RESET_MESH);
    case ResetMeshOutline:
        return LoadResString(IDS_RESET_MESH_OUTLINE);
    default:
        return CString();
    }
}

Story::CCmd* WarpCmd::BaseClone() const
{
    return nullptr;
}

bool WarpCmd::CanWarp(const DrawObject& object)
{
    for (const char* kind : kUnwarpableKinds) {
        if (DrawObject::IsKindOfNamed(&object, kind))
            return false;
    }
    return true;
}

void WarpCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    RunForward();
}

void WarpCmd::Redo()
{
    // A first run that found nothing to change has nothing to replay.
    if (m_bActed)
        RunForward();
}

void WarpCmd::RunForward()
{
    switch (m_nKind) {
    case Apply:
        Wrap();
        break;
    case Remove:
        Unwrap();
        break;
    case PutBack:
        PutBackParked();
        break;
    case RemoveAndPark:
        Park();
        break;
    // The mesh editing kinds 6 to 11 have a description but no action here.
    default:
        break;
    }
}

void WarpCmd::Undo()
{
    if (!m_bActed)
        return;
    switch (m_nKind) {
    case Apply:
        Unwrap();
        break;
    case Remove:
        Wrap();
        break;
    case PutBack:
        Park();
        break;
    case RemoveAndPark:
        PutBackParked();
        break;
    default:
        break;
    }
}

bool WarpCmd::Begin()
{
    Selection* stored = GetSelection();
    if (!stored || !stored->GetDocument())
        return false;
    // Called ahead of the hints, so that if it throws no view has been told of a change.
    WrapperPlacement::CheckCanMove(*stored);
    UpdateViews(SelectionHint::BeforeChange);
    UpdateViews(SelectionHint::Deselect);
    return true;
}

// Needs a Begin that returned true, because the stored selection is used without a check.
void WarpCmd::Finish(DrawObject* object)
{
    Selection result(GetSelection()->GetDocument(), object);
    SetSelection(result);
    UpdateViews(SelectionHint::Select, &result);
    UpdateViews(SelectionHint::AfterChange, &result);
    UpdateViews(SelectionHint::TextWrap, &result);
}

void WarpCmd::MoveIntoWarp(DrawObject& object, WarpObject& warp)
{
    WrapperPlacement::MoveInto(object, warp);
    // Kept for MoveOutOfWarp: a frame object gives true here, is cleared while inside the warp,
    // and gets true back when it comes out.
    m_bFrameFlag = object.IsFrameObject();
    object.SetIsFrameObject(false);
    warp.TakeContentAttributes();
    MoveEffects(object, warp);
}

DrawObject* WarpCmd::MoveOutOfWarp(WarpObject& warp)
{
    DrawObject* content = WrapperPlacement::MoveOut(warp);
    if (!content)
        return nullptr;
    content->SetIsFrameObject(m_bFrameFlag);
    MoveEffects(warp, *content);
    content->InvalidateBounds(DrawObject::InvalidateDelay);
    return content;
}

void WarpCmd::Wrap()
{
    DrawObject* object = GetSingleObject();
    // Begin stands last in the test because it sends hints; an object refused earlier leaves the
    // views undisturbed.
    if (!object || !CanWarp(*object) || !Begin())
        return;
    // For Apply the first Do makes the warp, and Redo finds it still held from Unwrap. For Remove
    // this runs as Undo, with the warp that Unwrap took off, so no new mesh is made.
    const bool made = !m_pWarpObject;
    if (made)
        m_pWarpObject = new WarpObject;
    MoveIntoWarp(*object, *m_pWarpObject);
    // A warp this command made gets its mesh now; one it took off keeps
    // the mesh it was edited to.
    if (made) {
        m_pWarpObject->CreateMesh(NewMeshColumns, NewMeshRows);
        if (m_nEnvelope)
            m_pWarpObject->ApplyEnvelopeStyle(static_cast<UINT>(m_nEnvelope));
    }
    m_pWarpObject->InvalidateWarp();
    // In the tree again, the warp object must not be deleted by the destructor.
    m_bOwnsWarpObject = false;
    m_bActed = true;
    Finish(m_pWarpObject);
}

void WarpCmd::Unwrap()
{
    auto* warp = dynamic_cast<WarpObject*>(GetSingleObject());
    // A warp with no content, or one that gives itself as its content, has nothing to take out and
    // is left alone.
    if (!warp || !warp->GetContentObject() || warp->GetContentObject() == warp || !Begin())
        return;
    DrawObject* content = MoveOutOfWarp(*warp);
    m_pWarpObject = warp;
    m_bOwnsWarpObject = true;
    m_bActed = true;
    Finish(content);
}

void WarpCmd::Park()
{
    auto* warp = dynamic_cast<WarpObject*>(GetSingleObject());
    DrawObject* content = warp ? warp->GetContentObject() : nullptr;
    if (!content || content == warp || !Begin())
        return;
    MoveOutOfWarp(*warp);
    // The warp is attached to the content rather than kept by the command, so m_bOwnsWarpObject
    // stays false and the destructor leaves it.
    m_Displaced = WrapperPlacement::Park(*content, *warp, RUNTIME_CLASS(WarpObject));
    m_bActed = true;
    Finish(content);
}

void WarpCmd::PutBackParked()
{
    DrawObject* object = GetSingleObject();
    if (!object || !WrapperPlacement::FindParked(*object, RUNTIME_CLASS(WarpObject)) || !Begin())
        return;
    // The static cast rests on asking for the parked object by the WarpObject class.
    auto* warp = static_cast<WarpObject*>(WrapperPlacement::TakeParked(*object, RUNTIME_CLASS(WarpObject)));
    MoveIntoWarp(*object, *warp);
    // When this undoes a Park, m_Displaced holds what Park set aside; on the first run of PutBack
    // it is empty.
    WrapperPlacement::Unpark(*object, m_Displaced);
    warp->InvalidateWarp();
    m_bActed = true;
    Finish(warp);
}

bool WarpCmd::SwapMeshOfSelected(VorelGDI::CWarpMesh& mesh, bool* exchanged)
{
    auto* warp = dynamic_cast<WarpObject*>(GetSingleObject());
    if (!warp)
        return false;
    UpdateViews(SelectionHint::BeforeChange);
    VorelGDI::CWarpMesh current;
    // A warp without a mesh gives the default-made one in exchange.
    if (warp->GetMesh())
        current = *warp->GetMesh();
    // A warp's mesh lies over its content box; a mesh made for another box
    // (an object style's) is laid over this one now rather than when it is
    // next drawn.
    if (warp->GetContentObject() && warp->GetContentObject() != warp)
        mesh.SetSrcBBox(warp->GetContentBox(), true);
    // The warp's own mesh takes the values, so its resampler stays.
    warp->SetMesh(&mesh);
    // Assigned after SetMesh has read the incoming values; the other way round the warp would get
    // its own mesh back.
    mesh = current;
    if (exchanged)
        *exchanged = !*exchanged;
    warp->InvalidateWarp();
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
    return true;
}
