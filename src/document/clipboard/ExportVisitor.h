#pragma once

#include <memory>

#include "document/clipboard/NativeClipboardObjects.h"
#include "model/visitors/Visitor.h"

class Selection;

// Fills the clipboard record of a copy: the selected objects in the order
// a walk of the document meets them (masters, pages, the pasteboard, the
// theme-graphic store; non-printing layers too), each with its object
// style and the name of its layer.
class ExportVisitor : public Visitor
{
public:
    explicit ExportVisitor(const Selection& selection);

    int VisitDrawObject(DrawObject* object) override;
    int VisitThemeGraphicObject(ThemeGraphicObject* object) override;
    int VisitLayer(Layer* layer) override;
    int VisitPasteboardSpread(Spread* spread) override;
    int VisitThemeGraphicMgr(ThemeGraphicMgr* store) override;

    // Selected objects the walk did not meet (inline in text, say) follow,
    // in the selection's order.
    void AddUnmet();

    NativeClipboardObjects& GetClip() { return *m_pClip; }

private:
    void Add(DrawObject* object);

    const Selection& m_Selection;
    std::unique_ptr<NativeClipboardObjects> m_pClip;
};
