/*
 * Sets the preview mode of the first selected picture, with Undo and Redo both going through Show.
 * Do reads the old value before it calls Redo; afterwards the picture would already hold the new
 * one.
 */
#include "commands/shapes/ImagePreviewCommand.h"

#include "commands/SelectionHints.h"
#include "model/Selection.h"
#include "model/pictures/SMetaFileObject.h"

namespace {
constexpr LONG kHintPreviews = 39;

SMetaFileObject* FirstPicture(const Selection* selection)
{
    return selection && selection->GetCount() > 0 ? dynamic_cast<SMetaFileObject*>(selection->GetAt(0)) : nullptr;
}
} // namespace

ImagePreviewCommand::ImagePreviewCommand(const Selection& selection, BYTE value)
    : SelectionCmd(selection), m_nNewValue(value)
{
}

ImagePreviewCommand::~ImagePreviewCommand() = default;

void ImagePreviewCommand::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    // The old value stays 0 when the first object is not such a picture; Show then sets nothing
    // but still updates the views.
    if (SMetaFileObject* picture = FirstPicture(GetSelection()))
        m_nOldValue = picture->GetPreviewMode() ? 1 : 0;
    Redo();
}

void ImagePreviewCommand::Show(BYTE value)
{
    if (!GetSelection())
        return;
    UpdateViews(SelectionHint::BeforeChange);
    if (SMetaFileObject* picture = FirstPicture(GetSelection()))
        picture->SetPreviewMode(value != 0);
    UpdateViews(kHintPreviews);
    UpdateViews(SelectionHint::AfterChange);
}

void ImagePreviewCommand::Redo()
{
    Show(m_nNewValue);
}

void ImagePreviewCommand::Undo()
{
    Show(m_nOldValue);
}
