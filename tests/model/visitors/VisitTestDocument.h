#pragma once

#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/LogoSpread.h"
#include "model/PasteboardSpread.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/visitors/Visitor.h"

#include <memory>
#include <string>

// A drawable with a name the tests record.
class NamedObject : public DrawObject
{
public:
    explicit NamedObject(std::string name) : m_Name(std::move(name)) {}
    std::string m_Name;
};

// Stands in for a drawable kind that is not built yet: it dispatches to the
// kind's own operation, handing itself over as that kind (the kind's parent
// chain starts at DrawObject, as every real kind's does).
template <typename Kind, int (VisitorObject::*Operation)(Kind*)> class KindObject : public NamedObject
{
public:
    using NamedObject::NamedObject;
    int Accept(VisitorObject* visitor) override
    {
        return visitor ? (visitor->*Operation)(reinterpret_cast<Kind*>(static_cast<DrawObject*>(this))) : 2;
    }
};

using TestThreeD = KindObject<ThreeDObject, &VisitorObject::VisitThreeDObject>;
using TestWarp = KindObject<WarpObject, &VisitorObject::VisitWarpObject>;
using TestThemeGraphicObject = KindObject<ThemeGraphicObject, &VisitorObject::VisitThemeGraphicObject>;
using TestRolloverAuto =
    KindObject<ThemeGraphicObjectRolloverAuto, &VisitorObject::VisitThemeGraphicObjectRolloverAuto>;
using TestNavBar = KindObject<NavBarObject, &VisitorObject::VisitNavBarObject>;
using TestThemeNavBar = KindObject<ThemeGraphicNavBarObject, &VisitorObject::VisitThemeGraphicNavBarObject>;
using TestGroup = KindObject<GroupObject, &VisitorObject::VisitGroupObject>;
using TestShapedFrame = KindObject<ShapedFrame, &VisitorObject::VisitShapedFrame>;
using TestECommForm = KindObject<ECommFormObject, &VisitorObject::VisitECommFormObject>;
using TestTable = KindObject<TableObject, &VisitorObject::VisitTableObject>;
using TestCalendarTable = KindObject<CalendarTableObject, &VisitorObject::VisitCalendarTableObject>;

// The name of a recorded node: a NamedObject's name, else the class name.
inline std::string NameOf(Tree* node)
{
    if (auto* named = dynamic_cast<NamedObject*>(node))
        return named->m_Name;
    return node->GetRuntimeClass()->m_lpszClassName;
}

// A site document as far as document walks see it: page, master and special
// spread arrays and an optional theme-graphic store.
class VisitTestDocument : public IDornelDoc
{
public:
    VisitTestDocument() : m_Pages(this, false), m_Masters(this, false), m_Specials(this, true) {}

    void UpdateAllViews(CView*, LONG, CObject*) override {}
    void RepairWebDirectories(DrawObject*) override {}

    int GetSpreadCount() override { return static_cast<int>(m_Pages.GetSize()); }
    Spread* GetSpread(int index) override { return m_Pages.GetAt(index); }
    int GetMasterSpreadCount() override { return static_cast<int>(m_Masters.GetSize()); }
    Spread* GetMasterSpread(int index) override { return m_Masters.GetAt(index); }
    Spread* GetSpecialSpread(int kind) override
    {
        if (kind < 0 || kind > 4)
            return nullptr;
        if (!m_Specials.GetAt(kind)) {
            Spread* spread = nullptr;
            if (kind == 0)
                spread = new PasteboardSpread(this, -1);
            else if (kind == 3)
                spread = m_bPlainLogo ? new Spread(this, -1) : new LogoSpread(this, -1);
            else
                spread = new Spread(this, -1);
            m_Specials.SetAtGrow(kind, spread);
        }
        return m_Specials.GetAt(kind);
    }
    ThemeGraphicMgr* GetThemeGraphicMgr() override { return m_pStore.get(); }
    int GetDocumentMode() override { return m_nMode; }

    Spread* AddPageSpread() { return AddTo(m_Pages); }
    Spread* AddMasterSpread() { return AddTo(m_Masters); }

    SpreadArray m_Pages;
    SpreadArray m_Masters;
    SpreadArray m_Specials;
    std::unique_ptr<ThemeGraphicMgr> m_pStore;
    bool m_bPlainLogo = false;
    int m_nMode = 0;

private:
    Spread* AddTo(SpreadArray& array)
    {
        auto* spread = new Spread;
        array.Add(spread);
        return spread;
    }
};
