/*
 * Lets unique_ptr release fontconfig objects with the library's own destroy functions on every way
 * out of a scope. Strings read from a pattern belong to it, so copy them before its owner goes.
 */
#pragma once

#include <memory>

#include <fontconfig/fontconfig.h>

// Owners of fontconfig's patterns, object sets and font sets.
struct FcPatternDeleter
{
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FcObjectSetDeleter
{
    void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
struct FcFontSetDeleter
{
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using FcPatternPtr = std::unique_ptr<FcPattern, FcPatternDeleter>;
using FcObjectSetPtr = std::unique_ptr<FcObjectSet, FcObjectSetDeleter>;
using FcFontSetPtr = std::unique_ptr<FcFontSet, FcFontSetDeleter>;
