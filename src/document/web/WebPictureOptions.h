#pragma once

// How pictures are written when the site is published. The version given
// at construction is the form its settings are kept in; a reset returns
// to a new record of that version.
class WebPictureOptions
{
public:
    explicit WebPictureOptions(int version = 1) : m_nVersion(version) {}

    int GetVersion() const { return m_nVersion; }
    void Reset() { *this = WebPictureOptions(m_nVersion); }

private:
    int m_nVersion;
};
