// Option-list text as the PDF layer reads it. Whatever reads is written
// again, every value braced and escaped by the writer's rule, and must read
// back to the same keywords and texts; groups split into items the same.

#include "FuzzSupport.h"

#include <QString>

#include <cstdlib>

#include "platform/pdf/PdfOptionList.h"
#include "platform/pdf/PdfOptionText.h"

namespace {

void SplitEveryGroup(const PdfOptionList::Token& token, int depth)
{
    if (!token.braced || depth > 8)
        return;
    std::vector<PdfOptionList::Token> items;
    if (!PdfOptionList::Items(token.raw, items))
        return;
    for (const PdfOptionList::Token& item : items)
        SplitEveryGroup(item, depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    std::vector<PdfOptionList::Option> options;
    if (!PdfOptionList::Parse(text, options))
        return 0;
    QString written;
    for (const PdfOptionList::Option& option : options) {
        SplitEveryGroup(option.value, 0);
        written += option.keyword + QLatin1Char('=') +
                   PdfOptionText::ListItem(CString(option.value.Text())).ToQString() + QLatin1Char(' ');
    }
    std::vector<PdfOptionList::Option> again;
    if (!PdfOptionList::Parse(written, again) || again.size() != options.size())
        std::abort();
    for (std::size_t i = 0; i < options.size(); ++i)
        if (again[i].keyword != options[i].keyword || again[i].value.Text() != options[i].value.Text())
            std::abort();
    return 0;
}
