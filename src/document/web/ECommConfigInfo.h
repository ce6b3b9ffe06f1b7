#pragma once

// The site's e-commerce settings. The version given at construction is
// the form its settings are kept in.
class ECommConfigInfo
{
public:
    explicit ECommConfigInfo(int version = 1) : m_nVersion(version) {}

    int GetVersion() const { return m_nVersion; }

private:
    int m_nVersion;
};
