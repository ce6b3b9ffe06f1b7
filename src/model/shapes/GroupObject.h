#pragma once

#include "model/DrawObject.h"

class PropertyExchange;

// Drawables held as children and moved, styled and drawn as one. The group's
// own geometry is its local transform; its bounds come from its members.
// Attributes given to the group pass on to every member, fills shifted so
// that one fill spreads over the whole group.
//
// Stored forms: docs/formats.md "Groups".
class GroupObject : public DrawObject
{
    DECLARE_SERIAL(GroupObject)

public:
    // "Group - %d objects" and the export name prefix "grp_".
    static constexpr UINT IdsDescription = 1960;
    static constexpr UINT IdsExportPrefix = 3246;

    GroupObject();
    GroupObject(const GroupObject& other);
    ~GroupObject() override;

    // A member answers CapabilityO (a nested group through this operation).
    virtual bool HasCapabilityOMember() const;
    // The group itself.
    virtual GroupObject* GetGroupForMember(DrawObject* member);
    virtual bool IsMemberOfSpecialGroup(DrawObject* member) const;

    // The local transform becomes the translation to the box's top-left
    // corner and the members move back by the same amount, so that nothing
    // moves on the page.
    void SetOriginToBBox();
    // The same, keeping the group's rotation and flip: the origin moves to
    // the box's top-left corner in the group's own axes.
    void NormaliseOrigin();

    bool IsCombined() const { return m_bCombined; }
    void SetCombined(bool combined) { m_bCombined = combined; }

    // DrawObject operations.
    void Serialize(CArchive& ar) override;
    int Accept(VisitorObject* visitor) override;
    bool CanCrop() const override;
    bool IsClosedShape(bool allowThreeD) const override;
    bool CanHaveLayerEffects() const override;
    bool IsEmpty() const override;
    bool SuitsFixedGraphic() const override;
    bool CapabilityC() const override;
    bool HasText() const override;
    CString GetDescription() const override;
    void SetPenFill(const VorelGDI::CFill* fill) override;
    void SetPenTransparency(const VorelGDI::CFill* transparency) override;
    void SetBrushFill(const VorelGDI::CFill* fill) override;
    void SetBrushTransparency(const VorelGDI::CFill* transparency) override;
    void SetLineStyle(const VorelGDI::CLineStyle* lineStyle) override;
    void SetBorder(const Border* border) override;
    // A group is never hit itself: its members are.
    bool HitTestRect(const CRect& rect, int param1, int param2, int* result) override;
    bool HitTest(const CPoint& point, int tolerance, int flags) override;
    void GetOutlineCurves(V2DPolyCurve& curves) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    int RenderContent(VorelGDI::CRenderContextStack& context) override;
    bool DrawFeedbackOutline(VorelGDI::CRenderContextStack& context) override;
    const CRuntimeClass* GetEditToolClass() const override;
    void OnTextHook1(int param1, int param2) override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    void CreatePorts(PortArray& ports) override;
    bool CapabilityO() const override;
    bool ExchangeProperties(PropertyExchange& ex) override;
    // The group's own attributes pass on to the members as they are put
    // back; the members' snapshots then give each its own again.
    void RestorePosition(const ObjectPosition& position, bool refresh) override;
    bool RestoresMemberPositions() const override { return true; }

private:
    // Every member drawable answers true (true for no member).
    template <typename Test> bool AllMembers(Test test) const;
    // Passes a fill on to each member, moved by the offset from the
    // member's world box corner to the group's.
    void PropagateFill(const VorelGDI::CFill* fill, void (DrawObject::*setter)(const VorelGDI::CFill*));
    bool ExchangeGroupProperties(PropertyExchange& ex);

    bool m_bCombined = false;
};
