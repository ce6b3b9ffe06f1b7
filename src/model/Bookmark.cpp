#include "model/Bookmark.h"

#include "model/PropertyFunctions.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(Bookmark, Tree, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kSchema = 0;
constexpr const char16_t* kLinkKey = u"Link";
constexpr const char16_t* kNameKey = u"name";
} // namespace

Bookmark::Bookmark(const Bookmark& other) : Tree(other)
{
    CopyFrom(other);
}

Bookmark& Bookmark::CopyFrom(const Bookmark& other)
{
    if (this != &other) {
        m_Link = other.m_Link;
        m_strName = other.m_strName;
    }
    return *this;
}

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
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    Tree::Serialize(ar);
    m_Link.Serialize(ar);
    VCFF::Serialize(ar, m_strName);
    VCTranslate::Translate(m_strName, VCTranslate::BookmarkName);
}

bool Bookmark::ExchangeProperties(PropertyExchange& ex)
{
    // The bookmark's own keys are read even when its children are refused.
    const bool tree = Tree::ExchangeProperties(ex);
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        WriteEmbeddedProperties(node, &m_Link, kLinkKey);
        WriteStringProperty(node, kNameKey, m_strName);
        return true;
    }
    ReadEmbeddedProperties(node, &m_Link, kLinkKey);
    ReadStringProperty(node, kNameKey, m_strName);
    VCTranslate::Translate(m_strName, VCTranslate::BookmarkName);
    return tree;
}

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
