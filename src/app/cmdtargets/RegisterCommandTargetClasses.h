#pragma once

// Adds the command targets' run-time classes to the by-name registry, so
// that a view creates its chain from the class names.
void RegisterCommandTargetClasses();
