#pragma once

#include <QByteArray>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class PropertyExchange;
template <typename Owner> class AttributeTable;

// The protection setting of one web page: whether it is protected, and the
// protection set of the hosted service that guards it. The values other
// than the flag are issued by the service; they are stored and compared,
// never computed.
//
// Stored forms: docs/formats.md "Spread security attributes".
class SpreadSecurityAttributes : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(SpreadSecurityAttributes)

public:
    static const AttributeTable<SpreadSecurityAttributes>& GetAttributeTable();

    // Not protected, empty texts.
    SpreadSecurityAttributes() = default;
    SpreadSecurityAttributes(bool isProtected, const CString& name, const CString& hash, const QByteArray& key);
    SpreadSecurityAttributes(const SpreadSecurityAttributes& other);
    SpreadSecurityAttributes& operator=(const SpreadSecurityAttributes& other);
    ~SpreadSecurityAttributes() override = default;

    void Assign(const SpreadSecurityAttributes& other) { *this = other; }
    // All four values, compared exactly.
    virtual bool IsEqual(const SpreadSecurityAttributes& other) const;

    bool IsProtected() const { return m_bProtected; }
    void SetProtected(bool isProtected) { m_bProtected = isProtected; }
    const CString& GetHash() const { return m_strHash; }
    void SetHash(const CString& hash) { m_strHash = hash; }
    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    // Eight-bit text.
    const QByteArray& GetKey() const { return m_key; }
    void SetKey(const QByteArray& key) { m_key = key; }

    // Schema 1: the hash, the name, the key widened, the flag.
    void Serialize(CArchive& ar) override;
    // "Protected", "Hash", "Name", "Key" (widened).
    bool ExchangeProperties(PropertyExchange& ex) override;

    // The key between its eight-bit and its stored wide form; characters
    // that eight bits cannot hold are lost when narrowing.
    static CString WidenKey(const QByteArray& key);
    static QByteArray NarrowKey(const CString& key);

private:
    bool m_bProtected = false;
    CString m_strHash;
    CString m_strName;
    QByteArray m_key;
};
