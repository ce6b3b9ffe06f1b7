#pragma once

#include <vector>

struct CRuntimeClass;

// Every class registered by name, in name order.
std::vector<const CRuntimeClass*> GetRegisteredClasses();
