#pragma once

#include <memory>

#include "app/IWebTabOrderTool.h"
#include "app/Tool.h"

class Layer;
class WebTabOrderVisitor;

// Numbers the objects of a form (or of a layer) and lets the user click
// them into a new order, each click one undo step. Ctrl+click picks the
// object to go on from. The tool ends by itself after the last number.
class WebTabOrderTool : public Tool, public IWebTabOrderTool
{
    DECLARE_DYNCREATE(WebTabOrderTool)

public:
    enum : UINT
    {
        IDS_STATUS_FORM = 3082,
        IDS_STATUS_LAYER = 3083,
    };

    WebTabOrderTool();
    ~WebTabOrderTool() override;

    void Start(DrawObject* object) override;
    bool IsFormMode() const override { return m_bFormMode; }
    // Every listed object loses its number; the list goes.
    void ClearNumbers();

    int GetNextNumber() const { return m_nNextNumber; }
    DrawObject* GetLastOrdered() const { return m_pLastOrdered; }

    // Tool.
    void OnLButtonDown(UINT flags, const CPoint& point) override;
    bool GetStatusText(CString& text) override;
    void Cancel() override;
    void Deactivate() override;
    void OnUpdate(CView* sender, LONG hint, CObject* hintObject) override;

private:
    void NumberList();
    DrawObject* FindListedObjectAt(const CPoint& paper);
    void Redraw(DrawObject* object);

    DrawObject* m_pRoot = nullptr;
    bool m_bFormMode = false;
    DrawObject* m_pLastOrdered = nullptr;
    std::unique_ptr<WebTabOrderVisitor> m_pList;
    int m_nNextNumber = 1;
};
