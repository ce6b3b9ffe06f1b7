/*
 * Stores a named link as a node of a tree. One attribute table lists the link and the name, and
 * copying, archiving and property exchange all run through it, while Tree handles its own part of
 * each. CleanBookmarkName stands apart and filters text for a name.
 */
#include "model/Bookmark.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(Bookmark, Tree, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kSchema = 0;

// The link, written even when it leads nowhere.
struct LinkTraits
{
    static Hyperlink Other(int seed)
    {
        Hyperlink link;
        link.SetURL(CString(QStringLiteral("https://example.org/%1").arg(seed)));
        return link;
    }
};

} // namespace

const AttributeTable<Bookmark>& Bookmark::GetAttributeTable()
{
    using namespace Attr;
    using Self = Bookmark;
    static const AttributeTable<Self> table(RUNTIME_CLASS(Bookmark), nullptr,
        Field(&Self::m_Link, u"Link", EmbeddedHeld<Hyperlink, LinkTraits>{}, Hyperlink(), Stored),
        Field(&Self::m_strName, u"name", String{}, CString(), Stored));
    return table;
}

Bookmark::Bookmark(const Bookmark& other) : Tree(other)
{
    CopyFrom(other);
}

// Copies only the fields in the table; the tree part is copied by the constructor through
// Tree(other).
Bookmark& Bookmark::CopyFrom(const Bookmark& other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

// Searches depth first through the bookmark and everything below it. A child that is not a
// Bookmark casts to null, which matches nothing, so its branch is skipped.
bool Bookmark::ContainsName(const Bookmark* bookmark, const CString& name)
{
    if (!bookmark || name.IsEmpty())
        return false;
    if (bookmark->m_strName == name)
        return true;
    for (const Tree* child = bookmark->GetFirstChild(); child; child = child->GetNextSibling())
        if (ContainsName(dynamic_cast<const Bookmark*>(child), name))
            return true;
    return false;
}

void Bookmark::Serialize(CArchive& ar)
{
    // Schema, tree part and own fields follow in this order for both reading and writing; changing
    // it would misread existing archives.
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    Tree::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
    VCTranslate::Translate(m_strName, VCTranslate::BookmarkName);
}

bool Bookmark::ExchangeProperties(PropertyExchange& ex)
{
    // The bookmark's own keys are read even when its children are refused.
    const bool tree = Tree::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    // The name is translated only after a read, and the tree's result counts only there.
    if (ex.IsStoring())
        return true;
    VCTranslate::Translate(m_strName, VCTranslate::BookmarkName);
    return tree;
}

// Keeps codes 32 to 126 and 160 to 255 and drops the rest, tabs and line breaks included. Curly
// quotes, as Unicode or as codes 0x91 to 0x94, are tested first because the range check would drop
// them: U+201C, A, U+2014, B, U+201D becomes "AB" in straight quotes, without the dash.
void CleanBookmarkName(CString& text)
{
    QString cleaned;
    cleaned.reserve(text.GetLength());
    for (const QChar ch : text.ToQString()) {
        const char16_t c = ch.unicode();
        if (c == 0x91 || c == 0x92 || c == 0x2018 || c == 0x2019)
            cleaned += u'\'';
        else if (c == 0x93 || c == 0x94 || c == 0x201C || c == 0x201D)
            cleaned += u'"';
        else if ((c >= 32 && c <= 126) || (c >= 160 && c <= 255))
            cleaned += ch;
    }
    text = CString(std::move(cleaned));
}
