#pragma once

#include "model/text/TextRenderer.h"

// Draws text as a preview button shows it: runs not flagged with glyph
// boolean 12 are greeked, a bar at the strike-out height from the run's
// first glyph to the line's right edge; flagged runs are drawn as text.
class PreviewButtonRenderer : public TextRenderer
{
public:
    using TextRenderer::TextRenderer;

    void VisitRun(const Story::CLinePart& line, int first, int end) override;
};
