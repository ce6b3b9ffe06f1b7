#pragma once

#include "platform/mfc/CString.h"

class VCClassProperty;
class VCRegistry;

// A property tree kept in the registry: a node is a key, its integer and
// string values are the key's values, each child is a key below it named
// after the child. Child names are kept whole: "\" and "%" in a name are
// written as "%5C" and "%25" so that a name is always one key.

// Reads the tree under the key (for instance "ManualDuplexSettings") into a
// child of that name below root; false, with nothing added, when the key is
// not there.
bool LoadPropertiesFromReg(const VCRegistry& registry, const CString& key, VCClassProperty& root);
// Replaces the key with the child of that name below root (the key goes
// when root has no such child); false when the registry could not be
// written.
bool SavePropertiesToReg(VCRegistry& registry, const CString& key, const VCClassProperty& root);
