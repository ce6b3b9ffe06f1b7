/*
 * Filters the events of a view's viewport so that drags over it reach the current tool. Enter and
 * move events ask the tool for an effect, which is handed back to Qt as the drop action, and a
 * drop is accepted or ignored by what the tool returns. Along the way it counts the dotted overlay
 * shapes, for tests to look at afterwards.
 */
#pragma once

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QObject>
#include <QWidget>

#include "app/Tool.h"
#include "app/view/DornelView.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/clipboard/DropEffect.h"
#include "platform/ui/XorOverlay.h"

// Hands the drag events the view's client area receives to the current
// tool, as the view's drop target does.
class ToolDropForwarder : public QObject
{
public:
    explicit ToolDropForwarder(DornelView& view) : m_view(view)
    {
        view.viewport()->setAcceptDrops(true);
        view.viewport()->installEventFilter(this);
    }
    ~ToolDropForwarder() override
    {
        // The view must outlive this object, whose destructor still reaches for the viewport.
        m_view.viewport()->removeEventFilter(this);
        m_view.viewport()->setAcceptDrops(false);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            COleDataObject data;
            data.Attach(drag->mimeData());
            const CPoint at(drag->position().toPoint().x(), drag->position().toPoint().y());
            const UINT keys = DropEffect::KeyState(drag->modifiers(), drag->buttons());
            Tool* tool = m_view.GetCurrentTool();
            const int effect = event->type() == QEvent::DragEnter ? tool->OnDragEnter(&data, keys, at, 3)
                                                                   : tool->OnDragOver(&data, keys, at, 3);
            drag->setDropAction(DropEffect::ToAction(DROPEFFECT(effect)));
            // Accepted whatever the effect: Qt sends no moves after an enter that was refused.
            drag->accept();
            for (const XorOverlay::Primitive& shown : m_view.GetXorOverlay().GetPrimitives())
                dottedSeen += shown.dotted ? 1 : 0;
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            COleDataObject data;
            data.Attach(drop->mimeData());
            const CPoint at(drop->position().toPoint().x(), drop->position().toPoint().y());
            // The effect follows Ctrl alone, not what the last move answered.
            const DROPEFFECT effect = (drop->modifiers() & Qt::ControlModifier) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
            if (m_view.GetCurrentTool()->OnDrop(&data, int(effect), at, 0)) {
                drop->setDropAction(DropEffect::ToAction(effect));
                drop->accept();
            } else {
                drop->ignore();
            }
            return true;
        }
        default:
            // A leaving drag ends up here too and goes on to the viewport.
            return false;
        }
    }

    // Summed over events: two dotted shapes shown during each of three moves count as 6.
    int dottedSeen = 0;

private:
    DornelView& m_view;
};
