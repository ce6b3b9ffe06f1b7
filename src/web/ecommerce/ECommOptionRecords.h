#pragma once

#include <array>
#include <cstddef>

#include "model/forms/NameValueList.h"
#include "model/links/ECommOptionInfo.h"

// An item's option slots as a product record's columns "Option%dStyle",
// "Option%dPrompt" and "Option%dValue" (and "Option%dName" for a cart that
// sends option names), numbered from 1.
class ECommOptionRecords
{
public:
    template <std::size_t N>
    static void Load(const NameValueList& record, std::array<ECommOptionInfo, N>& options,
                     std::array<bool, N>& present)
    {
        for (std::size_t slot = 0; slot < N; ++slot) {
            options[slot] = ECommOptionInfo();
            present[slot] = ECommOptionInfo::ReadOptionParameter(record, static_cast<int>(slot) + 1, options[slot]);
        }
    }

    template <std::size_t N>
    static void Save(NameValueList& record, const std::array<ECommOptionInfo, N>& options,
                     const std::array<bool, N>& present, bool writeName)
    {
        for (std::size_t slot = 0; slot < N; ++slot)
            ECommOptionInfo::WriteOptionParameters(record, static_cast<int>(slot) + 1,
                                                   present[slot] ? &options[slot] : nullptr, writeName);
    }
};
