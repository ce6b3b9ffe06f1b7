#pragma once

#include <vector>

#include <QString>

class PdfFormCalls;

namespace PoDoFo {
class PdfMemDocument;
}

// Turns the recorded form calls into the file's interactive form: one
// field and widget per field call on its page, in call order (the page's
// tab order), parent fields for the groups, the actions chained per event,
// the fields that calculate in /CO, and the fonts and pictures the options
// name. Destinations the file does not hold, and pictures that cannot load,
// are left out with a warning.
class PdfFormWriter
{
public:
    PdfFormWriter(PoDoFo::PdfMemDocument& document, const PdfFormCalls& calls);

    void Write();
    const std::vector<QString>& GetWarnings() const { return m_Warnings; }

private:
    class Impl;

    PoDoFo::PdfMemDocument& m_Document;
    const PdfFormCalls& m_Calls;
    std::vector<QString> m_Warnings;
};
