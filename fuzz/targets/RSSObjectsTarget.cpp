// The hosted RSS reader and the subscribe button by the first byte: its low
// bit picks the archive form (0) or the property XML (1), the next the
// class. What is accepted is copied, asked for its render address, and
// stored again in both forms.

#include "FuzzSupport.h"

#include <memory>

#include <QString>

#include "web/objects/IRSSObject.h"
#include "web/objects/RSSFeedObject.h"

namespace {

void Use(IRSSObject& reader)
{
    std::unique_ptr<DrawObject> copy(reader.Clone());
    const CString address = reader.GetRenderURL();
    // Whatever the reader holds, its query is made of escaped values alone.
    const QString text = address.ToQString();
    for (qsizetype i = text.indexOf(u'?') + 1; i > 0 && i < text.size(); ++i) {
        const QChar c = text[i];
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && !QStringLiteral("-._~%&=").contains(c))
            __builtin_trap();
    }
    if (static_cast<IRSSObject*>(copy.get())->GetRenderURL() != address)
        __builtin_trap();
    Fuzz::StoreBothForms(&reader);
}

void Use(RSSFeedObject& button)
{
    std::unique_ptr<DrawObject> copy(button.Clone());
    (void)button.GetDescription();
    Fuzz::StoreBothForms(&button);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    const bool properties = (input.selector & 1) != 0;
    const CRuntimeClass* requested =
        (input.selector & 2) != 0 ? RUNTIME_CLASS(RSSFeedObject) : RUNTIME_CLASS(IRSSObject);
    CObject* object = Fuzz::ReadObjectOfClass(input.bytes, requested, properties);
    if (auto* reader = dynamic_cast<IRSSObject*>(object))
        Use(*reader);
    else if (auto* button = dynamic_cast<RSSFeedObject*>(object))
        Use(*button);
    Fuzz::Release(object);
    return 0;
}
