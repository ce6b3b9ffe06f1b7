#pragma once

// Registers the object-style classes (attributes, id sets, categories,
// sheets) by name; called from the model library's registration.
void RegisterObjectStyleClasses();
