#pragma once

#include <QByteArray>
#include <span>

#include "platform/mfc/CString.h"

// The slide-show player's parameter vocabulary: which of its attributes
// become which settings placeholder ("[{KEY|Display name|value||}]") when a
// settings file is taken over, and the keys that hold colours, each with
// the fixed slot the gallery keeps its scheme link in.
namespace SlideShowParams {

struct Row
{
    const char* attribute;   // compared case-sensitively
    const char* placeholder; // "%s" takes the imported value; else fixed
};

// Every row, in lookup order: the first row with the attribute wins.
std::span<const Row> GetMap();
const Row* FindRow(const QByteArray& attribute);

constexpr int kColourSlots = 33;
// The colour key of the slot (0 to 32), else null.
const char16_t* GetColourKey(int slot);
// The slot of a colour key, -1 for any other key.
int GetColourSlot(const CString& key);
// A colour as a parameter holds it: "0x" and red, green, blue in two
// lower-case hexadecimal digits each.
CString FormatColour(int red, int green, int blue);

// A settings file read and turned into a parameter template.
struct Conversion
{
    enum Status
    {
        Converted,
        NotSettings,  // no "<nativeParams"
        BadAttribute, // attribute names the one that is malformed
    };
    Status status = NotSettings;
    QByteArray text;
    QByteArray attribute;
};
// Text before the first "<" goes; each attribute of "<nativeParams" with
// a row gets its placeholder in place of its value (one that already is a
// placeholder stays). Any malformed attribute fails the whole conversion.
Conversion ConvertSettingsText(const QByteArray& bytes);

} // namespace SlideShowParams
