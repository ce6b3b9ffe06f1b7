#pragma once

#include "platform/story/atts/CParaAtts.h"
#include "platform/story/glyphs/CFieldExpander.h"

// The field expander of path text: on a closed path the paragraphs run on
// as one line (all but the last two), each hidden paragraph end shown as a
// space.
class PathTextFieldExpander : public Story::CFieldExpander
{
public:
    PathTextFieldExpander() = default;
    PathTextFieldExpander(const PathTextFieldExpander& other) = default;

    Kernel::CPtr<Story::CFieldExpander> BaseClone() const override;
    bool IsHiddenEop(const Story::CParagraph& paragraph) override;
    void BaseAdd(const Kernel::CPtr<const Story::CGlyph>& glyph,
                 const Kernel::CPtr<const Story::CGlyphAtts>& atts) override;
};
