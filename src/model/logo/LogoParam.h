#pragma once

#include <vector>

#include "platform/mfc/CString.h"

class DrawObject;

// One parameter of a logo: the label its objects share and their kind. The
// objects are the logo's, in walk order, and not owned.
class LogoParam
{
public:
    enum Kind
    {
        Text = 0,
        Picture = 1
    };

    LogoParam() = default;
    LogoParam(const CString& name, int kind) : m_strName(name), m_nKind(kind) {}
    LogoParam(const LogoParam&) = default;
    LogoParam& operator=(const LogoParam&) = default;
    virtual ~LogoParam() = default;

    // Same kind and the same name (case-sensitive).
    bool IsSame(const LogoParam& other) const
    {
        return m_nKind == other.m_nKind && m_strName == other.m_strName;
    }

    const CString& GetName() const { return m_strName; }
    int GetKind() const { return m_nKind; }
    std::vector<DrawObject*>& GetObjects() { return m_Objects; }
    const std::vector<DrawObject*>& GetObjects() const { return m_Objects; }
    DrawObject* GetFirstObject() const { return m_Objects.empty() ? nullptr : m_Objects.front(); }

private:
    CString m_strName;
    int m_nKind = Text;
    std::vector<DrawObject*> m_Objects;
};
