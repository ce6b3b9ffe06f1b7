#pragma once

#include <span>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class HTMLAnnotationListOwner;

// A placement of the published page where code items may go, with the
// string of its default text (0: none).
struct HTMLAnnotationPlacement
{
    int placementId;
    UINT defaultTextId;
};

// One HTML code item: the code text an owner carries at one placement of
// the published page. An empty text means there is no code there.
class HTMLAnnotationElement
{
public:
    HTMLAnnotationElement() = default;
    HTMLAnnotationElement(HTMLAnnotationListOwner* owner, int placementId, const CString& text)
        : m_pOwner(owner), m_nPlacementId(placementId), m_strText(text)
    {
    }
    // A copy keeps owner, placement and text; it is not marked changed.
    HTMLAnnotationElement(const HTMLAnnotationElement& other)
        : m_pOwner(other.m_pOwner), m_nPlacementId(other.m_nPlacementId), m_strText(other.m_strText)
    {
    }
    HTMLAnnotationElement& operator=(const HTMLAnnotationElement& other);
    virtual ~HTMLAnnotationElement() = default;

    HTMLAnnotationListOwner* GetOwner() const { return m_pOwner; }
    void SetOwner(HTMLAnnotationListOwner* owner) { m_pOwner = owner; }
    int GetPlacementId() const { return m_nPlacementId; }
    const CString& GetText() const { return m_strText; }
    CString& GetText() { return m_strText; }
    void SetText(const CString& text) { m_strText = text; }
    // The placement's default text, with the version placeholders expanded
    // and "$DESC$" replaced by the owner's description; empty for a
    // placement without one.
    CString GetDefaultText() const;
    // Every placement, in table order.
    static std::span<const HTMLAnnotationPlacement> GetPlacements();
    // The string of the placement's default text; 0 for none.
    static UINT GetDefaultTextId(int placementId);

    // Set by the code editor when it stores a new text.
    bool IsChanged() const { return m_bChanged; }
    void SetChanged(bool changed) { m_bChanged = changed; }

private:
    HTMLAnnotationListOwner* m_pOwner = nullptr;
    int m_nPlacementId = 0;
    CString m_strText;
    bool m_bChanged = false;
};
