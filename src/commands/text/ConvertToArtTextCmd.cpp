/*
 * Replaces a single text frame with an artistic text object that looks the same. Do builds the
 * object outside the document first: it gets a story, then the frame's text, then its layout. The
 * object is then inserted next to the frame, the frame is deleted, and the text is scaled if the
 * frame was. The new object ends up selected, both in the views and in the command itself.
 */
#include "commands/text/ConvertToArtTextCmd.h"

#include <cmath>
#include <memory>

#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/InsertObject.h"
#include "commands/text/PathTextEditCmd.h"
#include "commands/SelectionHints.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "platform/common/ResourceStrings.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/story/cmds/CCmdScaleText.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_DYNAMIC(ConvertToArtTextCmd, SelectionCmd)

namespace {
constexpr UINT IDS_FIT_TEXT_TO_CURVE = 34469;
// Scales closer to 1 than this leave the text as it is.
constexpr double kScaleTolerance = 0.000001;
} // namespace

ConvertToArtTextCmd::~ConvertToArtTextCmd() = default;

CString ConvertToArtTextCmd::GetDescription(int) const
{
    CString text = LoadResString(IDS_FIT_TEXT_TO_CURVE);
    // Menu texts carry an access key.
    const int amp = text.Find(u'&');
    // The first ampersand is removed; a text without one is returned as loaded.
    if (amp >= 0)
        text.Delete(amp, 1);
    return text;
}

void ConvertToArtTextCmd::InsertStory(Story::CStory& source, Story::CStory& destination, bool replace)
{
    PathTextEditCmd::InsertStoryText(source, destination, replace);
}

bool ConvertToArtTextCmd::CopyStory(Frame& frame, ArtTextObject& artText)
{
    Story::CStory* source = frame.GetStory(0);
    Story::CStory* destination = artText.GetArtStory();
    if (!source || !destination)
        return false;
    // With replace false the text is added after whatever the destination holds.
    InsertStory(*source, *destination, false);
    return true;
}

void ConvertToArtTextCmd::TakeFrameLayout(Frame& frame, ArtTextObject& artText)
{
    artText.SetTransform(frame.GetLocalTransform());
    const int align = frame.GetVAlignment();
    artText.SetVAlign(static_cast<Story::VAlign::Type>(align));
    Story::CColumn* first = frame.GetFirstColumn();
    Story::CColumn* column = artText.GetArtColumn();
    if (first && column) {
        const CRect box = first->GetFlowBox();
        column->SetFlowBox(box);
        // The baseline is taken over for top alignment alone; with other alignments the origin is
        // not set here.
        if (align == Story::VAlign::Top) {
            // The first line's baseline is known only once the column is composed, so composing is
            // forced when needed.
            if (!first->IsComposed())
                first->Compose();
            const std::shared_ptr<const Story::CComposedColumn> composed = first->GetComposed();
            // Artistic text sets its first baseline on the origin.
            if (composed && !composed->lines.empty())
                artText.SetOrigin(CPoint(box.left, composed->lines.front().GetBaseline()));
        }
    }
    if (const CLayerEffects* effects = frame.GetEffects())
        *artText.GetEffects(true) = *effects;
    artText.SetLabel(frame.GetLabel());
}

void ConvertToArtTextCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    // When the single object is no frame, document stays null too and the method leaves before
    // changing the document.
    auto* frame = dynamic_cast<Frame*>(GetSingleObject());
    auto* document = frame ? dynamic_cast<DornelDoc*>(GetSelection()->GetDocument()) : nullptr;
    Story::CStory* frameStory = frame ? frame->GetStory(0) : nullptr;
    if (!document || !frameStory)
        return;

    auto made = std::make_unique<ArtTextObject>();
    // CopyStory needs this story as its destination. Should it still fail, the unique_ptr frees
    // the object and nothing has been inserted.
    made->CreateStory(frameStory->GetRoot());
    if (!CopyStory(*frame, *made))
        return;
    TakeFrameLayout(*frame, *made);
    // This pointer stays usable after release() hands the object to InsertObject; the scaling and
    // the final selection need it.
    ArtTextObject* artText = made.get();
    const double scale = frame->GetScale().GetX();

    CmdTransaction transaction(document, CString());
    // The frame is the insertion's target, so it has to be in the document still; its delete comes
    // afterwards.
    transaction.DoDocumentCmd(
        Kernel::CPtr<DocumentCmd>(new InsertObject(made.release(), frame, InsertObject::BeforeTarget, false)));
    Selection onlyFrame(document, frame);
    Kernel::CPtr<SelectionCmd> remove(new DeleteCmd(true));
    remove->Execute(&onlyFrame, true);

    // The frame's horizontal scale goes into the text itself: 1.5 differs from 1 by 0.5 and scales
    // the text by 1.5, while 1.0000005 is skipped.
    if (std::abs(scale - 1.0) > kScaleTolerance) {
        Story::CSelection text(artText->GetArtStory()->GetRoot());
        text.SetCaret(artText->GetArtStory()->begin());
        text.SelectAll();
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdScaleText(scale)), &text);
    }

    Selection result(document, artText);
    UpdateViews(SelectionHint::Select, &result);
    SetSelection(result);
}
