/*
 * Moves resources between web objects and named children of a property node, in the direction the
 * exchange gives. Loading resets the target first, so a missing child leaves no old content
 * behind.
 */
#include "web/objects/WebObjectResourceProperties.h"

#include <QVector>

#include "model/PropertyFunctions.h"
#include "model/resources/FileResourceList.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"

namespace WebObjectResourceProperties {

bool ExchangeResourcePair(PropertyExchange& ex, const char16_t* key, ResourceOutputPair& pair)
{
    if (ex.IsStoring())
        return WriteEmbeddedProperties(ex.GetNode(), &pair, key);
    pair.Reset();
    // A missing child is no failure: the pair stays reset and the exchange goes on.
    if (!ex.GetNode()->FindChild(key))
        return true;
    return ReadEmbeddedProperties(ex.GetNode(), &pair, key);
}

void ExchangeResourceList(PropertyExchange& ex, const char16_t* key, FileResourceList& list)
{
    if (ex.IsStoring()) {
        // No group is written for an empty list, and loading takes a missing group as one.
        if (list.IsEmpty())
            return;
        IClassProperty* group = ex.GetNode()->AddChild(key);
        for (int i = 0; i < list.GetSize(); ++i)
            WriteResourceProperty(group, u"_item", list[i].get());
        return;
    }
    list.RemoveAll();
    IClassProperty* group = ex.GetNode()->FindChild(key);
    if (!group)
        return;
    QVector<IClassProperty*> items;
    group->GetChildren(u"_item", items);
    for (IClassProperty* item : items) {
        Kernel::CPtr<VorelGDI::DocResource> read;
        // An entry that cannot be read as a file is left out and later ones move down: if the
        // second of three fails, the third lands at index 1.
        if (!ReadResourceProperty(item, nullptr, read, RUNTIME_CLASS(FileResource)))
            continue;
        if (auto* file = dynamic_cast<FileResource*>(read.get()))
            list.Add(Kernel::CPtr<FileResource>(file));
    }
}

} // namespace WebObjectResourceProperties
