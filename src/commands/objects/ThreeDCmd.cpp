/*
 * Wraps selected objects in 3-D objects, changes the parameters of those that are 3-D already, and
 * takes wrappers off or puts them back. Do and Redo go through RunForward, which picks the change
 * by kind; Undo picks the opposite one. A change starts with Begin, builds a result selection in
 * the order of the old one, and ends in Finish, which stores that result. The next run thus works
 * on the objects the last one left, and the maps keyed by selection index still fit.
 */
#include "commands/objects/ThreeDCmd.h"

#include "commands/SelectionHints.h"
#include "commands/text/WrapperPlacement.h"
#include "document/DornelDoc.h"
#include "document/text/ObjectMoveQueue.h"
#include "model/Selection.h"
#include "model/shapes/ThreeDObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(ThreeDCmd, SelectionCmd)

namespace {
constexpr UINT IDS_APPLY_3D_EFFECTS = 1233;
constexpr UINT IDS_REMOVE_3D_EFFECTS = 1697;
} // namespace

ThreeDCmd::ThreeDCmd(int kind) : m_nKind(kind)
{
}

ThreeDCmd::ThreeDCmd(const V3dApplet::Parameters& parameters) : m_nKind(Apply), m_Parameters(parameters)
{
}

ThreeDCmd::~ThreeDCmd()
{
    // Set by Unapply, cleared by ApplyParameters: after an undo the emptied wrappers belong to
    // this command. One that has a parent or sibling is linked in somewhere and is not deleted.
    if (m_bOwnsMadeObjects) {
        for (auto& [index, made] : m_MadeObjects) {
            if (!made->GetParent() && !made->GetPreviousSibling() && !made->GetNextSibling())
                delete made;
        }
    }
}

CString ThreeDCmd::GetDescription(int) const
{
    return LoadResString(m_nKind == Remove ? IDS_REMOVE_3D_EFFECTS : IDS_APPLY_3D_EFFECTS);
}

Story::CCmd* ThreeDCmd::BaseClone() const
{
    return nullptr;
}

ThreeDObject* ThreeDCmd::GetMadeObject(int index) const
{
    const auto found = m_MadeObjects.find(index);
    return found == m_MadeObjects.end() ? nullptr : found->second;
}

void ThreeDCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    RunForward(false);
}

void ThreeDCmd::Redo()
{
    RunForward(true);
}

void ThreeDCmd::RunForward(bool replay)
{
    if (m_nKind == Apply)
        ApplyParameters();
    else if (m_nKind == PutBack)
        PutBackEffects(replay);
    else if (m_nKind == Remove)
        RemoveEffects(replay);
}

void ThreeDCmd::Undo()
{
    // Taking off and putting back undo each other. Passing true limits the run to the objects
    // flagged in m_WasThreeD.
    if (m_nKind == Apply)
        Unapply();
    else if (m_nKind == PutBack)
        RemoveEffects(true);
    else if (m_nKind == Remove)
        PutBackEffects(true);
}

bool ThreeDCmd::Begin(bool needObjects)
{
    Selection* stored = GetSelection();
    // ApplyParameters and Unapply pass false, so with them an empty selection still sends its
    // hints; the other changes stop here.
    if (!stored || !stored->GetDocument() || (needObjects && stored->IsEmpty()))
        return false;
    WrapperPlacement::CheckCanMove(*stored);
    UpdateViews(SelectionHint::BeforeChange);
    UpdateViews(SelectionHint::Deselect);
    return true;
}

void ThreeDCmd::Finish(Selection& result)
{
    if (auto* document = dynamic_cast<DornelDoc*>(result.GetDocument()))
        document->GetObjectMoveQueue().ApplyAll();
    SetSelection(result);
    UpdateViews(SelectionHint::Select, &result);
    UpdateViews(SelectionHint::AfterChange, &result);
    UpdateViews(SelectionHint::TextWrap, &result);
}

void ThreeDCmd::ApplyParameters()
{
    // Run twice, the method would find its own wrappers selected, record them in m_OldParameters
    // as 3-D from the start, and Unapply would no longer take them off.
    if (m_bApplied || !Begin(false))
        return;
    const Selection objects = *GetSelection();
    Selection result(objects.GetDocument());
    for (int i = 0; i < objects.GetCount(); ++i) {
        DrawObject* object = objects.GetAt(i);
        const auto kept = m_UnappliedParameters.find(i);
        if (auto* threeD = dynamic_cast<ThreeDObject*>(object)) {
            threeD->InvalidateBounds(DrawObject::InvalidateDelay);
            // An entry here also tells Unapply to restore parameters rather than unwrap the
            // object. The check keeps a Redo from replacing the first record.
            if (!m_OldParameters.contains(i))
                m_OldParameters[i] = std::make_unique<V3dApplet::Parameters>(threeD->GetParameters());
            threeD->SetParameters(kept != m_UnappliedParameters.end() ? kept->second : m_Parameters);
            result.AddObject(threeD);
            continue;
        }
        ThreeDObject*& made = m_MadeObjects[i];
        if (!made) {
            made = new ThreeDObject;
            made->SetParameters(m_Parameters);
        } else if (kept != m_UnappliedParameters.end() && made->GetParameters() != kept->second) {
            made->SetParameters(kept->second);
        }
        WrapperPlacement::MoveInto(*object, *made);
        result.AddObject(made);
    }
    m_bOwnsMadeObjects = false;
    m_bApplied = true;
    Finish(result);
}

