#pragma once

#include <QByteArray>

#include <map>

#include "platform/mfc/CString.h"

class IClassProperty;
class VCCompressionArchive;

// Large binary data of a package kept beside its property forks: each item
// is the package member "sidestore/<n>.bin", and a fork holds only the item's
// reference (the member name). A pass over the forks reaches the store
// through its document (IDocument::SideStore).
class VCSideStore
{
public:
    VCSideStore() = default;
    VCSideStore(const VCSideStore&) = delete;
    VCSideStore& operator=(const VCSideStore&) = delete;

    // Keeps the bytes and answers their new reference.
    CString Put(const QByteArray& bytes, bool isProtected);
    // The bytes of the reference: kept ones first, then the source
    // archive's member. Empty for a reference that is not of this store's
    // form or has no member.
    QByteArray Get(const CString& reference) const;
    bool IsProtected(const CString& reference) const;
    int GetCount() const { return int(m_items.size()); }

    // Items are read from the archive (not owned, may be null) on demand,
    // under its limits.
    void SetSource(VCCompressionArchive* archive) { m_source = archive; }
    // Writes every kept item; answers the archive's status.
    int WriteToArchive(VCCompressionArchive& archive) const;

    // True for "sidestore/<n>.bin" with n a decimal number of one to nine
    // digits.
    static bool IsReference(const CString& reference);

    // The store of the pass the node belongs to; null when the pass has none.
    static VCSideStore* Of(const IClassProperty* node);

private:
    struct Item
    {
        QByteArray bytes;
        bool isProtected = false;
    };
    std::map<int, Item> m_items;
    int m_nextNumber = 1;
    VCCompressionArchive* m_source = nullptr;
};
