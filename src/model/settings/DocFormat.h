#pragma once

#include "model/settings/PageSize.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

// One publication type the installation describes: a name, a page size, a
// document kind with its sub-kind, a category with two flags, and lengths
// (in document units) carried as read, parsed from one registry string.
class DocFormat : public CObject
{
public:
    DocFormat() { Reset(); }
    DocFormat(const DocFormat& other) : CObject() { *this = other; }
    ~DocFormat() override = default;

    // Copies every member; the name only when the source has one.
    virtual DocFormat& operator=(const DocFormat& other);
    virtual DocFormat* Clone() const { return new DocFormat(*this); }

    void Reset();
    // Three integers (kind, category and template codes), then the lengths:
    // width, height and the large length of a large publication; else the
    // first pair, width, height, the second pair and, for category 1 with
    // flag B, four extra lengths.
    bool Parse(const CString& text, bool large);
    void SetKind(long kindCode, long categoryCode, long templateCode);
    // A length: digits alone are twentieths of a point; anything else a
    // number with a unit suffix, bare numbers in points. Document units,
    // truncated toward zero.
    static int ParseLength(const CString& text);

    int GetKind() const { return m_nKind; }
    int GetSubKind() const { return m_nSubKind; }
    const PageSize& GetPageSize() const { return m_PageSize; }
    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    bool GetFlagA() const { return m_bFlagA; }
    bool GetFlagB() const { return m_bFlagB; }
    int GetCategory() const { return m_nCategory; }
    int GetLargeLength() const { return m_nLargeLength; }
    int GetFirst(int i) const { return m_nFirst[i]; }
    int GetSecond(int i) const { return m_nSecond[i]; }
    // Extra lengths 1 to 4.
    int GetExtra(int n) const;
    int GetValid() const { return m_nValid; }

private:
    int m_nKind = 2;
    PageSize m_PageSize;
    CString m_strName;
    bool m_bFlagA = true;
    bool m_bFlagB = false;
    int m_nCategory = 0;
    int m_nSubKind = 0;
    int m_nLargeLength = 0;
    int m_nFirst[2] = {-1, -1};
    int m_nExtra12[2] = {-1, -1};
    int m_nSecond[2] = {0, 0};
    int m_nValid = 1;
    int m_nExtra34[2] = {0, 0};
};
