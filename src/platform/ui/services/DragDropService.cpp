/*
 * Runs a drag either through QDrag or, while a script is installed, by sending drag events
 * straight to the script's target. Both ways consult the drop source and end in one effect. On the
 * desktop the questions come from an event filter and the cursor from a signal; in Deliver both
 * happen around each step. Scripts chain through g_pScript, so they must end in the reverse order
 * of their construction.
 */
#include "platform/ui/services/DragDropService.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <memory>

#include "platform/common/clipboard/COleDataSource.h"
#include "platform/ui/services/COleDropSource.h"
#include "platform/ui/services/DropSourceEventFilter.h"

namespace {

ScriptedDrag* g_pScript = nullptr;

DROPEFFECT Taken(const QDropEvent& event)
{
    // The accepted flag is tested first because a refused event still carries a proposed action.
    return event.isAccepted() ? DropEffect::FromAction(event.dropAction()) : DROPEFFECT_NONE;
}

} // namespace

DROPEFFECT DragDropService::DoDragDrop(COleDataSource& source, DROPEFFECT allowed, QWidget* dragSource,
                                      COleDropSource* dropSource)
{
    if (ScriptedDrag* script = g_pScript) {
        ++script->m_nDrags;
        // No QDrag takes the data over here, so this pointer keeps it alive until Deliver returns.
        std::unique_ptr<QMimeData> data(source.CreateMimeData());
        if (!script->m_pTarget)
            return DROPEFFECT_NONE;
        // The script's own lists are passed on, so feedback and cursors of several drags add up in
        // them, while each drag replays the same steps.
        return ScriptedDrag::Deliver(script->m_pTarget, data.get(), allowed, script->m_steps, script->m_bDrop,
                                     &script->m_feedback, dropSource, &script->m_ownCursors);
    }
    if (!dragSource)
        return DROPEFFECT_NONE;
    auto* drag = new QDrag(dragSource);
    drag->setMimeData(source.CreateMimeData());
    // The cursor is the source's to choose.
    QMetaObject::Connection cursor;
    if (dropSource)
        cursor = QObject::connect(drag, &QDrag::actionChanged, dragSource, [dropSource, dragSource](Qt::DropAction action) {
            // Continue means the source has set its own cursor on the widget; it is copied over
            // the drag's override cursor, if there is one.
            if (dropSource->GiveFeedback(DropEffect::FromAction(action)) == COleDropSource::Continue &&
                QGuiApplication::overrideCursor())
                QGuiApplication::changeOverrideCursor(dragSource->cursor());
        });
    // The source is asked about keys and buttons once the drag runs: the
    // filter then comes before the drag's own.
    std::unique_ptr<DropSourceEventFilter> asker;
    if (dropSource) {
        asker = std::make_unique<DropSourceEventFilter>(dropSource);
        // The zero timer fires in the event loop that exec runs, and Qt calls the filter installed
        // last first. With the filter as context, the timer does nothing once the filter is
        // destroyed.
        QTimer::singleShot(0, asker.get(), [filter = asker.get()] {
            QCoreApplication::instance()->installEventFilter(filter);
        });
    }
    const Qt::DropActions actions = DropEffect::ToActions(allowed);
    // Move wins whenever it is allowed: for copy and move together the preferred action is move.
    const Qt::DropAction preferred = (allowed & DROPEFFECT_MOVE) ? Qt::MoveAction : DropEffect::ToAction(allowed);
    const Qt::DropAction done = drag->exec(actions, preferred);
    const bool cancelled = asker && asker->IsCancelled();
    if (asker)
        QCoreApplication::instance()->removeEventFilter(asker.get());
    asker.reset();
    // The drop source goes when this call returns; the drag lives on a
    // little (its data no longer reaches the source then).
    QObject::disconnect(cursor);
    drag->deleteLater();
    // A cancel by the source overrides whatever action exec reported.
    return cancelled ? DROPEFFECT_NONE : DropEffect::FromAction(done);
}

bool DragDropService::IsAvailable()
{
    if (g_pScript)
        return true;
    const QString platform = QGuiApplication::platformName();
    return !platform.isEmpty() && platform != u"offscreen" && platform != u"minimal";
}

// Once an enter is accepted, the target gets exactly one closing event, a leave or a drop, on each
// path that returns. Three steps with `drop` set give an enter, two moves and a drop at the third
// position, with three feedback entries.
DROPEFFECT ScriptedDrag::Deliver(QWidget* target, const QMimeData* data, DROPEFFECT allowed,
                                 const std::vector<Step>& steps, bool drop, std::vector<DROPEFFECT>* feedback,
                                 COleDropSource* dropSource, std::vector<bool>* ownCursors)
{
    if (!target || steps.empty())
        return DROPEFFECT_NONE;
    const Qt::DropActions actions = DropEffect::ToActions(allowed);
    bool entered = false;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        if (dropSource) {
            const DWORD keys = DropEffect::KeyState(step.modifiers, step.buttons);
            const COleDropSource::Answer next = dropSource->QueryContinueDrag(step.escape, keys);
            if (next == COleDropSource::CancelDrag) {
                // A cancel at the first step comes before the enter, so the target sees no event
                // at all.
                if (entered) {
                    QDragLeaveEvent leave;
                    QCoreApplication::sendEvent(target, &leave);
                }
                return DROPEFFECT_NONE;
            }
            // A Drop answer at the first step is passed over, since nothing has been entered yet;
            // that step still sends its enter.
            if (next == COleDropSource::Drop && entered) {
                QDropEvent dropEvent(step.position, actions, data, step.buttons, step.modifiers);
                QCoreApplication::sendEvent(target, &dropEvent);
                return Taken(dropEvent);
            }
        }
        DROPEFFECT answer = DROPEFFECT_NONE;
        if (i == 0) {
            QDragEnterEvent enter(step.position, actions, data, step.buttons, step.modifiers);
            QCoreApplication::sendEvent(target, &enter);
            // A refused enter ends the drag with no leave, and nothing is added to the feedback.
            if (!enter.isAccepted())
                return DROPEFFECT_NONE;
            answer = enter.dropAction() == Qt::IgnoreAction ? DROPEFFECT_NONE : Taken(enter);
            entered = true;
        } else {
            QDragMoveEvent move(step.position, actions, data, step.buttons, step.modifiers);
            QCoreApplication::sendEvent(target, &move);
            answer = Taken(move);
        }
        if (feedback)
            feedback->push_back(answer);
        if (dropSource) {
            const bool own = dropSource->GiveFeedback(answer) == COleDropSource::Continue;
            if (ownCursors)
                ownCursors->push_back(own);
        }
    }
    const Step& last = steps.back();
    if (!drop) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(target, &leave);
        return DROPEFFECT_NONE;
    }
    // Sent even when the last move was refused; the target's answer to the drop itself decides the
    // effect.
    QDropEvent dropEvent(last.position, actions, data, last.buttons, last.modifiers);
    QCoreApplication::sendEvent(target, &dropEvent);
    return Taken(dropEvent);
}

ScriptedDrag::ScriptedDrag(QWidget* target, std::vector<Step> steps, bool drop)
    : m_pPrevious(g_pScript), m_pTarget(target), m_steps(std::move(steps)), m_bDrop(drop)
{
    g_pScript = this;
}

ScriptedDrag::~ScriptedDrag()
{
    g_pScript = m_pPrevious;
}
