#pragma once

#include <QVector>

#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CString.h"

class CVariant;

// A key as the typed property readers and writers take it. A key written in
// code (u"...") is handed to the node as it stands, so that a pass over many
// objects makes no string for each of their keys; any other key is a string.
// Only ever a parameter: it refers to the caller's key.
class PropKey
{
public:
    PropKey(const char16_t* key) : m_literal(key ? key : u"") {}
    PropKey(const CString& key) : m_string(&key) {}
    PropKey(const PropKey&) = delete;
    PropKey& operator=(const PropKey&) = delete;

    IClassProperty* FindChild(const IClassProperty* node) const
    {
        return m_literal ? node->FindChild(m_literal) : node->FindChild(*m_string);
    }
    void GetChildren(const IClassProperty* node, QVector<IClassProperty*>& out) const
    {
        m_literal ? node->GetChildren(m_literal, out) : node->GetChildren(*m_string, out);
    }
    bool GetValue(const IClassProperty* node, CVariant& out) const
    {
        return m_literal ? node->GetValue(m_literal, out) : node->GetValue(*m_string, out);
    }
    IClassProperty* AddChild(IClassProperty* node) const
    {
        return m_literal ? node->AddChild(m_literal) : node->AddChild(*m_string);
    }
    void SetValue(IClassProperty* node, const CVariant& value) const
    {
        m_literal ? node->SetValue(m_literal, value) : node->SetValue(*m_string, value);
    }

private:
    const char16_t* m_literal = nullptr;
    const CString* m_string = nullptr;
};
