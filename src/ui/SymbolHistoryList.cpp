/*
 * Keeps the recent symbols in a deque, newest first, and moves them to and from one binary
 * registry value. Saving turns the list into a property tree, then XML, then a packed block;
 * loading checks which form the bytes have and takes either that path back or the archive path
 * through Serialize. Both loading paths collect into a local list that drops duplicates and stops
 * at the limit, and replace the member only once everything has been read.
 */
#include "ui/SymbolHistoryList.h"

#include <algorithm>

#include "platform/common/properties/PackedPropertyForm.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/common/VCRegistry.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"

namespace {

const CString kKey(u"Settings");
const CString kValue(u"Recent Symbols");
// These names are part of the stored value, so changing one makes values already saved unreadable.
const char16_t kRootName[] = u"document";
const char16_t kItemName[] = u"_item";
const char16_t kCharKey[] = u"Char";
const char16_t kFontKey[] = u"FontItem";
// Sixty-four symbols take a few kilobytes; a value claiming more is refused
// before room is taken for it.
constexpr quint32 kMaxUnpackedBytes = 1024u * 1024u;
constexpr UINT kReadGrowBytes = 4096;

} // namespace

SymbolHistoryList& SymbolHistoryList::Global()
{
    // Built on the first call, so it does not depend on the order in which other statics are set
    // up.
    static SymbolHistoryList list;
    return list;
}

void SymbolHistoryList::Add(const FontListItem& font, char16_t character)
{
    // The copy is made before anything is erased, because the font passed in may belong to an item
    // of this very list.
    const SymbolHistoryItem item(font, character);
    m_items.erase(std::remove(m_items.begin(), m_items.end(), item), m_items.end());
    m_items.push_front(item);
    // One removal is enough, as a call adds at most one item: 64 symbols and a new one make 65,
    // while a repeated one is erased first and leaves 64.
    if (int(m_items.size()) > kMaxItems)
        m_items.pop_back();
}

bool SymbolHistoryList::GetProperties(IClassProperty* node)
{
    if (!node)
        return false;
    // Children are added in list order, and that order alone records which symbol is the most
    // recent.
    for (const SymbolHistoryItem& item : m_items) {
        IClassProperty* child = node->AddChild(kItemName);
        child->SetValue(kCharKey, CVariant(int(item.m_character)));
        item.m_font.GetProperties(child->AddChild(kFontKey));
    }
    return true;
}

bool SymbolHistoryList::SetProperties(IClassProperty* node)
{
    if (!node)
        return false;
    QVector<IClassProperty*> children;
    node->GetChildren(kItemName, children);
    std::deque<SymbolHistoryItem> items;
    for (IClassProperty* child : children) {
        CVariant value;
        int character = 0;
        // The value must fit char16_t and not be 0; 65536, for instance, would be cut to 0. A bad
        // entry is skipped and the rest are still read.
        if (!child->GetValue(kCharKey, value) || !value.ToInt(character) || character <= 0 || character > 0xFFFF)
            continue;
        SymbolHistoryItem item;
        item.m_character = char16_t(character);
        if (!item.m_font.SetProperties(child->FindChild(kFontKey)))
            continue;
        // The first of two equal entries wins, which is the more recent one.
        if (std::find(items.begin(), items.end(), item) == items.end() && int(items.size()) < kMaxItems)
            items.push_back(item);
    }
    m_items = std::move(items);
    return true;
}

void SymbolHistoryList::Serialize(CArchive& ar)
{
    // The order of the fields is the format: a schema for the list, the count, then for each item
    // a schema, the character and the font. Storing and loading must change together.
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    if (ar.IsStoring()) {
        ar.WriteCount(m_items.size());
        for (SymbolHistoryItem& item : m_items) {
            VCFF::SerializeSchema(ar, kSchema, kSchema);
            WORD character = item.m_character;
            VCFF::Serialize(ar, character);
            item.m_font.Serialize(ar);
        }
        return;
    }
    const ULONGLONG count = ar.ReadCount(4);
    std::deque<SymbolHistoryItem> items;
    for (ULONGLONG i = 0; i < count; ++i) {
        VCFF::SerializeSchema(ar, kSchema, kSchema);
        SymbolHistoryItem item;
        WORD character = 0;
        VCFF::Serialize(ar, character);
        item.m_character = char16_t(character);
        // The font is read even for an item that will be dropped, because the next record starts
        // right behind it.
        item.m_font.Serialize(ar);
        if (character && std::find(items.begin(), items.end(), item) == items.end() &&
            int(items.size()) < kMaxItems)
            items.push_back(item);
    }
    m_items = std::move(items);
}

// Answers an empty array on failure, which Save takes as a reason to leave the stored value as it
// is.
QByteArray SymbolHistoryList::Write()
{
    try {
        VCClassPropertySession session(nullptr, false, false);
        IClassProperty* root = session.GetRoot()->AddChild(kRootName);
        if (!root || !GetProperties(root))
            return QByteArray();
        return PackedPropertyForm::Pack(VCPropertyXml::Write(*session.GetRoot()));
    } catch (const std::exception&) {
        return QByteArray();
    }
}

bool SymbolHistoryList::Read(const QByteArray& bytes)
{
    // Cleared first, so that a failed read leaves an empty list and not the earlier symbols.
    m_items.clear();
    if (PackedPropertyForm::IsPacked(bytes)) {
        QByteArray xml;
        // The limit is handed to the unpacker, so an oversized value fails before any XML is
        // parsed.
        if (!PackedPropertyForm::Unpack(bytes, kMaxUnpackedBytes, xml))
            return false;
        // Two handlers are needed because a CException is thrown as a pointer, which a handler for
        // std::exception does not match.
        try {
            VCClassPropertySession session(nullptr, false, true);
            VCPropertyXml::Read(xml, *session.GetRoot());
            IClassProperty* root = session.GetRoot()->FindChild(kRootName);
            return root && SetProperties(root);
        } catch (const std::exception&) {
        } catch (CException*) {
        }
        m_items.clear();
        return false;
    }
    // Bytes without the packed mark are taken as the archive form; if they are not that either,
    // the exception ends in an empty list.
    try {
        CMemFile file(bytes, kReadGrowBytes);
        CArchive in(&file, CArchive::load);
        Serialize(in);
        return true;
    } catch (const std::exception&) {
    } catch (CException*) {
    }
    m_items.clear();
    return false;
}

bool SymbolHistoryList::Load(const VCRegistry& registry)
{
    QByteArray bytes;
    if (!registry.Get(kKey, kValue, bytes)) {
        m_items.clear();
        return false;
    }
    return Read(bytes);
}

bool SymbolHistoryList::Save(VCRegistry& registry)
{
    const QByteArray bytes = Write();
    return !bytes.isEmpty() && registry.Set(kKey, kValue, bytes);
}

void SymbolHistoryList::LoadGlobal()
{
    VCAppRegistry* app = VCAppRegistry::Instance();
    // Without an application registry nothing is loaded and the list stays as it is.
    if (VCRegistry* registry = app ? app->GetRegistry(0) : nullptr)
        Global().Load(*registry);
}

void SymbolHistoryList::SaveGlobal()
{
    VCAppRegistry* app = VCAppRegistry::Instance();
    if (VCRegistry* registry = app ? app->GetRegistry(0) : nullptr)
        Global().Save(*registry);
}
