#pragma once

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <map>

// The property types a section holds (the OLE property-set type codes).
enum VCPropertyType : std::uint16_t
{
    VT_I2 = 2,
    VT_I4 = 3,
    VT_BOOL = 11,
    VT_LPSTR = 30,
    VT_LPWSTR = 31,
    VT_FILETIME = 64,
};

// One typed value: integers and booleans (VARIANT_TRUE is -1) in number,
// strings in text, file times as 100-ns ticks since 1601 in number.
struct VCPropertyValue
{
    std::uint16_t type = VT_I4;
    std::int64_t number = 0;
    QString text;
};

// One section of a property set: a format identifier and values by id.
class VCPropertySection
{
public:
    VCPropertySection() = default;
    explicit VCPropertySection(const QUuid& formatId) : m_FormatId(formatId) {}

    const QUuid& GetFormatId() const { return m_FormatId; }
    // Null when the section has no such property.
    const VCPropertyValue* Get(std::uint32_t id) const;
    // Numbers for the integer, boolean and time types, text for strings.
    void Set(std::uint32_t id, std::int64_t number, std::uint16_t type);
    void Set(std::uint32_t id, const QString& text, std::uint16_t type = VT_LPSTR);
    void Remove(std::uint32_t id) { m_Values.erase(id); }
    const std::map<std::uint32_t, VCPropertyValue>& GetValues() const { return m_Values; }

    // A value of a type the codec does not know keeps the section readable
    // without it.
    static bool IsKnownType(std::uint16_t type);

private:
    QUuid m_FormatId;
    std::map<std::uint32_t, VCPropertyValue> m_Values;
};
