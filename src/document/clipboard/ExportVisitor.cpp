/*
 * Builds a clipboard record from a selection in two passes. The document walk calls the Visit
 * methods, which pass on selected objects only; AddUnmet then appends the rest. Both go through
 * Add, which drops repeats. The selection is held by reference and must outlive the visitor.
 */
#include "document/clipboard/ExportVisitor.h"

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/styles/ObStyle.h"

ExportVisitor::ExportVisitor(const Selection& selection)
    : m_Selection(selection),
      m_pClip(std::make_unique<NativeClipboardObjects>(dynamic_cast<DornelDoc*>(selection.GetDocument()), 0))
{
    SetSkipNonPrintingLayers(false);
}

void ExportVisitor::Add(DrawObject* object)
{
    // Keeps the first position of an object offered twice.
    for (INT_PTR i = 0; i < m_pClip->GetSize(); ++i)
        if (m_pClip->GetObject(int(i)) == object)
            return;
    ObStyle* style = object->GetObjectStyle();
    CString layerName;
    if (const auto* layer = dynamic_cast<const Layer*>(object->GetLayer()))
        if (const LayerInfo* info = layer->GetInfo())
            layerName = info->GetName();
    // An object without a style is recorded with a default id and a null style, one without layer
    // info with an empty name.
    m_pClip->AddObject(object, style ? style->GetId() : VCCryptoID(), style, layerName);
}

int ExportVisitor::VisitDrawObject(DrawObject* object)
{
    if (object && m_Selection.IndexOf(object) != -1)
        Add(object);
    return 0;
}

int ExportVisitor::VisitThemeGraphicObject(ThemeGraphicObject* object)
{
    VisitDrawObject(VisitAsParent<DrawObject>(object));
    return 0;
}

int ExportVisitor::VisitLayer(Layer*)
{
    return 0;
}

int ExportVisitor::VisitPasteboardSpread(Spread* spread)
{
    return VisitSpread(spread);
}

int ExportVisitor::VisitThemeGraphicMgr(ThemeGraphicMgr* store)
{
    return store ? VisitSpread(store) : 0;
}

// Call after the walk: with C, A, B selected and only A and B met, the record becomes A, B, C.
void ExportVisitor::AddUnmet()
{
    for (int i = 0; i < m_Selection.GetCount(); ++i)
        if (DrawObject* object = m_Selection.GetAt(i))
            Add(object);
}
