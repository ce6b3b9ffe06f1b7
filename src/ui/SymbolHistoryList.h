#pragma once

#include <QByteArray>

#include <deque>

#include "platform/common/VCObject.h"
#include "ui/FontListItem.h"

class CArchive;
class VCRegistry;

// One recently inserted symbol: the character and a copy of its font.
class SymbolHistoryItem
{
public:
    SymbolHistoryItem() = default;
    SymbolHistoryItem(const FontListItem& font, char16_t character) : m_font(font), m_character(character) {}
    virtual ~SymbolHistoryItem() = default;

    // The same character of the same face.
    bool operator==(const SymbolHistoryItem& other) const
    {
        return m_character == other.m_character && m_font.GetFaceName() == other.m_font.GetFaceName();
    }

    FontListItem m_font;
    char16_t m_character = 0;
};

// The recently inserted symbols, most recent first, one list for the whole
// program, kept in the user's registry between sessions.
class SymbolHistoryList : public VCObject
{
public:
    static constexpr int kMaxItems = 64;
    static constexpr int kSchema = 10;

    static SymbolHistoryList& Global();

    // The symbol goes to the front; an equal one already listed moves there
    // and the oldest beyond the limit goes.
    void Add(const FontListItem& font, char16_t character);
    int GetCount() const { return int(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    const SymbolHistoryItem& GetAt(int index) const { return m_items[std::size_t(index)]; }
    void RemoveAll() { m_items.clear(); }

    // "Settings", "Recent Symbols" of the user's registry. A missing or
    // unreadable value leaves the list empty.
    bool Load(const VCRegistry& registry);
    bool Save(VCRegistry& registry);
    // Loads from and saves to the program's user registry.
    static void LoadGlobal();
    static void SaveGlobal();

    // The stored value: the packed property form; the older archive form is
    // still read.
    QByteArray Write();
    bool Read(const QByteArray& bytes);

    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;
    void Serialize(CArchive& ar) override;

private:
    std::deque<SymbolHistoryItem> m_items;
};
