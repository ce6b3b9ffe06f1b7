#pragma once

#include <memory>

class CArchive;
class PropertyExchange;

namespace Story {
class CMailMergeProvider;
}

// The merge part of merge-aware objects: the data source whose records the
// object shows, which the part owns.
//
// Stored forms: docs/formats.md "Merge areas".
class MergeObject
{
public:
    MergeObject();
    MergeObject(const MergeObject&) = delete;
    MergeObject& operator=(const MergeObject&) = delete;
    virtual ~MergeObject();

    // Null when the object has no data source of its own.
    Story::CMailMergeProvider* GetProvider() const { return m_pProvider.get(); }
    // Takes the provider (null drops it) and hands the previous one back to
    // the caller, so that commands can exchange them.
    Story::CMailMergeProvider* SetProvider(Story::CMailMergeProvider* provider);

    // The part's archive form and its named properties ("MMP", the provider
    // as a property object when it is one).
    void SerializeMergeObject(CArchive& ar);
    bool ExchangeMergeObjectProperties(PropertyExchange& ex);

private:
    std::unique_ptr<Story::CMailMergeProvider> m_pProvider;
};
