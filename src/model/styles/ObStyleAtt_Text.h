#pragma once

#include <memory>
#include <vector>

#include "model/styles/ObStyleAtt.h"
#include "model/styles/ObStyleAtt_TextComponent.h"

// Base of the text attributes of a style (character and paragraph): the
// list of components a style may define one by one. The kinds hold the
// values and build the components.
class ObStyleAtt_Text : public ObStyleAtt
{
    DECLARE_SERIAL(ObStyleAtt_Text)

public:
    ObStyleAtt_Text();
    explicit ObStyleAtt_Text(int kindId) : ObStyleAtt(kindId) {}
    ObStyleAtt_Text& operator=(const ObStyleAtt_Text&) = delete;
    ~ObStyleAtt_Text() override;

    // The kind id; builds the components on an empty list, then each takes
    // the id and flag of the other's component with the same id.
    virtual void CopyValuesFrom(const ObStyleAtt_Text& other);
    // Appends the kind's components; none here.
    virtual void BuildComponents();
    // Whether the style defines any of the kind's component ids.
    virtual bool HasAnyDefined(const ObStyle& style) const;

    // The base rule, then the components pairwise in order.
    bool IsEqual(const ObStyleAtt* other) const override;
    bool IsEditable() const override { return false; }

    int GetComponentCount() const { return static_cast<int>(m_Components.size()); }
    ObStyleAtt_TextComponent* GetComponent(int index) const;
    // The component with the id, or null.
    ObStyleAtt_TextComponent* FindComponent(int id) const;

    static const AttributeTable<ObStyleAtt_Text>& GetAttributeTable();
    // Schema 2: the base record, then the components. Schema 1 lists
    // gain "Text Highlight" after "Text Fill".
    void Serialize(CArchive& ar) override;
    // "Components".
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    ObStyleAtt_Text(const ObStyleAtt_Text& other);
    void AdoptComponents();

private:
    void SerializeComponents(CArchive& ar, int schema);

protected:
    std::vector<std::unique_ptr<ObStyleAtt_TextComponent>> m_Components;
};
