#pragma once

// The value handlers of the form properties' attribute rows: each knows how
// its one value goes into the archive and the property form.

#include <vector>

#include "model/PropertyFunctions.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/ClonePtr.h"
#include "platform/mfc/CArchive.h"

namespace FormPropertyRows {

// The translation kind of texts that form fields and actions carry.
constexpr int kTranslateType = 18;

inline void Translate(CString& text)
{
    VCTranslate::Translate(text, kTranslateType);
}

inline void Translate(std::vector<CString>& texts)
{
    for (CString& text : texts)
        Translate(text);
}

// A signed 32-bit value, always written; a missing key reads as 0 when the
// pass fills defaults.
struct Int : Attr::PlainValue<int>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int&) const
    {
        if (ex.IsStoring())
            WriteIntProperty(ex.GetNode(), key, value);
        else
            ReadIntProperty(ex.GetNode(), key, value, 0);
        return true;
    }
    void Serialize(CArchive& ar, int& value) const
    {
        LONG stored = value;
        if (ar.IsStoring())
            ar << stored;
        else
            ar >> stored;
        value = stored;
    }
    int Other(const int& def, int seed) const { return def + 3 + seed; }
};

// A text through the translation service after each store and load.
struct Text : Attr::PlainValue<CString>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString&) const
    {
        if (ex.IsStoring()) {
            WriteStringProperty(ex.GetNode(), key, value);
        } else {
            ReadStringProperty(ex.GetNode(), key, value);
            Translate(value);
        }
        return true;
    }
    void Serialize(CArchive& ar, CString& value) const
    {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
        Translate(value);
    }
    CString Other(const CString& def, int seed) const { return Attr::OtherText(def, seed); }
};

// A list of texts: "_item" children of the property's own element (the
// row's key names no child), and in the archive a count and the texts.
struct TextList : Attr::PlainValue<std::vector<CString>>
{
    bool Exchange(PropertyExchange& ex, const char16_t*, std::vector<CString>& value,
                  const std::vector<CString>&) const
    {
        if (ex.IsStoring()) {
            CP_PutStringArray(ex.GetNode(), nullptr, value);
        } else {
            CP_GetStringArray(ex.GetNode(), nullptr, value);
            Translate(value);
        }
        return true;
    }
    void Serialize(CArchive& ar, std::vector<CString>& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteCount(value.size());
            for (const CString& text : value)
                ar << text;
        } else {
            // A stored text is at least its one-byte length; a count the
            // bytes left cannot hold is refused before anything is sized.
            const ULONGLONG count = ar.ReadCount(1);
            std::vector<CString> read;
            for (ULONGLONG i = 0; i < count; ++i) {
                CString text;
                ar >> text;
                read.push_back(std::move(text));
            }
            value = std::move(read);
        }
        Translate(value);
    }
    std::vector<CString> Other(const std::vector<CString>& def, int seed) const
    {
        std::vector<CString> other = def;
        other.push_back(Attr::OtherText(CString(u"item"), seed));
        other.push_back(CString(u"two words"));
        return other;
    }
};

// A list of unsigned numbers as one value under the key, always written;
// in the archive a count and 32 bits each.
struct NumberList : Attr::PlainValue<std::vector<UINT>>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, std::vector<UINT>& value,
                  const std::vector<UINT>&) const
    {
        if (ex.IsStoring()) {
            CP_PutVariant(ex.GetNode(), key, UIntArrayToVariant(value));
            return true;
        }
        CVariant read;
        if (CP_GetVariant(ex.GetNode(), key, read))
            VariantToUIntArray(read, value);
        return true;
    }
    void Serialize(CArchive& ar, std::vector<UINT>& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteCount(value.size());
            for (const UINT number : value)
                ar << DWORD(number);
            return;
        }
        const ULONGLONG count = ar.ReadCount(sizeof(DWORD));
        std::vector<UINT> read(static_cast<std::size_t>(count));
        for (UINT& number : read) {
            DWORD stored = 0;
            ar >> stored;
            number = stored;
        }
        value = std::move(read);
    }
    std::vector<UINT> Other(const std::vector<UINT>& def, int seed) const
    {
        std::vector<UINT> other = def;
        other.push_back(UINT(seed));
        other.push_back(0xFFFFFFFFu);
        return other;
    }
};

using FillPtr = Kernel::ClonePtr<VorelGDI::CFill>;

// An owned fill, or none: a sub-object under the key; in the archive an
// object (null allowed) that replaces the held fill once it is read.
struct Fill
{
    using Value = FillPtr;
    bool Exchange(PropertyExchange& ex, const char16_t* key, FillPtr& value, const FillPtr&) const
    {
        if (ex.IsStoring())
            WriteObjectProperty(ex.GetNode(), key, value.get(), 0);
        else
            ReadHeldObjectProperty(ex.GetNode(), key, value);
        return true;
    }
    void Serialize(CArchive& ar, FillPtr& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteObject(value.get());
            return;
        }
        value.reset(static_cast<VorelGDI::CFill*>(ar.ReadNewObject(RUNTIME_CLASS(VorelGDI::CFill))));
    }
    bool Equal(const FillPtr& a, const FillPtr& b) const
    {
        if (!a || !b)
            return !a && !b;
        return *a == *b;
    }
    FillPtr Clone(const FillPtr& value) const { return value; }
    FillPtr Other(const FillPtr&, int seed) const;
};

} // namespace FormPropertyRows
