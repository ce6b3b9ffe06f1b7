/*
 * Keeps one table, shared by the whole program, from an object to its owner, and uses it to pass
 * on deletions.
 */
#include "model/text/IInlineObjectOwner.h"

#include <unordered_map>

namespace {

// Objects and their owners; touched on the UI thread only.
std::unordered_map<const DrawObject*, IInlineObjectOwner*>& Owners()
{
    static std::unordered_map<const DrawObject*, IInlineObjectOwner*> owners;
    return owners;
}

} // namespace

void IInlineObjectOwner::SetOwner(const DrawObject* object, IInlineObjectOwner* owner)
{
    if (!object)
        return;
    if (owner)
        Owners()[object] = owner;
    else
        Owners().erase(object);
}

void IInlineObjectOwner::NotifyDeleted(const DrawObject* object)
{
    const auto it = Owners().find(object);
    if (it == Owners().end())
        return;
    IInlineObjectOwner* owner = it->second;
    // The entry goes before the call, so the owner may change the table in its answer without
    // upsetting the iterator.
    Owners().erase(it);
    owner->OnObjectDeleted(const_cast<DrawObject*>(object));
}
