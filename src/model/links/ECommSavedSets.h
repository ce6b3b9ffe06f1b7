#pragma once

#include <utility>
#include <vector>

#include <QVector>

#include "platform/common/files/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

// The sets a site's user saved by name for later buttons: at most 100,
// names unique (case-sensitive, the first of equal names kept), new sets
// last. The record type gives GetSaveName, SetSaveName, Serialize,
// ExchangeProperties and ==. A schema below 0 means the archive form has
// no schema number of its own.
template <typename Record, int Schema> class ECommSavedSets
{
public:
    using RecordType = Record;
    static constexpr int kMaxSets = 100;

    int GetCount() const { return static_cast<int>(m_sets.size()); }
    bool IsEmpty() const { return m_sets.empty(); }
    const std::vector<Record>& GetSets() const { return m_sets; }
    const Record& GetAt(int index) const { return m_sets[static_cast<std::size_t>(index)]; }

    // The index of the first set of that name, or -1.
    int Find(const CString& saveName) const
    {
        for (std::size_t i = 0; i < m_sets.size(); ++i)
            if (m_sets[i].GetSaveName() == saveName)
                return static_cast<int>(i);
        return -1;
    }
    void Append(const Record& set) { m_sets.push_back(set); }
    void Replace(int index, const Record& set) { m_sets[static_cast<std::size_t>(index)] = set; }
    void Remove(int index) { m_sets.erase(m_sets.begin() + index); }
    void RemoveAll() { m_sets.clear(); }

    // What a read of the property form may have broken: the first 100 stay,
    // then the first set of each name.
    void Tidy()
    {
        if (m_sets.size() > kMaxSets)
            m_sets.resize(kMaxSets);
        std::vector<Record> kept;
        for (Record& set : m_sets) {
            bool seen = false;
            for (const Record& earlier : kept)
                seen = seen || earlier.GetSaveName() == set.GetSaveName();
            if (!seen)
                kept.push_back(std::move(set));
        }
        m_sets = std::move(kept);
    }

    // The sets as stored; a read replaces them.
    void Serialize(CArchive& ar)
    {
        if constexpr (Schema >= 0)
            VCFF::SerializeSchema(ar, Schema, Schema);
        LONG count = static_cast<LONG>(m_sets.size());
        VCFF::Serialize(ar, count);
        if (ar.IsStoring()) {
            for (Record& set : m_sets)
                set.Serialize(ar);
            return;
        }
        if (count < 0)
            throw CArchiveException(CArchiveException::badIndex);
        std::vector<Record> read;
        for (LONG i = 0; i < count; ++i) {
            Record set;
            set.Serialize(ar);
            read.push_back(std::move(set));
        }
        m_sets = std::move(read);
    }

    // A child of the key with one "item" per set, none when empty; a read
    // replaces the sets when the child is there, then tidies.
    bool Exchange(PropertyExchange& ex, const char16_t* key)
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            if (m_sets.empty())
                return true;
            IClassProperty* list = node->AddChild(key);
            for (Record& set : m_sets) {
                PropertyExchange item = ex.Child(list->AddChild(u"item"));
                if (!set.ExchangeProperties(item))
                    return false;
            }
            return true;
        }
        IClassProperty* list = node->FindChild(key);
        if (!list)
            return true;
        QVector<IClassProperty*> items;
        list->GetChildren(u"item", items);
        std::vector<Record> read;
        for (IClassProperty* child : items) {
            Record set;
            PropertyExchange item = ex.Child(child);
            if (!set.ExchangeProperties(item))
                return false;
            read.push_back(std::move(set));
        }
        m_sets = std::move(read);
        Tidy();
        return true;
    }

    bool operator==(const ECommSavedSets& other) const { return m_sets == other.m_sets; }

private:
    std::vector<Record> m_sets;
};
