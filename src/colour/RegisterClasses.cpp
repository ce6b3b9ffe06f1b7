// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
// The library has none yet: its palette files and spread rules are plain
// functions.
void RegisterColourClasses()
{
}
