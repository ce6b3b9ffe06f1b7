#pragma once

#include <array>

#include "platform/mfc/Types.h"

// Eight bytes that name something for good; all zero is the null id.
class UniqueID
{
public:
    using Bytes = std::array<BYTE, 8>;

    UniqueID() = default;
    UniqueID(const UniqueID&) = default;
    UniqueID& operator=(const UniqueID&) = default;
    virtual ~UniqueID();

    bool operator==(const UniqueID& other) const { return m_bytes == other.m_bytes; }
    bool operator!=(const UniqueID& other) const { return !(*this == other); }
    bool IsNull() const;

    // A new value from the system's random source; never begins with four
    // 0xFF bytes.
    void Generate();

    const Bytes& GetBytes() const { return m_bytes; }
    Bytes& GetBytes() { return m_bytes; }

private:
    Bytes m_bytes{};
};

// The permanent identity of a theme-graphic definition.
class ThemeGraphicID : public UniqueID
{
public:
    ThemeGraphicID() = default;
    ~ThemeGraphicID() override;
};
