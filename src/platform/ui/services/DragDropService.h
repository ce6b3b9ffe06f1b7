#pragma once

#include <QPoint>
#include <QPointer>

#include <vector>

#include "platform/common/clipboard/DropEffect.h"

class COleDataSource;
class COleDropSource;
class QMimeData;
class QWidget;

// Drags of our own data. The desktop runs the drag (QDrag::exec); while a
// ScriptedDrag lives (in tests) its target widget gets Qt's own drag events
// instead, one for each scripted step.
class DragDropService
{
public:
    // Drags the source's data from the widget; answers the effect the drop
    // took, none when the drag was cancelled or nobody took it. The drop
    // source, when given, chooses the cursor after each change of effect.
    static DROPEFFECT DoDragDrop(COleDataSource& source, DROPEFFECT allowed, QWidget* dragSource,
                                 COleDropSource* dropSource = nullptr);
    // Whether a drag can leave the widget's window: a scripted drag is set
    // up, or the desktop takes drags (a display without one, such as the
    // offscreen platform, would only refuse them at once).
    static bool IsAvailable();
};

class ScriptedDrag
{
public:
    struct Step
    {
        QPoint position; // in the target's pixels
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        Qt::MouseButtons buttons = Qt::LeftButton;
        // Escape is pressed at this step.
        bool escape = false;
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
    // After each step of a drag with a drop source: whether the source
    // showed a cursor of its own (false for the desktop's).
    const std::vector<bool>& GetOwnCursors() const { return m_ownCursors; }

    // The same events for data that comes from another program: answers the
    // drop's effect and records the feedback into `feedback` when given.
    // A drop source is asked before each step whether the drag goes on
    // (a cancel leaves there, a drop drops there) and after it for the
    // cursor, recorded into ownCursors when given.
    static DROPEFFECT Deliver(QWidget* target, const QMimeData* data, DROPEFFECT allowed,
                              const std::vector<Step>& steps, bool drop,
                              std::vector<DROPEFFECT>* feedback = nullptr, COleDropSource* dropSource = nullptr,
                              std::vector<bool>* ownCursors = nullptr);

private:
    friend class DragDropService;
    ScriptedDrag* m_pPrevious;
    QPointer<QWidget> m_pTarget;
    std::vector<Step> m_steps;
    bool m_bDrop;
    std::vector<DROPEFFECT> m_feedback;
    std::vector<bool> m_ownCursors;
    int m_nDrags = 0;
};
