#pragma once

#include <array>
#include <vector>

#include "web/export/ObjectLocation.h"

class Frame;

// The generated objects of one product item of an e-commerce form, found
// by the tags in their form info: where each control stands, and the text
// frames that label or show it. Options have ten slots; an option's radio
// buttons and their texts are indexed by radio index, with empty slots
// where a form has none.
struct ECommVisitorItem
{
    static constexpr int kOptionSlots = 10;

    ObjectLocation m_Picture;
    Frame* m_pShortDesc = nullptr;
    Frame* m_pLongDesc = nullptr;
    ObjectLocation m_IncludeBox;
    std::array<Frame*, kOptionSlots> m_FixedValueText{};
    std::array<ObjectLocation, kOptionSlots> m_OptionEdit;
    std::array<ObjectLocation, kOptionSlots> m_OptionCombo;
    std::array<ObjectLocationArray, kOptionSlots> m_OptionRadios;
    std::array<std::vector<Frame*>, kOptionSlots> m_OptionRadioTexts;
    std::array<Frame*, kOptionSlots> m_OptionPrompt{};
    ObjectLocation m_QuantityEdit;
    Frame* m_pQuantityLabel = nullptr;
    Frame* m_pNameText = nullptr;
    Frame* m_pItemLabel = nullptr;
    Frame* m_pPriceText = nullptr;
    Frame* m_pPriceLabel = nullptr;
    std::array<ObjectLocation, kOptionSlots> m_DummyOption;
};

using ECommVisitorItemArray = std::vector<ECommVisitorItem>;
