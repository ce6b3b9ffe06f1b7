#pragma once

// Which colours a PDF file paints with, read back with PoDoFo: the colour
// operators of every page's content, the colour spaces of its pictures,
// and whether pages show text.

#include <podofo/podofo.h>

#include <set>
#include <string>

struct PdfColourUse
{
    // Colour-setting operators met in page contents ("k", "rg", "cs", ...).
    std::set<std::string> operators;
    // Colour spaces of the pictures that are not masks ("DeviceCMYK", ...).
    std::set<std::string> pictureSpaces;
    // Colour spaces of soft masks (transparency, no colour).
    std::set<std::string> maskSpaces;
    int textShown = 0;
    int picturesDrawn = 0;

    // Only CMYK inks: no RGB, grey or other colour space anywhere.
    bool OnlyCmyk() const
    {
        for (const std::string& op : operators)
            if (op != "k" && op != "K")
                return false;
        for (const std::string& space : pictureSpaces)
            if (space != "DeviceCMYK")
                return false;
        return true;
    }
};

inline std::string ColourSpaceName(PoDoFo::PdfMemDocument& document, const PoDoFo::PdfObject* space)
{
    if (space && space->IsReference())
        space = document.GetObjects().GetObject(space->GetReference());
    if (!space)
        return "none";
    if (space->IsName())
        return space->GetName().GetName();
    if (space->IsArray() && !space->GetArray().empty() && space->GetArray()[0].IsName())
        return space->GetArray()[0].GetName().GetName();
    return "other";
}

inline PdfColourUse ColourUseOf(PoDoFo::PdfMemDocument& document)
{
    using namespace PoDoFo;
    static const std::set<std::string> colourOperators = {"k",  "K",  "rg", "RG", "g",   "G",
                                                          "cs", "CS", "sc", "SC", "scn", "SCN"};
    PdfColourUse use;
    for (int i = 0; i < document.GetPageCount(); ++i) {
        PdfContentsTokenizer tokens(document.GetPage(i));
        EPdfContentsType type;
        const char* keyword = nullptr;
        PdfVariant operand;
        while (tokens.ReadNext(type, keyword, operand)) {
            if (type != ePdfContentsType_Keyword)
                continue;
            const std::string op = keyword;
            if (colourOperators.count(op))
                use.operators.insert(op);
            else if (op == "Tj" || op == "TJ")
                ++use.textShown;
            else if (op == "Do")
                ++use.picturesDrawn;
        }
    }
    std::set<PdfReference> masks;
    for (PdfObject* object : document.GetObjects())
        if (object->IsDictionary())
            if (const PdfObject* mask = object->GetDictionary().GetKey(PdfName("SMask")); mask && mask->IsReference())
                masks.insert(mask->GetReference());
    for (PdfObject* object : document.GetObjects()) {
        if (!object->IsDictionary())
            continue;
        const PdfDictionary& dictionary = object->GetDictionary();
        const PdfObject* subtype = dictionary.GetKey(PdfName("Subtype"));
        if (!subtype || !subtype->IsName() || subtype->GetName().GetName() != "Image")
            continue;
        const PdfObject* stencil = dictionary.GetKey(PdfName("ImageMask"));
        if (stencil && stencil->IsBool() && stencil->GetBool())
            continue;
        const std::string space = ColourSpaceName(document, dictionary.GetKey(PdfName("ColorSpace")));
        if (masks.count(object->Reference()))
            use.maskSpaces.insert(space);
        else
            use.pictureSpaces.insert(space);
    }
    return use;
}