void ThreeDCmd::Unapply()
{
    if (!m_bApplied || !Begin(false))
        return;
    const Selection objects = *GetSelection();
    Selection result(objects.GetDocument());
    for (int i = 0; i < objects.GetCount(); ++i) {
        DrawObject* object = objects.GetAt(i);
        auto* threeD = dynamic_cast<ThreeDObject*>(object);
        if (!threeD) {
            result.AddObject(object);
            continue;
        }
        threeD->InvalidateBounds(DrawObject::InvalidateDelay);
        m_UnappliedParameters[i] = threeD->GetParameters();
        const auto old = m_OldParameters.find(i);
        if (old != m_OldParameters.end()) {
            threeD->SetParameters(*old->second);
            result.AddObject(threeD);
        } else if (DrawObject* content = WrapperPlacement::MoveOut(*threeD)) {
            result.AddObject(content);
        } else {
            // With no content to take out, the 3-D object itself stays selected, so the indexes of
            // later objects do not shift.
            result.AddObject(threeD);
        }
    }
    m_bOwnsMadeObjects = true;
    m_bApplied = false;
    Finish(result);
}

void ThreeDCmd::ChangeEach(bool replay, const std::function<DrawObject*(DrawObject&, int)>& change)
{
    if (!Begin(true))
        return;
    const Selection objects = *GetSelection();
    if (!replay)
        m_WasThreeD.assign(static_cast<std::size_t>(objects.GetCount()), false);
    Selection result(objects.GetDocument());
    for (int i = 0; i < objects.GetCount(); ++i) {
        DrawObject* object = objects.GetAt(i);
        const auto index = static_cast<std::size_t>(i);
        // With three objects of which the first and last were changed, the flags are true, false,
        // true, and a replay calls the change for indexes 0 and 2. The size check covers a replay
        // with no first run, where the vector is empty.
        const bool chosen = !replay || (index < m_WasThreeD.size() && m_WasThreeD[index]);
        DrawObject* changed = chosen ? change(*object, i) : nullptr;
        if (!changed) {
            if (!replay)
                m_WasThreeD[index] = false;
            result.AddObject(object);
            continue;
        }
        m_WasThreeD[index] = true;
        result.AddObject(changed);
    }
    Finish(result);
}

void ThreeDCmd::RemoveEffects(bool replay)
{
    ChangeEach(replay, [this](DrawObject& object, int i) -> DrawObject* {
        auto* threeD = dynamic_cast<ThreeDObject*>(&object);
        DrawObject* content = threeD ? threeD->GetContentObject() : nullptr;
        if (!content || content == threeD)
            return nullptr;
        threeD->InvalidateBounds(DrawObject::InvalidateDelay);
        // The content was fetched before this, while the wrapper still held it. Once out, it
        // carries the wrapper as a parked object, and whatever Park hands back is kept for
        // PutBackEffects.
        WrapperPlacement::MoveOut(*threeD);
        m_Displaced[i] = WrapperPlacement::Park(*content, *threeD, RUNTIME_CLASS(ThreeDObject));
        return content;
    });
}

void ThreeDCmd::PutBackEffects(bool replay)
{
    ChangeEach(replay, [this](DrawObject& object, int i) -> DrawObject* {
        DrawObject* parked = WrapperPlacement::TakeParked(object, RUNTIME_CLASS(ThreeDObject));
        if (!parked)
            return nullptr;
        // Here the object is the content: its parked wrapper goes around it again, then effects
        // displaced by RemoveEffects return to it. On the first run of a put-back there are none.
        WrapperPlacement::MoveInto(object, *parked);
        if (auto displaced = m_Displaced.find(i); displaced != m_Displaced.end())
            WrapperPlacement::Unpark(object, displaced->second);
        return parked;
    });
}

V3dApplet::Parameters ThreeDCmd::DefaultParametersFor(DrawObject& object)
{
    V3dApplet::Parameters parameters;
    DrawObject* considered = &object;
    if (auto* solid = dynamic_cast<ThreeDObject*>(&object); solid && solid->GetContentObject())
        considered = solid->GetContentObject();
    auto* text = dynamic_cast<ArtTextObject*>(considered);
    if (!text)
        return parameters;
    int size = 0;
    if (Story::CStory* story = text->GetStory(0))
        if (Story::CParagraph* paragraph = story->GetParagraph(0); paragraph && paragraph->size() > 0)
            if (const Story::CGlyphAtts* atts = (*paragraph)[0].GetAtts())
                size = atts->Get(Story::GlyphInt::Size);
    // Integer division throughout: size 2400 gives 480 and then 48 for the other two, size 40
    // gives 8 and 0. Text without a readable first glyph leaves size 0 and so all three lengths 0.
    const int depth = size / 5;
    parameters.SetLength(0, depth);
    parameters.SetLength(2, depth / 10);
    parameters.SetLength(1, depth / 10);
    // The grey level is compared as a whole percentage: 101 gives 39 and changes the light, 102
    // gives 40 and does not.
    if (const auto* fill = dynamic_cast<const VorelGDI::CFillSolid*>(text->GetBrushFill()))
        if (VorelGDI::GetGreyLevelOf(fill->GetColour().GetTintedRGB()) * 100 / 255 < 40) {
            V3dApplet::Parameters::Light light = parameters.GetLight(0);
            light.SetAngles(110, 40);
            parameters.SetLight(0, light);
        }
    return parameters;
}
