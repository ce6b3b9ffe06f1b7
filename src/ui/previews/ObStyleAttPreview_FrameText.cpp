/*
 * Builds a text frame sized from the window, fills it with placeholder text and applies the edited
 * style to it. The size is worked out in document units so that the base's real-size drawing
 * brings it back to the window's pixels. Since the base marks the picture stale on a resize, the
 * frame is made again to match.
 */
#include "ui/previews/ObStyleAttPreview_FrameText.h"

#include <algorithm>

#include "commands/SelectionAttributes.h"
#include "document/DornelDoc.h"
#include "document/TextGenerator.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/text/frames/Frame.h"
#include "platform/story/text/CStory.h"

namespace {
constexpr int kSentencesSkipped = 5;
constexpr int kLineEndsSkipped = 2;
// Text frames apply the style to their text.
constexpr int kTextMode = 1;
} // namespace

ObStyleAttPreview_FrameText::ObStyleAttPreview_FrameText(QWidget* parent) : ObStyleAttPreview_Text(parent)
{
}

ObStyleAttPreview_FrameText::~ObStyleAttPreview_FrameText() = default;

CString ObStyleAttPreview_FrameText::SampleText()
{
    // A temporary generator supplies the placeholder text, and a second one walks through it from
    // the start. The first piece has to be read before the generator moves on.
    TextGenerator generator(TextGenerator().GetText());
    for (int i = 0; i < kSentencesSkipped; ++i)
        generator.NextSentence();
    // The rest of the line; past its end and the next one; that line.
    CString text = generator.GetParagraph();
    for (int i = 0; i < kLineEndsSkipped; ++i)
        generator.NextParagraph();
    return text + generator.GetParagraph();
}

DrawObject* ObStyleAttPreview_FrameText::MakeSample(DornelDoc& document)
{
    Layer* layer = SampleLayer(document);
    if (!layer)
        return nullptr;
    CRect area = GetPreviewRect();
    area.DeflateRect(kMargin, kMargin);
    // Pixels to document units: a window 420 wide leaves 400 inside the margins, which is 300000
    // units. A window smaller than its margins still gives a frame of one pixel, 750 units, a
    // side.
    const CRect rect(0, 0, LONG(std::max(1, area.Width()) * kUnitsPerPixel),
                     LONG(std::max(1, area.Height()) * kUnitsPerPixel));
    auto* frame = new Frame;
    frame->AttachStoryLayout(document.GetStoryRoot(), nullptr);
    frame->ApplyDefaultAttributes(document.GetAttributesMgr(), rect);
    frame->FitToRect(rect, false);
    // Makes sure there is a column for the text to flow into.
    if (frame->HasNoColumns())
        frame->SetColumnCount(1);
    if (Story::CStory* story = frame->GetStory(0))
        story->SetText(SampleText());
    layer->AddObject(frame, true);
    frame->Compose();
    return frame;
}

void ObStyleAttPreview_FrameText::ApplyStyle(DornelDoc& document, DrawObject& sample)
{
    if (ObStyle* style = GetAttributes()) {
        // The selection ends with this block, before the sample is deleted.
        Selection one(&document, &sample);
        SelectionAttributes(one, kTextMode).ApplyObjectStyle(style);
    }
}
