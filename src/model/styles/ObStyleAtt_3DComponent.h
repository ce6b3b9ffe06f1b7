#pragma once

#include <memory>

#include "model/styles/ObStyleAtt.h"

namespace VorelGDI {
class CFillSolid;
}

// One property of a 3-D attribute's parameters, named by its component id
// (902 to 1058). Properties the 3-D effects have no counterpart for (the
// inner bevel width, the texture, the render quality, lights beyond the
// effects' own) are listed but disabled and show no value.
class ObStyleAtt_3DComponent : public ObStyleAtt_Component
{
    DECLARE_SERIAL(ObStyleAtt_3DComponent)

public:
    // No values of its own: the base's rows.
    static const AttributeTable<ObStyleAtt_3DComponent>& GetAttributeTable();
    // A light's five properties.
    enum class LightPart
    {
        None,
        Angle,
        Elevation,
        Colour,
        Enabled,
        Inverted,
    };

    ObStyleAtt_3DComponent();
    ObStyleAtt_3DComponent(ObStyleAtt* parent, int componentId);
    ~ObStyleAtt_3DComponent() override;

    // Copies the id.
    virtual void CopyFrom(const ObStyleAtt_3DComponent& other);
    using ObStyleAtt::CopyFrom;

    CString GetLabel() const override;
    // The editor group the row goes under: "3D Effects", "Bevel",
    // "Material", "Texture", "Render", or "Light 1" to "Light 8".
    CString GetGroup() const;
    // The value in the parent's parameters as display text; empty without
    // parameters, for a light colour (its swatch shows it) and for a
    // property the effects do not have.
    CString GetValueText() const override;
    // A light colour draws its swatch (as a solid fill); the rectangle
    // comes back unchanged.
    CRect GetValueRect(QPainter& dc, const CRect& rect) const override;
    bool IsEnabled() const override;
    bool IsEditable() const override { return false; }
    ObStyleAtt* CreateCopy() const override;

    // Which light (1 to 8, 0 for none) and which of its properties the id
    // names.
    static int LightOf(int componentId, LightPart* part = nullptr);
    // Whether the 3-D effects have a value the id names.
    static bool HasCounterpart(int componentId);

    // Schema 1, then the component record.
    void Serialize(CArchive& ar) override;
};
