/*
 * Holds one metadata key and value as plain strings. Both are stored as given: trimming and marker
 * removal happen in CImageTagList::Add, so SetValue bypasses them.
 */
#pragma once

#include "gallery/albums/IImageTag.h"

class CImageTag : public IImageTag
{
public:
    CImageTag() = default;
    CImageTag(const CString& key, const CString& value) : m_strKey(key), m_strValue(value) {}
    /* Reads through the interface, so any implementation can be copied. */
    explicit CImageTag(const IImageTag& other) : m_strKey(other.GetKey()), m_strValue(other.GetValue()) {}
    CImageTag(const CImageTag&) = default;
    CImageTag& operator=(const CImageTag&) = default;
    virtual ~CImageTag() = default;

    CString GetKey() const override { return m_strKey; }
    CString GetValue() const override { return m_strValue; }
    void SetKey(const CString& key) override { m_strKey = key; }
    void SetValue(const CString& value) override { m_strValue = value; }

private:
    CString m_strKey;
    CString m_strValue;
};
