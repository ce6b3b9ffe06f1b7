#pragma once

#include <vector>

#include "model/visitors/Visitor.h"
#include "platform/mfc/CRect.h"

// The bounds of a form's content: every object under its first layer, each
// box moved by its own translation, less the objects left out (and their
// children). The form layouts size forms around it.
class WebFormSizeVisitor : public Visitor
{
public:
    explicit WebFormSizeVisitor(std::vector<DrawObject*> leaveOut = {}) : m_LeaveOut(std::move(leaveOut)) {}

    // Nothing when the form's first child is not a layer.
    void Walk(DrawObject* form);
    const CRect& GetRect() const { return m_Rect; }

    int VisitDrawObject(DrawObject* object) override;
    int VisitLayer(Layer* layer) override;

private:
    std::vector<DrawObject*> m_LeaveOut;
    DrawObject* m_pLayer = nullptr;
    CRect m_Rect{0, 0, 0, 0};
};
