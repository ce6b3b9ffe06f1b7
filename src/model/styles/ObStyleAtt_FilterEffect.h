#pragma once

#include <memory>
#include <vector>

#include "model/styles/ObStyleAtt.h"
#include "model/styles/ObStyleAtt_FilterEffectComponent.h"
#include "platform/mfc/CRect.h"

class CLayerEffects;
class DornelDoc;
class DrawObject;

// The filter effects of a style (kind 400): its own copy of a set of layer
// effects, the rectangle the effects were captured on, and one component
// per property a style may define. Applying it merges the defined
// properties into each object's own layer effects.
class ObStyleAtt_FilterEffect : public ObStyleAtt_Object
{
    DECLARE_SERIAL(ObStyleAtt_FilterEffect)

public:
    static const AttributeTable<ObStyleAtt_FilterEffect>& GetAttributeTable();
    ObStyleAtt_FilterEffect();
    // Keeps a copy of the effects (none for null); no components yet.
    explicit ObStyleAtt_FilterEffect(const CLayerEffects* effects, int kindId = ObStyleKind::FilterEffect);
    ObStyleAtt_FilterEffect(const ObStyleAtt_FilterEffect& other);
    ObStyleAtt_FilterEffect& operator=(const ObStyleAtt_FilterEffect&) = delete;
    ~ObStyleAtt_FilterEffect() override;

    // Kind id, a copy of the effects and the reference rectangle; builds
    // the components when there are none, then takes the other's ids.
    virtual void CopyValuesFrom(const ObStyleAtt_FilterEffect& other);
    // Appends every component, in the fixed order.
    virtual void BuildComponents();
    // Stores the rectangle, then builds the components.
    virtual void SetReferenceRect(const CRect& rect);

    ObStyleAtt& CopyFrom(const ObStyleAtt& other) override;
    // Null without effects, when the style defines none of 401 to 828, or
    // without objects to apply to; otherwise the command that gives the
    // objects the merged effects (see BuildEffectsFor).
    SelectionCmd* CreateSelectionCommand(const ObStyle& style, Selection* selection) const override;
    void AppendDescription(CString& text, const ObStyle& style) const override;
    bool IsEqual(const ObStyleAtt* other) const override;
    ObStyleAtt* CreateCopy() const override;
    // "Filter Effects" under the parent, then one row per component in
    // their groups, checked as the style defines them; a group with a
    // checked row is checked too.
    void AddToTree(ObStyleEditTree& tree, const ObStyle& style, void* parent) override;
    // The effects dialog on a sample shape carrying these effects; on OK
    // the attribute takes the shape's effects. False without an editor.
    bool Edit(ObStyle& style) override;

    // Adds to the style's ids every id of each enabled effect, removes
    // those of each disabled one; nothing without effects.
    void SyncIdsFromEffects(ObStyle& style) const;
    // Whether the effect owning the id is present and enabled.
    bool IsEffectEnabledFor(int componentId) const;

    // The effects the object would take from the style: the object's own
    // effects with the style's defined properties merged in, and the
    // reference rectangle. False without effects or when the object cannot
    // have effects. The selection's last object sizes a locked drop shadow.
    bool BuildEffectsFor(const ObStyle& style, DrawObject& object, CLayerEffects& result,
                         CRect& referenceRect, const Selection* selection) const;

    const CLayerEffects* GetLayerEffects() const { return m_pEffects.get(); }
    CLayerEffects* GetLayerEffects() { return m_pEffects.get(); }
    void SetLayerEffects(const CLayerEffects* effects);
    const CRect& GetReferenceRect() const { return m_rcReference; }
    int GetComponentCount() const { return static_cast<int>(m_Components.size()); }
    ObStyleAtt_FilterEffectComponent* GetComponent(int index) const;

    // Builds the command that gives the selected objects the effects; set
    // by the commands library, which owns that command.
    using EffectsCommandMaker = SelectionCmd* (*)(const CLayerEffects& effects, const CRect& referenceRect);
    static void SetEffectsCommandMaker(EffectsCommandMaker maker);
    // Edits a set of layer effects in the effects dialog; set by the
    // library that owns that dialog.
    using EffectsEditor = bool (*)(DornelDoc* document, CLayerEffects& effects);
    static void SetEffectsEditor(EffectsEditor editor);

    // Schema 2: the object record, the rectangle, the effects, the
    // components.
    void Serialize(CArchive& ar) override;
    // "ScalableSource", "LayerEffects", "Components".
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    void AdoptComponents();

    std::unique_ptr<CLayerEffects> m_pEffects;
    CRect m_rcReference;
    std::vector<std::unique_ptr<ObStyleAtt_FilterEffectComponent>> m_Components;

    // The component list at its place in the archive; a read list is
    // brought to the current form and relinked.
    void SerializeComponents(CArchive& ar, int schema);
};
