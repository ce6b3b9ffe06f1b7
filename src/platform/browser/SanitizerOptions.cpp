// The sanitizer's option hooks of every program that has a browser. They are
// compiled into each program itself (src/CMakeLists.txt): the sanitizer
// runtime finds a program's definitions, not those of its shared libraries.

#if defined(__SANITIZE_ADDRESS__)
// Chromium, inside Qt WebEngine, frees some objects through a base of
// another size; the sanitizer would stop every program with a browser on
// code that is not ours. The environment's ASAN_OPTIONS still override.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
#endif

#if defined(__SANITIZE_ADDRESS__)
// Likewise for what Chromium keeps until the process ends, the font
// configuration it loads included.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\n";
}
#endif
