#pragma once

#include <memory>

#include "model/GuidePositions.h"
#include "model/settings/Layout.h"
#include "model/shapes/GroupObject.h"
#include "platform/common/VCRect.h"

namespace VorelGDI {
class CColour;
}

// A designed logo on a page: a group whose children are its artwork, and
// which keeps the state of its design canvas beside it (natural size,
// canvas rectangle, layout, guides, colour and an identifier nothing here
// interprets). A logo without children is a placeholder of its canvas
// rectangle's size, drawn as a crossed frame; it is never pruned as an empty
// group and stays when its last child is deleted.
//
// The archive form is the group's; the canvas state travels only in the
// named-property form. Stored forms: docs/formats.md "Logos".
class LogoObject : public GroupObject
{
    DECLARE_SERIAL(LogoObject)

public:
    // "Logo - %d objects".
    static constexpr UINT IdsDescription = 1965;

    LogoObject();
    // The group's drawing state (transform, attributes, label, effects), not
    // its children; the logo's own members take their defaults.
    explicit LogoObject(const GroupObject& group);
    // The group part and the logo's members, but not the identifier.
    LogoObject(const LogoObject& other);
    ~LogoObject() override;

    bool HasChildren() const { return GetFirstChild() != nullptr; }

    void SetNaturalSize(LONG width, LONG height) { m_NaturalSize = CSize(width, height); }
    const VCRect& GetCanvasRect() const { return m_rcCanvas; }
    void SetCanvasRect(const VCRect& rect) { m_rcCanvas = rect; }
    const Layout& GetCanvasLayout() const { return m_CanvasLayout; }
    void SetCanvasLayout(const Layout& layout) { m_CanvasLayout = layout; }
    const GuidePositions& GetGuides() const { return m_Guides; }
    void SetGuides(const GuidePositions& guides) { m_Guides = guides; }
    const VorelGDI::CColour* GetCanvasColour() const { return m_pCanvasColour.get(); }
    // Stores a copy of the colour (none for null).
    void SetCanvasColour(const VorelGDI::CColour* colour);
    const CString& GetIdentifier() const { return m_strIdentifier; }
    void SetIdentifier(const CString& identifier) { m_strIdentifier = identifier; }

    // The canvas layout from the document's "DefaultLogoLayout" (the logo's
    // own document when none is given); nothing without either.
    void ApplyDefaultLayout(IDornelDoc* document);
    // The canvas layout differs from a new logo's, or guides or a canvas
    // colour are set.
    bool HasCanvasData() const;
    // Appends the object as the last child; unless told to skip, the text
    // wrap of the logo's spread follows.
    void AddObject(DrawObject* object, bool skipTextWrap);

    // The layout a new logo's canvas has: the default with centre guides.
    static Layout DefaultCanvasLayout();

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CSize GetNaturalSize() const override;
    // Never pruned as an empty group, never deleted with its last child.
    bool IsEmpty() const override;
    CString GetDescription() const override;
    bool GetContentSize(CSize& size) const override;
    void Transform(const V2DLtGeneral& transform) override;
    bool HitTestRect(const CRect& rect, int param1, int param2, int* result) override;
    bool HitTest(const CPoint& point, int tolerance, int flags) override;
    int RenderContent(VorelGDI::CRenderContextStack& context) override;
    ObjectPosition* CreatePosition(int mode) override;
    const CRuntimeClass* GetEditToolClass() const override;
    // The group part, the logo's members and copies of the children, so that
    // a duplicated logo keeps its artwork and its place.
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    friend class LogoObjectPosition;

    bool ExchangeLogoProperties(PropertyExchange& ex);
    void RenderPlaceholder(VorelGDI::CRenderContextStack& context);

    CSize m_NaturalSize;
    VCRect m_rcCanvas{0, 0, 0, 0};
    Layout m_CanvasLayout;
    CString m_strIdentifier;
    GuidePositions m_Guides;
    std::unique_ptr<VorelGDI::CColour> m_pCanvasColour;
};
