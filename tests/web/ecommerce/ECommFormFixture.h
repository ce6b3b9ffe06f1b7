/*
 * Puts an e-commerce form on the first page of a test document, fills it by hand and runs its
 * layout manager over it. A test gives LayoutForm a new manager, adds objects with Add or AddFrame
 * and marks their roles with Tagged. It then calls Layout, or puts Begin and the manager's End
 * around its own manager calls. Box and SizeOf read the results back for comparison with expected
 * rectangles.
 */
#pragma once

#include <cmath>
#include <ostream>
#include <vector>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/text/frames/Frame.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentFixture.h"
#include "web/ecommerce/ECommFormLayoutMgr.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/ECommObjectVisitor.h"

// GoogleTest finds PrintTo through the argument's own namespace, so this stays at global scope
// beside CRect. Inside ecommtest it would not be found, and a failed comparison would not show the
// four edges this way.
inline void PrintTo(const CRect& rect, std::ostream* out)
{
    *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

inline void PrintTo(const CSize& size, std::ostream* out)
{
    *out << size.cx << " x " << size.cy;
}

namespace ecommtest {

using Tag = WebFormObjectInfo;
using Mgr = ECommFormLayoutMgr;
constexpr int G = Mgr::kGap;

// Returns the object it was given, with its concrete type, so a call can wrap Add or AddFrame.
// Item, option and radio index together pair a control with its text: a label with 0, 0, 2 goes
// with the radio button that also has 0, 0, 2.
template <typename T> inline T* Tagged(T* object, int type, int item, int option = 0, int radio = 0)
{
    Tag* tag = object->GetWebFormObjectInfo(true);
    tag->SetECommType(type);
    tag->SetItemIndex(item);
    tag->SetOption(option);
    tag->SetRadioIndex(radio);
    return object;
}

// The bounding box moved by the object's own translation, rounded to whole units: a left edge of 0
// with a translation of 10.6 gives 11. Other parts of the transform are not applied.
inline CRect Box(DrawObject& object)
{
    CRect box(object.GetBBox(true));
    const V2DLtGeneral transform = object.GetLocalTransform();
    box.OffsetRect(static_cast<int>(std::lround(transform.GetDx())),
                   static_cast<int>(std::lround(transform.GetDy())));
    return box;
}

inline CSize SizeOf(DrawObject& object)
{
    const CRect box(object.GetBBox(true));
    return CSize(box.Width(), box.Height());
}

// An e-commerce form (or repeating form) on the first page, its objects
// put in by hand as the user or a wizard left them.
class LayoutForm
{
public:
    // The area takes over the manager, so pass a new one for each form. m_pForm stays null for a
    // repeating form, and Begin uses that to choose its call.
    explicit LayoutForm(Mgr* manager, bool merge = false)
    {
        if (merge) {
            auto* area = new ECommMergeForm(&m_Fixture.GetDocument(), ECommActionInfo::PayPal, manager);
            m_pArea = area;
            m_pObject = area;
        } else {
            auto* form = new ECommFormObject(manager);
            m_pArea = form;
            m_pObject = form;
            m_pForm = form;
        }
        // Tests of layouts within a transaction depend on this size: it is the one a form must not
        // shrink below.
        m_pObject->FitToRect(CRect(0, 0, 400000, 300000), false);
        GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(m_pObject, true);
        // The form is itself a spread with layers. Its objects go into its last layer, and one is
        // made if it has none.
        auto* spread = dynamic_cast<Spread*>(m_pObject);
        m_pLayer = spread->GetLastLayer();
        if (!m_pLayer) {
            m_pLayer = new Layer;
            m_pObject->AppendChild(m_pLayer);
        }
    }

    DornelDoc& GetDocument() { return m_Fixture.GetDocument(); }
    ECommArea& GetArea() { return *m_pArea; }
    ECommObjectVisitor Collect()
    {
        ECommObjectVisitor items;
        ECommObjectVisitor::CollectForm(items, *m_pArea);
        return items;
    }
    // The objects of the form's layer with that tag type.
    std::vector<DrawObject*> FindTagged(int type)
    {
        std::vector<DrawObject*> found;
        // Looks at direct children in layer order. Asking for the tag with false can give null,
        // and such objects are skipped.
        for (Tree* child = m_pLayer->GetFirstChild(); child; child = child->GetNextSibling())
            if (const Tag* tag = static_cast<DrawObject*>(child)->GetWebFormObjectInfo(false);
                tag && tag->GetECommType() == type)
                found.push_back(static_cast<DrawObject*>(child));
        return found;
    }
    DrawObject& GetObject() { return *m_pObject; }
    Mgr& GetManager() { return *m_pArea->GetLayoutMgr(); }

    // The object at a size, inside the form away from where any layout
    // puts it.
    template <typename T> T* Add(T* object, const CSize& size)
    {
        // Each object starts at the same spot, so one that a layout leaves alone is still found at
        // 200000, 150000.
        object->FitToRect(CRect(CPoint(200000, 150000), size), false);
        m_pLayer->AppendChild(object);
        return object;
    }
    Frame* AddFrame(const CSize& size, const char16_t* text = u"text")
    {
        auto* frame = new Frame;
        // The story layout is attached before the text is set, because the text goes into the
        // frame's story 0.
        frame->AttachStoryLayout(GetDocument().GetStoryRoot(), nullptr);
        frame->SetColumnCount(1);
        Add(frame, size);
        frame->GetStory(0)->SetText(CString(text), Story::CGlyphAtts::GetDefault());
        return frame;
    }

    // Each call needs a matching End on the manager. The cast below holds because m_pForm is null
    // only when the constructor made an ECommMergeForm.
    void Begin(CmdTransaction* transaction, bool reformat = true)
    {
        if (m_pForm)
            GetManager().BeginForm(&GetDocument(), transaction, false, reformat, m_pForm);
        else
            GetManager().BeginMergeForm(&GetDocument(), transaction, false, reformat,
                                        static_cast<ECommMergeForm*>(m_pArea));
    }
    // Tidying first makes the labels the kind offers.
    void Layout(CmdTransaction* transaction = nullptr, bool tidy = true)
    {
        Begin(transaction);
        if (tidy)
            GetManager().TidyAndLayout();
        else
            GetManager().Layout();
        GetManager().End();
    }

private:
    // Declared first, so the document exists before the constructor's body uses it. The pointers
    // below are not deleted by this class.
    DocumentFixture m_Fixture;
    ECommArea* m_pArea = nullptr;
    DrawObject* m_pObject = nullptr;
    ECommFormObject* m_pForm = nullptr;
    Layer* m_pLayer = nullptr;
};

inline const CSize kButton(52500, 18000);
// The natural size of check boxes and radio buttons, which keep it.
inline const CSize kTick(11250, 16500);

} // namespace ecommtest
