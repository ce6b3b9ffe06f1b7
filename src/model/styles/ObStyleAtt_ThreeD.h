#pragma once

#include <memory>
#include <vector>

#include "model/styles/ObStyleAtt.h"
#include "model/styles/ObStyleAtt_3DComponent.h"
#include "platform/mfc/CRect.h"

class ThreeDObject;
namespace V3dApplet {
class Parameters;
}

// The 3-D effect of a style (kind 900): its own copy of a parameter set,
// the rectangle they were captured on, and one component per property a
// style may define. Applying it merges the defined properties into the
// first selected 3-D object's own parameters.
class ObStyleAtt_ThreeD : public ObStyleAtt_Object
{
    DECLARE_SERIAL(ObStyleAtt_ThreeD)

public:
    static const AttributeTable<ObStyleAtt_ThreeD>& GetAttributeTable();
    // The component ids, in the order the list holds them.
    static const std::vector<int>& ComponentIds();

    ObStyleAtt_ThreeD();
    // Keeps a copy of the parameters (none for null); no components yet.
    explicit ObStyleAtt_ThreeD(const V3dApplet::Parameters* parameters, int kindId = ObStyleKind::ThreeD);
    ObStyleAtt_ThreeD(const ObStyleAtt_ThreeD& other);
    ObStyleAtt_ThreeD& operator=(const ObStyleAtt_ThreeD&) = delete;
    ~ObStyleAtt_ThreeD() override;

    // Kind id, a copy of the parameters and the reference rectangle; builds
    // the components when there are none, then takes the other's ids.
    virtual void CopyValuesFrom(const ObStyleAtt_ThreeD& other);
    // Appends every component, in the fixed order.
    virtual void BuildComponents();
    // Stores the rectangle, then builds the components.
    virtual void SetReferenceRect(const CRect& rect);
    // With parameters, adds every component's id to the style's ids.
    void AddAllComponentIds(ObStyle& style) const;

    ObStyleAtt& CopyFrom(const ObStyleAtt& other) override;
    // Null without parameters, when the style defines none of 901 to 1060,
    // or when a selected object cannot take a 3-D effect (the selection may
    // have been changed by then). Objects inside a 3-D object
    // give their place in the selection to it. The parameters are the
    // first object's own with the style's defined properties put in, or
    // the style's when it has no 3-D effect yet.
    SelectionCmd* CreateSelectionCommand(const ObStyle& style, Selection* selection) const override;
    // The parameters the style gives an object whose own are these (none:
    // an object without a 3-D effect).
    V3dApplet::Parameters MergedParameters(const ObStyle& style, const V3dApplet::Parameters* own) const;
    void AppendDescription(CString& text, const ObStyle& style) const override;
    bool IsEqual(const ObStyleAtt* other) const override;
    bool IsEditable() const override { return false; }
    // The 3-D dialog on the edit sample wrapped with these parameters; on
    // OK the dialog's replace them. False, the parameters kept, without a
    // dialog.
    bool Edit(ObStyle& style) override;
    ObStyleAtt* CreateCopy() const override;

    // Runs the 3-D dialog on the sample, which it places on a document of
    // its own, with the renderer of the "Screen Renderer" setting; on OK
    // answers true with the dialog's parameters (null for none). The
    // dialog's library installs it.
    using ThreeDEditor = bool (*)(ThreeDObject& sample, std::unique_ptr<V3dApplet::Parameters>& result);
    static void SetThreeDEditor(ThreeDEditor editor);
    // The edit sample in a 3-D object of the default parameters, then of
    // these when given; the caller owns it.
    static ThreeDObject* CreateEditObject(const V3dApplet::Parameters* parameters);
    // "Instant3D" under the parent with its groups and the lights, one row
    // per component in its group, checked as the style defines them; a
    // group with a checked row is checked too.
    void AddToTree(ObStyleEditTree& tree, const ObStyle& style, void* parent) override;

    const V3dApplet::Parameters* GetParameters() const { return m_pParameters.get(); }
    void SetParameters(const V3dApplet::Parameters* parameters);
    const CRect& GetReferenceRect() const { return m_rcReference; }
    int GetComponentCount() const { return static_cast<int>(m_Components.size()); }
    ObStyleAtt_3DComponent* GetComponent(int index) const;

    // Schema 2: the object record, the rectangle, the parameters, the
    // components. A record of schema 1 gets the whole list, in order.
    void Serialize(CArchive& ar) override;
    // "ScalableSource", "Params", "Components".
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    void AdoptComponents();

    std::unique_ptr<V3dApplet::Parameters> m_pParameters;
    CRect m_rcReference;
    std::vector<std::unique_ptr<ObStyleAtt_3DComponent>> m_Components;

    // The component list at its place in the archive; a read list is
    // brought to the current form and relinked.
    void SerializeComponents(CArchive& ar, int schema);
};
