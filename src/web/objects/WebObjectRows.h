#pragma once

// The value handlers the web objects' attribute tables share.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/webinfo/HtmlPlaceholders.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CPoint.h"

namespace WebObjectRows {

// The place of the key's row among the table's own rows (their count when
// none has it), for a property form that puts hand-written keys there.
template <typename Owner> std::size_t RowIndex(const AttributeTable<Owner>& table, std::u16string_view key)
{
    const auto& rows = table.Rows();
    return std::size_t(
        std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return key == row->Key(); }) - rows.begin());
}

// A text a read starts from empty: a form without the key leaves none.
struct ClearedText : Attr::String
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString& def) const
    {
        if (ex.IsLoading())
            value.Empty();
        return String::Exchange(ex, key, value, def);
    }
};

// The same, held in the property form with the page placeholders encoded;
// the archive holds the text as it is.
struct PlaceholderText : ClearedText
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString& def) const
    {
        if (ex.IsStoring()) {
            CString encoded = value;
            EncodeHtmlPlaceholders(encoded);
            return ClearedText::Exchange(ex, key, encoded, def);
        }
        const bool read = ClearedText::Exchange(ex, key, value, def);
        DecodeHtmlPlaceholders(value);
        return read;
    }
};

// An int the archive holds as a word.
struct WordInt : Attr::Int
{
    void Serialize(CArchive& ar, int& value) const { VCFF::SerializeAsWord(ar, value); }
};

// A text whose page placeholders both forms hold as their tokens: written
// encoded, read as stored (the owner turns the tokens back into words).
struct TokenText : ClearedText
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString& def) const
    {
        if (ex.IsLoading())
            return ClearedText::Exchange(ex, key, value, def);
        CString encoded = value;
        EncodeHtmlPlaceholders(encoded);
        return ClearedText::Exchange(ex, key, encoded, def);
    }
    void Serialize(CArchive& ar, CString& value) const
    {
        if (ar.IsLoading()) {
            ClearedText::Serialize(ar, value);
            return;
        }
        CString encoded = value;
        EncodeHtmlPlaceholders(encoded);
        ClearedText::Serialize(ar, encoded);
    }
};

// An owned colour: an object property (one that does not read leaves the
// colour), inline with its class name in the archive.
struct InlineColour
{
    using Value = std::unique_ptr<VorelGDI::CColour>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        if (ex.IsStoring()) {
            WriteObjectProperty(ex.GetNode(), key, value.get());
            return true;
        }
        VorelGDI::CColour* colour = nullptr;
        if (ReadObjectProperty(ex.GetNode(), key, colour) && colour)
            value.reset(colour);
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        if (ar.IsStoring())
            VorelGDI::CColour::WriteInline(ar, *value);
        else
            value.reset(VorelGDI::CColour::ReadInline(ar));
    }
    bool Equal(const Value& a, const Value& b) const { return *a == *b; }
    Value Clone(const Value& value) const { return Value(value->Clone()); }
    Value Other(const Value&, int seed) const { return std::make_unique<VorelGDI::CRGBColour>(DWORD(0x102030 + seed)); }
};

// An offset: a child of two numbers in the property form (none reads as no
// offset), a point in the archive.
struct OffsetChild : Attr::PlainValue<CPoint>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CPoint& offset, const CPoint&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            IClassProperty* child = node->AddChild(key);
            WriteLongPropertyDefault(child, u"x", offset.x, 0);
            WriteLongPropertyDefault(child, u"y", offset.y, 0);
            return true;
        }
        offset = CPoint(0, 0);
        if (IClassProperty* child = node->FindChild(key)) {
            ReadLongPropertyDefault(child, u"x", offset.x, 0);
            ReadLongPropertyDefault(child, u"y", offset.y, 0);
        }
        return true;
    }
    void Serialize(CArchive& ar, CPoint& offset) const
    {
        POINT point{offset.x, offset.y};
        VCFF::Serialize(ar, point);
        offset = CPoint(point.x, point.y);
    }
    CPoint Other(const CPoint& def, int seed) const { return CPoint(def.x + 3 + seed, def.y - 5); }
};

} // namespace WebObjectRows
