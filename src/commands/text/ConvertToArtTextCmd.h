#pragma once

#include "commands/SelectionCmd.h"

class ArtTextObject;
class Frame;
namespace Story {
class CStory;
}

// Turns one text frame into artistic text with the same text, transform,
// first column, effects and name. The insertion, the frame's delete and any
// text scaling are commands of their own in the open step, so they carry
// the undo: this command's Undo and Redo do nothing.
class ConvertToArtTextCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(ConvertToArtTextCmd)

public:
    ConvertToArtTextCmd() = default;
    ~ConvertToArtTextCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override {}
    void Redo() override {}
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    // The frame's text into the artistic text's story; false when either
    // has no story.
    static bool CopyStory(Frame& frame, ArtTextObject& artText);
    // The source's text over the whole destination, or after its end
    // (behind a line break when it holds text).
    static void InsertStory(Story::CStory& source, Story::CStory& destination, bool replace);

private:
    // Everything of the frame but its text: transform, alignment, column,
    // first baseline, effects and name.
    static void TakeFrameLayout(Frame& frame, ArtTextObject& artText);
};
