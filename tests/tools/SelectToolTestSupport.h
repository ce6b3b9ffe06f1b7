#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <string>
#include <vector>

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "platform/common/VCCmdStack.h"
#include "support/view/ViewHarness.h"

#include "model/Tree.h"
#include "platform/gdi/fills/CFillSolid.h"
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

// A left-button event at a paper point, queued for the view as the window
// system queues input while a handler runs.
inline void PostMouse(ViewHarness& harness, QEvent::Type type, const CPoint& paper, Qt::KeyboardModifiers modifiers)
{
    QWidget* area = harness.View().viewport();
    const QPoint at = harness.ToClient(paper);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QCoreApplication::postEvent(area,
                                new QMouseEvent(type, at, area->mapToGlobal(at), Qt::LeftButton, held, modifiers));
}

// Every undo step the document holds, newest first.
inline std::vector<std::u16string> UndoSteps(DornelDoc& document)
{
    std::vector<std::u16string> steps;
    VCCmdStack* stack = document.GetCmdStack();
    for (int i = 0; stack->CanUndo(i); ++i)
        steps.push_back(stack->GetUndoDescription(i, 100).GetString());
    return steps;
}

// Over the start (the pointer's own move first), pressed so that the wait
// for a drag sees a move coming, then moved to the end; the caller
// releases.
inline void PressAndMove(ViewHarness& harness, const CPoint& from, const CPoint& to,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    harness.PointerAt(from);
    harness.MoveTo(from);
    harness.Settle();
    harness.QueueMove(to);
    harness.Press(from, Qt::LeftButton, modifiers);
    harness.MoveTo(to);
}
