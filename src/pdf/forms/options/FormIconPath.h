#pragma once

#include "platform/kernel/AttributeRowKinds.h"
#include "platform/mfc/CString.h"

class CArchive;
class PropertyExchange;

// The picture path of a push button's icon options, stored so that a
// document moved together with its pictures still finds them.
namespace FormIconPath {

// The path as held and relative to the folder of the archive's document
// file (none without a document). Loading takes the first of the two that
// names an existing file; when neither does, the path stays as it was.
void Serialize(CArchive& ar, CString& path);

// The row of the path in the property form: a text under the key, without
// translation (a path is no text the user reads); archived as above.
struct Row : Attr::PlainValue<CString>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString&) const;
    void Serialize(CArchive& ar, CString& value) const { FormIconPath::Serialize(ar, value); }
    // A file that exists, as only such a path survives the archive.
    CString Other(const CString& def, int seed) const;
};

} // namespace FormIconPath
