#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

#include "platform/mfc/CString.h"

class CObject;

// One registry of the application: 0 the user's, 2 the installation's.
// Values live under keys (section paths such as "Settings\\Something") by
// name; each keeps its type: a string, an integer or raw bytes. Keys and
// names compare without regard to case and keep the case they were set in.
// The registry is kept in a text file (see docs/formats.md); every change to
// the user's registry rewrites it at once. The installation's is read-only.
class VCRegistry
{
public:
    enum class ValueType { String, Int, Binary };

    explicit VCRegistry(int type) : m_nType(type) {}
    int GetType() const { return m_nType; }
    bool IsReadOnly() const { return m_nType == 2; }
    // Where a value this registry lacks is read instead (the installation's
    // registry behind the user's); null for none. Writes stay here.
    void SetFallback(const VCRegistry* fallback) { m_pFallback = fallback; }

    // Binds the registry to its file and reads it. A missing file is an empty
    // registry; a file that cannot be read or is not a registry gives an empty
    // registry, false and GetError.
    bool Open(const QString& path);
    const QString& GetPath() const { return m_strPath; }
    const QString& GetError() const { return m_strError; }

    // The stored value, or the default when it is absent or of another type.
    CString GetString(const CString& key, const CString& name, const CString& def = CString()) const;
    int GetInt(const CString& key, const CString& name, int def = 0) const;
    bool GetBool(const CString& key, const CString& name, bool def = false) const;
    // Raw bytes: false when absent or of another type.
    bool Get(const CString& key, const CString& name, QByteArray& bytes) const;
    std::optional<ValueType> GetValueType(const CString& key, const CString& name) const;

    // False, with the registry and its file unchanged and GetError saying
    // why, when read-only, when the file cannot be written, or when it would
    // grow past what the reader takes (16 MB).
    bool Set(const CString& key, const CString& name, const CString& value);
    bool Set(const CString& key, const CString& name, int value);
    bool Set(const CString& key, const CString& name, const QByteArray& bytes);

    // An object's archive form kept as raw bytes. GetClass reads it into the
    // object; false when the value is missing or does not read whole (the
    // object then holds what was read before the fault).
    bool SetClass(const CString& key, const CString& name, CObject& object);
    bool GetClass(const CString& key, const CString& name, CObject& object) const;

    // The keys directly under key ("" for the top), in stored order.
    std::vector<CString> GetKeyList(const CString& key) const;
    // The value names under key, in stored order; sort type 0 keeps that
    // order, any other sorts them by name.
    std::vector<CString> GetValueNameList(const CString& key, int sortType = 0) const;
    // Removes the key, its values and every key under it.
    bool DeleteKey(const CString& key);
    // Makes the key (without values) when it is not there, so that it is
    // listed by GetKeyList; false when read-only or not written.
    bool CreateKey(const CString& key);

    // The text form of the file. ReadText replaces the contents; on a refusal
    // the registry is empty and GetError says why.
    QByteArray WriteText() const;
    bool ReadText(const QByteArray& text);

private:
    struct Value
    {
        QString m_strName;
        ValueType m_type = ValueType::String;
        QString m_strText;
        int m_nInt = 0;
        QByteArray m_bytes;
        bool operator==(const Value&) const = default;
    };
    struct Section
    {
        QString m_strKey;
        std::vector<Value> m_values;
    };

    const Value* Find(const CString& key, const CString& name) const;
    bool Store(const CString& key, Value value);
    bool Save();
    void SetAsideUnreadable();

    int m_nType;
    const VCRegistry* m_pFallback = nullptr;
    QString m_strPath;
    QString m_strError;
    // An unreadable file could not be set aside: saving would overwrite it.
    bool m_bUnsavable = false;
    std::vector<Section> m_sections;
};
