#pragma once

#include <QVector>

#include "platform/common/VCObject.h"

template <typename Owner> class AttributeTable;

// The attribute ids a style defines: kind ids (1 to 7, 50, 101, 200, 400,
// 900) and component ids (51 to 63, 101 to 304, 400 to 829, 902 to 1058).
// Also used as a plain list of ids that an operation touches. The order
// is the order of insertion; Add keeps ids unique, Append does not.
class ObStyleAttBools : public VCObject
{
    DECLARE_SERIAL(ObStyleAttBools)

public:
    ObStyleAttBools() = default;
    ObStyleAttBools(const ObStyleAttBools& other);
    ObStyleAttBools& operator=(const ObStyleAttBools& other);
    ~ObStyleAttBools() override = default;

    // Replaces the list by a copy of the other's.
    virtual ObStyleAttBools& CopyFrom(const ObStyleAttBools& other);
    // Same length, and every id of this list is in the other.
    virtual bool Equals(const ObStyleAttBools& other) const;
    virtual void Clear();

    // Appends the id unless it is already there.
    void Add(int id);
    // Adds every id from first to last inclusive (each as Add).
    void AddRange(int first, int last);
    // Adds every kind and component id a style can define.
    void AddAll();
    // Appends without looking for the id.
    void Append(int id);
    // Removes the first occurrence; nothing when absent.
    void Remove(int id);
    // Removes every id from first to last inclusive.
    void RemoveRange(int first, int last);
    bool Contains(int id) const;
    // True when the two sets have at least one id in common.
    bool SharesAny(const ObStyleAttBools& other) const;
    bool IsEmpty() const { return m_Ids.isEmpty(); }

    int GetSize() const { return static_cast<int>(m_Ids.size()); }
    int GetAt(int index) const { return m_Ids.at(index); }
    const QVector<int>& GetIds() const { return m_Ids; }

    static const AttributeTable<ObStyleAttBools>& GetAttributeTable();
    // Schema 2: the count, then each id (32-bit).
    void Serialize(CArchive& ar) override;
    // "AttBools2": the ids in list order.
    bool GetProperties(IClassProperty* node) override;
    // Clears, then reads the older "AttBools" list when present, else
    // "AttBools2".
    bool SetProperties(IClassProperty* node) override;

private:
    QVector<int> m_Ids;
};
