#pragma once

#include <QPoint>
#include <QPointer>

#include <vector>

#include "platform/common/DropEffect.h"

class COleDataSource;
class QMimeData;
class QWidget;

// Drags of our own data. The desktop runs the drag (QDrag::exec); while a
// ScriptedDrag lives (in tests) its target widget gets Qt's own drag events
// instead, one for each scripted step.
class DragDropService
{
public:
    // Drags the source's data from the widget; answers the effect the drop
    // took, none when the drag was cancelled or nobody took it.
    static DROPEFFECT DoDragDrop(COleDataSource& source, DROPEFFECT allowed, QWidget* dragSource);
};

class ScriptedDrag
{
public:
    struct Step
    {
        QPoint position; // in the target's pixels
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        Qt::MouseButtons buttons = Qt::LeftButton;
    };

    // The drag enters at the first step, moves through the others and drops
    // at the last, or leaves there when `drop` is false.
    ScriptedDrag(QWidget* target, std::vector<Step> steps, bool drop = true);
    ~ScriptedDrag();
    ScriptedDrag(const ScriptedDrag&) = delete;
    ScriptedDrag& operator=(const ScriptedDrag&) = delete;

    // What the target answered at each step (drop excluded), in order.
    const std::vector<DROPEFFECT>& GetFeedback() const { return m_feedback; }
    int GetDragCount() const { return m_nDrags; }

    // The same events for data that comes from another program: answers the
    // drop's effect and records the feedback into `feedback` when given.
    static DROPEFFECT Deliver(QWidget* target, const QMimeData* data, DROPEFFECT allowed,
                              const std::vector<Step>& steps, bool drop,
                              std::vector<DROPEFFECT>* feedback = nullptr);

private:
    friend class DragDropService;
    ScriptedDrag* m_pPrevious;
    QPointer<QWidget> m_pTarget;
    std::vector<Step> m_steps;
    bool m_bDrop;
    std::vector<DROPEFFECT> m_feedback;
    int m_nDrags = 0;
};
