#pragma once

#include <vector>

#include "platform/mfc/CString.h"

class CArchive;
class IClassProperty;
template <typename Owner> class AttributeTable;

// One slide of a PDF slide show: the page it shows, how it comes in, how
// long it stays, the layers it leaves out and the sound it starts.
class PublishPDFPageSettings
{
public:
    // Transitions are 0 (the show's default) up to this.
    static constexpr int kLastTransition = 11;

    PublishPDFPageSettings() = default;
    explicit PublishPDFPageSettings(int page) : m_nPage(page) {}

    PublishPDFPageSettings* Clone() const { return new PublishPDFPageSettings(*this); }
    bool operator==(const PublishPDFPageSettings& other) const;
    bool operator!=(const PublishPDFPageSettings& other) const { return !(*this == other); }

    bool IsLayerExcluded(int layer) const;

    // Refuses a record whose values are out of range, leaving this one.
    void Serialize(CArchive& ar);
    bool GetProperties(IClassProperty* node) const;
    bool SetProperties(IClassProperty* node);

    static const AttributeTable<PublishPDFPageSettings>& GetAttributeTable();

    int m_nPage = 0;
    int m_nTransition = 0;
    // Seconds; 0 takes the show's default time.
    float m_fDuration = 0.0f;
    std::vector<int> m_ExcludedLayers;
    CString m_strMediaPath;
};
