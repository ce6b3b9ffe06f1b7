/*
 * Stands in for the application's document, so that code under test finds the spread, the store
 * and the undo stack through the document interfaces. The constructor gives this to both the store
 * and the spread, and the getters hand out pointers that the document keeps owning. View updates
 * are only counted, for a test to read afterwards.
 */
#pragma once

// A document for the theme-graphic tests: one page spread with a layer,
// the store, and a command stack.

#include <memory>

#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/themegraphics/ThemeGraphicObject.h"
#include "model/themegraphics/ThemeGraphicSet.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CDocument.h"
#include "support/ThemeGraphicDrawings.h"

class ThemeGraphicTestDocument : public CDocument, public IDornelDoc, public IDocument
{
public:
    // Members are built in declaration order: the store first, then the spread, and both get this
    // before m_commands and m_hints exist.
    ThemeGraphicTestDocument()
        : m_store(std::make_unique<ThemeGraphicMgr>(this, -1)), m_spread(std::make_unique<Spread>(this, 0))
    {
    }
    ~ThemeGraphicTestDocument() override
    {
        // Pages first: their objects let their definitions go into the store.
        m_spread.reset();
        m_store.reset();
    }

    // Hint 48 counts in slot 1, which StoreHints reads; every other hint counts in slot 0.
    void UpdateAllViews(CView*, LONG hint, CObject*) override { ++m_hints[hint == 48 ? 1 : 0]; }
    void RepairWebDirectories(DrawObject*) override {}
    void* QueryService(int) override { return nullptr; }
    int GetSpreadCount() override { return 1; }
    Spread* GetSpread(int index) override { return index == 0 ? m_spread.get() : nullptr; }
    ThemeGraphicMgr* GetThemeGraphicMgr() override { return m_store.get(); }
    VCCmdStack* GetCmdStack() const override { return &m_commands; }

    // Null when the spread's first child is missing or is not a Layer.
    Layer* GetPageLayer() { return dynamic_cast<Layer*>(m_spread->GetFirstChild()); }
    ThemeGraphicMgr& Store() { return *m_store; }

    int StoreHints() const { return m_hints[1]; }

private:
    std::unique_ptr<ThemeGraphicMgr> m_store;
    std::unique_ptr<Spread> m_spread;
    mutable VCCmdStack m_commands;
    int m_hints[2] = {0, 0};
};

// A rectangle part of a drawing, labelled.
inline PolyCurveObject* MakePart(const CString& label, const RECT& box)
{
    return MakeThemeGraphicPart(label, box);
}

