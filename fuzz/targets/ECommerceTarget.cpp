// The e-commerce classes stored in pages, by the first byte: 0 and 1 an
// e-commerce form, 2 and 3 a product option, archive form for even and
// property XML for odd selectors; 4 a product record's text whose options
// are read back; 5 and 6 any drawable (the repeating form, the option
// placeholder, the cart button, the PayPal option controls, the repeating
// HTML fragment) from the archive or property XML. What is accepted is
// copied and stored again; a repeating fragment's copy is also written out.

#include "FuzzSupport.h"

#include <QString>

#include <cstdlib>
#include <memory>

#include "merge/IRepeatingCode.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommOptionInfo.h"
#include "platform/mfc/CArchive.h"
#include "model/DrawObject.h"
#include "web/ecommerce/ECommFormObject.h"

namespace {

void Use(ECommFormObject& form)
{
    ECommFormObject copy;
    copy.CopyFrom(&form);
    form.ApplyECommSettings(false);
    Fuzz::StoreArchive(&form);
    Fuzz::StoreProperties(form);
}

void Use(ECommOptionInfo& option)
{
    ECommOptionInfo copy(option);
    (void)(copy == option);
    (void)copy.GetTypeDescription();
    (void)copy.GetValueDescription();
    NameValueList record;
    ECommOptionInfo::WriteOptionParameters(record, 1, &copy, true);
    ECommOptionInfo again;
    (void)ECommOptionInfo::ReadOptionParameter(record, 1, again);
    Fuzz::StoreArchive(&option);
    Fuzz::StoreProperties(option);
}

void Use(DrawObject& object)
{
    std::unique_ptr<DrawObject> copy(object.Clone());
    if (copy)
        copy->CopyFrom(&object);
    Fuzz::StoreArchive(&object);
    Fuzz::StoreProperties(object);
    // A repeating fragment written out is an ordinary one.
    if (auto* repeating = dynamic_cast<IRepeatingCode*>(copy.get()); repeating && repeating->IsMergeObject()) {
        repeating->MergeCode();
        if (repeating->IsMergeObject())
            std::abort();
        Fuzz::StoreArchive(copy.get());
    }
}

template <typename T> void Read(const Fuzz::Input& input, bool archive)
{
    if (archive) {
        std::unique_ptr<T> read;
        if (Fuzz::Accepted([&] {
                Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) {
                    read.reset(static_cast<T*>(ar.ReadObject(RUNTIME_CLASS(T))));
                });
            }) && read)
            Use(*read);
    } else if (auto read = Fuzz::TakeFromProperties<T>(input.bytes)) {
        Use(*read);
    }
}

// "name=value" lines of a product record.
void ReadRecord(const QByteArray& bytes)
{
    NameValueList record;
    for (const QByteArray& line : bytes.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            record.AppendValue(CString(QString::fromUtf8(line.left(equals))),
                               CString(QString::fromUtf8(line.mid(equals + 1))));
    }
    for (int number = 0; number <= 11; ++number) {
        ECommOptionInfo option;
        if (ECommOptionInfo::ReadOptionParameter(record, number, option))
            Use(option);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    switch (input.selector % 7) {
    case 0:
    case 1:
        Read<ECommFormObject>(input, input.selector % 7 == 0);
        break;
    case 2:
    case 3:
        Read<ECommOptionInfo>(input, input.selector % 7 == 2);
        break;
    case 4:
        ReadRecord(input.bytes);
        break;
    default:
        Read<DrawObject>(input, input.selector % 7 == 5);
        break;
    }
    return 0;
}
