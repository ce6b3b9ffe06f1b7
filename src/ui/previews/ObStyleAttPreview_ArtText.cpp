/*
 * Supplies the two steps that the Draw of the text base calls in turn: MakeSample builds a
 * composed artistic text on the sample layer, and ApplyStyle selects it and applies the edited
 * style. Both work on a document that lasts for one picture, so nothing is kept here but the mode.
 */
#include "ui/previews/ObStyleAttPreview_ArtText.h"

#include "commands/SelectionAttributes.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/text/arttext/ArtTextObject.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"

namespace {
constexpr const char16_t* kSampleText = u"Sample Text";
} // namespace

ObStyleAttPreview_ArtText::ObStyleAttPreview_ArtText(int mode, QWidget* parent)
    : ObStyleAttPreview_Text(parent), m_nMode(mode)
{
}

ObStyleAttPreview_ArtText::~ObStyleAttPreview_ArtText() = default;

DrawObject* ObStyleAttPreview_ArtText::MakeSample(DornelDoc& document)
{
    Layer* layer = SampleLayer(document);
    if (!layer)
        return nullptr;
    // Made after the layer check, so the early return has nothing to free. The text goes in before
    // Compose, which lays it out.
    auto* art = new ArtTextObject;
    art->CreateStory(document.GetStoryRoot());
    if (Story::CStory* story = art->GetArtStory())
        story->SetText(CString(kSampleText));
    layer->AddObject(art, true);
    art->Compose();
    return art;
}

void ObStyleAttPreview_ArtText::ApplyStyle(DornelDoc& document, DrawObject& sample)
{
    ObStyle* style = GetAttributes();
    if (!style)
        return;
    // The selection is a local, gone before Draw deletes the sample it refers to. Without a style
    // the sample is drawn as it was made.
    Selection one(&document, &sample);
    // All the text is selected, so that the text-level mode reaches it.
    one.EnsureTextSelection();
    if (Story::CSelection* text = one.GetTextSelection())
        sample.AddTextToSelection(text, 255);
    SelectionAttributes(one, m_nMode).ApplyObjectStyle(style);
}
