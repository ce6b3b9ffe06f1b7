#pragma once

#include <QByteArray>

#include <vector>

#include "platform/common/properties/VCPropertySection.h"

class CFile;

// A property-set stream (the OLE form: a header, then sections of typed
// values by id). Strings of type VT_LPSTR are written in UTF-8 with the
// code-page property 1 saying so.
class VCPropertySet
{
public:
    // False for a stream that is not a property set, or whose offsets,
    // counts or sizes point outside it; the set is then empty.
    bool ReadFromBytes(const QByteArray& bytes);
    bool ReadFromStream(CFile& stream);
    QByteArray WriteToBytes() const;
    void WriteToStream(CFile& stream) const;

    // Null when the set has no section of that format.
    VCPropertySection* GetSection(const QUuid& formatId);
    // The section of that format, made when missing.
    VCPropertySection& AddSection(const QUuid& formatId);
    int GetSectionCount() const { return static_cast<int>(m_Sections.size()); }

private:
    std::vector<VCPropertySection> m_Sections;
};
