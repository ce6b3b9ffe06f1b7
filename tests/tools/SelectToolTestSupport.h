#pragma once

#include "model/Tree.h"
#include "platform/gdi/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/document/FixtureBox.h"

// A filled, labelled square box at a paper point, appended to the parent.
inline FixtureBox* AddSelectableBox(Tree* parent, const char16_t* label, int x, int y, int size)
{
    auto* box = new FixtureBox(size, size);
    box->SetLabel(label);
    box->SetTransform(V2DLtTranslate(x, y));
    const VorelGDI::CFillSolid fill(0x3080C0u);
    box->SetBrushFill(&fill);
    parent->AppendChild(box);
    return box;
}
