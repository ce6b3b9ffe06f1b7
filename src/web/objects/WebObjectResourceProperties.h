#pragma once

class FileResourceList;
class PropertyExchange;
class ResourceOutputPair;

// The named-property forms of the resources web page objects hold.
namespace WebObjectResourceProperties {

// The pair as one embedded object under the key; a missing key leaves an
// empty pair. False when the stored pair cannot be read.
bool ExchangeResourcePair(PropertyExchange& ex, const char16_t* key, ResourceOutputPair& pair);
// A group under the key with one "_item" resource per element, in order;
// nothing at all for an empty list. Reading gives the list the items in
// order; an item that holds no file resource is dropped, so that the list
// never holds an empty slot.
void ExchangeResourceList(PropertyExchange& ex, const char16_t* key, FileResourceList& list);

} // namespace WebObjectResourceProperties
