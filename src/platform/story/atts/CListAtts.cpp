#include "platform/story/atts/CListAtts.h"

#include <QVector>
#include <stdexcept>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace Story {

IMPLEMENT_SERIAL(CListAtts, CAtt, 0)

const CListAtt* CListAtts::GetAt(int level) const
{
    if (level < 0 || level >= GetLevelCount())
        return nullptr;
    return m_levels[size_t(level)].get();
}

void CListAtts::SetAt(int level, const CListAtt* list)
{
    if (level < 0 || level >= CListAtt::kMaxLevels)
        throw std::out_of_range("list level out of range");
    if (size_t(level) >= m_levels.size())
        m_levels.resize(size_t(level) + 1);
    m_levels[size_t(level)] =
        list ? Kernel::CPtr<const CListAtt>(list->Clone()) : Kernel::CPtr<const CListAtt>();
    Trim();
}

void CListAtts::SetDefaultAt(int level)
{
    auto* list = new CListAtt(level % 2 == 0 ? ParaList::Bullet : ParaList::Number);
    Kernel::CPtr<const CListAtt> held(list);
    if (list->GetType() == ParaList::Bullet) {
        list->SetMarker({{CString(u"\u2022"), -1}});
    } else {
        list->SetMarker({{CString(), level}, {CString(u"."), -1}});
    }
    list->SetLeftIndent(18000 * (level + 1));
    list->SetFirstIndent(-18000);
    SetAt(level, list);
}

bool CListAtts::IsNone() const
{
    for (const auto& level : m_levels)
        if (level && level->GetType() != ParaList::None)
            return false;
    return true;
}

bool CListAtts::IsMultiLevel() const
{
    int count = 0;
    for (const auto& level : m_levels)
        if (level && level->GetType() != ParaList::None)
            ++count;
    return count > 1;
}

void CListAtts::Trim()
{
    while (!m_levels.empty() && !m_levels.back())
        m_levels.pop_back();
}

size_t CListAtts::GetHash() const
{
    size_t h = 0x1158;
    for (const auto& level : m_levels)
        h = HashCombine(h, level ? level->GetHash() : 0);
    return h;
}

bool CListAtts::IsEqual(const CAtt& other) const
{
    const auto& o = static_cast<const CListAtts&>(other);
    if (m_levels.size() != o.m_levels.size())
        return false;
    for (size_t i = 0; i < m_levels.size(); ++i)
        if (!AttEquals(m_levels[i].get(), o.m_levels[i].get()))
            return false;
    return true;
}

// Schema 0: level count, then per level a flag and, when set, the level's
// attribute in its own form.
void CListAtts::Serialize(CArchive& ar)
{
    CAtt::Serialize(ar);
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar.WriteCount(m_levels.size());
        for (const auto& level : m_levels) {
            ar << bool(level);
            if (level)
                CListAtt(*level).Serialize(ar);
        }
        return;
    }
    const ULONGLONG count = ar.ReadCount(1);
    if (count > ULONGLONG(CListAtt::kMaxLevels))
        throw CArchiveException(CArchiveException::badIndex);
    CListAtts read;
    for (ULONGLONG i = 0; i < count; ++i) {
        bool present = false;
        ar >> present;
        if (!present)
            continue;
        CListAtt level;
        level.Serialize(ar);
        read.SetAt(int(i), &level);
    }
    *this = read;
}

bool CListAtts::GetProperties(IClassProperty* node)
{
    if (!CAtt::GetProperties(node))
        return false;
    for (int i = 0; i < GetLevelCount(); ++i) {
        if (!m_levels[size_t(i)])
            continue;
        IClassProperty* child = node->AddChild(CString(u"Level"));
        child->SetValue(CString(u"Index"), CVariant(i));
        CListAtt copy(*m_levels[size_t(i)]);
        VorelGDI::Props::WriteObject(child, CString(u"List"), &copy);
    }
    return true;
}

bool CListAtts::SetProperties(IClassProperty* node)
{
    if (!CAtt::SetProperties(node))
        return false;
    QVector<IClassProperty*> children;
    node->GetChildren(CString(u"Level"), children);
    CListAtts read;
    for (IClassProperty* child : children) {
        CVariant v;
        int index = -1;
        if (!child->GetValue(CString(u"Index"), v) || !v.ToInt(index) || index < 0 ||
            index >= CListAtt::kMaxLevels || read.GetAt(index))
            return false;
        bool found = false;
        const std::unique_ptr<CListAtt> list =
            VorelGDI::Props::ReadOwnedObject<CListAtt>(child, CString(u"List"), found);
        if (!list)
            return false;
        read.SetAt(index, list.get());
    }
    *this = read;
    return true;
}

} // namespace Story
