#pragma once

// The theme-graphic classes by name, with their attribute tables.
void RegisterThemeGraphicClasses();
