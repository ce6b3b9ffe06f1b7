#pragma once

#include <vector>

struct CRuntimeClass;

// Every class registered by name (CRuntimeClass::Register), in name order:
// what archives and property readers can create.
std::vector<const CRuntimeClass*> RegisteredClasses();
