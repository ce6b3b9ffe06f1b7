// The user's line styles: the registry value (a settings package or the
// older single-object archive; selector 0) and the table's archive form
// (selector 1). Whatever reads, stores again and reads back the same.

#include "FuzzSupport.h"

#include <cstdlib>

#include "model/settings/LineStyleTable.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/mfc/CArchive.h"
#include "settings/AppLineStyleTable.h"
#include "settings/SettingsArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    if (input.selector % 2 == 0) {
        AppLineStyleTable table;
        if (!table.ReadValue(input.bytes))
            return 0;
        for (int i = 0; i < table.GetCount(); ++i)
            (void)table.GetAt(i)->IsNone();
        const QByteArray written = SettingsArchive::SaveToBytes(table);
        AppLineStyleTable again;
        if (written.isEmpty() || !again.ReadValue(written) || !(again == table))
            std::abort();
        return 0;
    }
    CObject* object = Fuzz::ReadObjectOfClass(input.bytes, RUNTIME_CLASS(LineStyleTable), false);
    if (auto* table = dynamic_cast<LineStyleTable*>(object)) {
        LineStyleTable copy;
        copy.CopyFrom(*table);
        if (!(copy == *table))
            std::abort();
    }
    Fuzz::StoreBothForms(object);
    Fuzz::Release(object);
    return 0;
}
