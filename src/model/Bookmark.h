#pragma once

#include "model/Hyperlink.h"
#include "model/Tree.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;

// One entry of the document's bookmark tree: a name and the link it leads
// to; its children are its sub-entries.
class Bookmark : public Tree
{
    DECLARE_SERIAL(Bookmark)

public:
    static const AttributeTable<Bookmark>& GetAttributeTable();

    Bookmark() = default;
    explicit Bookmark(const CString& name) : m_strName(name) {}
    // A copy starts detached, without sub-entries.
    Bookmark(const Bookmark& other);
    ~Bookmark() override = default;

    // The link and the name.
    virtual Bookmark& CopyFrom(const Bookmark& other);

    // Whether the bookmark or an entry below it has exactly that name;
    // never for an empty name.
    static bool ContainsName(const Bookmark* bookmark, const CString& name);

    Hyperlink& GetLink() { return m_Link; }
    const Hyperlink& GetLink() const { return m_Link; }
    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    Hyperlink m_Link;
    CString m_strName;
};

// The name a bookmark takes from a text: curly quotes become straight ones
// and only printable Latin-1 characters stay.
void CleanBookmarkName(CString& text);
