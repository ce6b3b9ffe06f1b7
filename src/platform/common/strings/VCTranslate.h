#pragma once

#include <functional>

#include "platform/mfc/CString.h"

// The translation hook for texts that templates carry and the user sees.
// Without an installed translator a text stays as it is.
class VCTranslate
{
public:
    // Kinds of text (the callers' type numbers).
    enum Type
    {
        ColourSchemeName = 8,
        LayerName = 9,
        ObjectLabel = 10,
        BorderDesignName = 13,
        BookmarkName = 15,
        LinkText = 16,
        PageHintText = 17
    };

    // Answers the translation of the text of that kind.
    using Translator = std::function<CString(const CString& text, int type)>;

    // Replaces the text by its translation.
    static void Translate(CString& text, int type);
    // Installs the translator; an empty one restores the identity. Safe to
    // call while other threads translate.
    static void SetTranslator(Translator translator);
    // Whether a translator is installed.
    static bool HasTranslator();
};
