#pragma once

#include <functional>

#include "model/themegraphics/ThemeGraphicObjectRollover.h"

// A rollover that links to a page found from the page it lies on (back,
// next, home, up, down) and shows itself enabled or disabled by whether
// there is one.
class ThemeGraphicObjectRolloverAuto : public ThemeGraphicObjectRollover
{
    DECLARE_SERIAL(ThemeGraphicObjectRolloverAuto)

public:
    enum State
    {
        NoState = 0,
        Enabled = 1,
        Disabled = 2
    };
    static constexpr int kSchema = 0;
    static const AttributeTable<ThemeGraphicObjectRolloverAuto>& GetAttributeTable();

    // Whether the object's link finds its page: the site's structure lies
    // above the model, so the document layer answers.
    using TargetTest = std::function<State(ThemeGraphicObjectRolloverAuto&)>;
    static void SetTargetTest(TargetTest test);

    ThemeGraphicObjectRolloverAuto();
    ThemeGraphicObjectRolloverAuto(ThemeGraphic* definition, int linkType);
    ThemeGraphicObjectRolloverAuto(const ThemeGraphicObjectRolloverAuto& other);
    ~ThemeGraphicObjectRolloverAuto() override;

    int GetLinkType() const { return m_nLinkType; }
    // Enabled with no page to start from or with a target, else disabled.
    State ComputeState();

    bool Regenerate() override;
    bool IsUpToDate() const override;

    int Accept(VisitorObject* visitor) override;
    void CopyFrom(const DrawObject* other) override;
    DrawObject* Clone() const override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    int m_nLinkType = 3;
    State m_nAppliedState = NoState;
};
