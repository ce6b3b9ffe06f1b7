/*
 * Copies a property tree to and from the registry by recursion, one key for each node. Saving
 * deletes the old key, then writes the node's values and children with the child names encoded;
 * loading walks the same layout and decodes them. An object's class name is not written, so its
 * node comes back with values and children only.
 */
#include "platform/common/properties/RegistryPropertyTree.h"

#include <QString>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/VCRegistry.h"
#include "platform/kernel/CVariant.h"

namespace {

// Registry trees are made by the program: a few levels at most. The bound
// keeps a damaged file from recursing without end.
constexpr int kMaxDepth = 16;

CString Join(const CString& key, const CString& name)
{
    return CString(key.ToQString() + QStringLiteral("\\") + name.ToQString());
}

CString EncodeName(const CString& name)
{
    QString text = name.ToQString();
    // "%" goes first, or the "%" of a fresh "%5C" would be encoded again.
    text.replace(u'%', QStringLiteral("%25"));
    text.replace(u'\\', QStringLiteral("%5C"));
    return CString(text);
}

CString DecodeName(const CString& name)
{
    QString text = name.ToQString();
    // The reverse order of encoding: "%255C" holds no "%5C" yet and ends as the name "%5C". With
    // "%25" replaced first it would end as a backslash.
    text.replace(QStringLiteral("%5C"), QStringLiteral("\\"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("%25"), QStringLiteral("%"));
    return CString(text);
}

void ReadKey(const VCRegistry& registry, const CString& key, VCClassProperty& node, int depth)
{
    for (const CString& name : registry.GetValueNameList(key)) {
        switch (registry.GetValueType(key, name).value_or(VCRegistry::ValueType::Binary)) {
        case VCRegistry::ValueType::Int:
            node.SetValue(name, CVariant(registry.GetInt(key, name)));
            break;
        case VCRegistry::ValueType::String:
            node.SetValue(name, CVariant(registry.GetString(key, name)));
            break;
        case VCRegistry::ValueType::Binary:
            break;
        }
    }
    // The top node has depth 0; values at depth 16 are still read, but no keys below them.
    if (depth >= kMaxDepth)
        return;
    for (const CString& child : registry.GetKeyList(key))
        ReadKey(registry, Join(key, child), *node.AddChildNode(DecodeName(child)), depth + 1);
}

bool WriteKey(VCRegistry& registry, const CString& key, const VCClassProperty& node)
{
    // A node without values is still a key: a record at its defaults stays.
    bool written = registry.CreateKey(key);
    for (int i = 0; i < node.GetValueCount(); ++i) {
        const CVariant& value = node.GetValueAt(i);
        // The type is asked before ToInt, so that a string stays text even if it reads as a
        // number. A value that is neither is left out without making the answer false.
        int number = 0;
        CString text;
        if (value.GetType() == CVariant::Type::String && value.ToString(text))
            written = registry.Set(key, node.GetValueName(i), text) && written;
        else if (value.ToInt(number))
            written = registry.Set(key, node.GetValueName(i), number) && written;
    }
    // The call stands before "&& written", so one failure does not keep the remaining children
    // from being written.
    for (int i = 0; i < node.GetChildCount(); ++i)
        written =
            WriteKey(registry, Join(key, EncodeName(node.GetChildName(i))), *node.GetChildAt(i)) && written;
    return written;
}

} // namespace

bool LoadPropertiesFromReg(const VCRegistry& registry, const CString& key, VCClassProperty& root)
{
    if (registry.GetKeyList(key).empty() && registry.GetValueNameList(key).empty())
        return false;
    ReadKey(registry, key, *root.AddChildNode(key), 0);
    return true;
}

bool SavePropertiesToReg(VCRegistry& registry, const CString& key, const VCClassProperty& root)
{
    // Deleted first, so that values and keys the tree no longer has do not stay behind.
    registry.DeleteKey(key);
    const auto* node = dynamic_cast<const VCClassProperty*>(root.FindChild(key));
    return !node || WriteKey(registry, key, *node);
}
