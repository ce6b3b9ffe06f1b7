#pragma once

#include "platform/kernel/CPtr.h"
#include "web/objects/IFrameObject.h"

template <typename Owner> class AttributeTable;

class ColourScheme;

namespace VorelGDI {
class BitmapResource;
}

// An inline frame showing a page of the hosted web-resources service (a
// form, a counter, a poll): the service address it was made with, its
// display name and a shape that fixes its width, its height or both in
// pixels. On the page it shows a picture of the service page, made off
// screen, or a coloured box with its name.
//
// Stored forms: docs/formats.md "Hosted web-service objects".
class IWebServiceObject : public IFrameObject
{
    DECLARE_SERIAL(IWebServiceObject)

public:
    static const AttributeTable<IWebServiceObject>& GetAttributeTable();
    static constexpr int kSchema = 3;

    IWebServiceObject();
    IWebServiceObject(const IWebServiceObject& other);
    ~IWebServiceObject() override;

    const CString& GetTarget() const { return m_strTarget; }
    void SetTarget(const CString& target) { m_strTarget = target; }
    const CString& GetShape() const { return m_strShape; }
    void SetShape(const CString& shape) { m_strShape = shape; }
    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    bool GetNeedsReplacement() const { return m_bNeedsReplacement; }
    void SetNeedsReplacement(bool on) { m_bNeedsReplacement = on; }
    VorelGDI::BitmapResource* GetPreview() const { return m_pPreview.get(); }

    // The width and height parts of Shape; "ANY" (or nothing) is free.
    CString GetShapeWidth() const;
    CString GetShapeHeight() const;
    // Colours 0, 1, 2 and 5 of the scheme as "%06x,%06x,%06x,%06x" in
    // red-green-blue order; a colour the scheme lacks is ffffff.
    static CString BuildSchemeString(const ColourScheme* scheme);
    // Unless other is this object: the frame, Target, Name, Shape and
    // NeedsReplacement; never the preview.
    virtual void CopyWebService(const IWebServiceObject& other);
    // Documents made in the design-template tools keep no replacement mark.
    static void SetTemplateAuthoring(bool on);

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    CString GetDescription() const override;
    CString GetTypeName() const override;
    void InvalidatePreview(int delay) override;
    DrawObject* UpdatePreview(int resolution, bool force) override;
    bool HasWidth() override;
    bool HasHeight() override;
    void CopyIFrame(const IFrameObject& other) override;
    void CopyFrom(const DrawObject* other) override;
    void ApplyTransform(const V2DLtGeneral& transform, int flags) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    CString m_strTarget;
    CString m_strShape;
    CString m_strName;
    bool m_bNeedsReplacement = false;
    Kernel::CPtr<VorelGDI::BitmapResource> m_pPreview;
};
