#pragma once

#include <QComboBox>

#include "platform/mfc/CString.h"

// A page's drop-down list of the site's saved sets (price breaks, shipping
// methods) by save name, in the memory's order, and storing a set under
// the name the save dialog took.
class ECommSavedSetList
{
public:
    // The entry of the remembered name selected, else the first.
    template <typename Memory> static void Fill(QComboBox* list, const Memory& memory, const CString& remembered)
    {
        int selected = 0;
        for (int i = 0; i < memory.GetCount(); ++i) {
            list->addItem(memory.GetAt(i).GetSaveName().ToQString());
            if (memory.GetAt(i).GetSaveName() == remembered)
                selected = i;
        }
        if (list->count() > 0)
            list->setCurrentIndex(selected);
    }

    // A set of the name (the user agreed to overwrite it) takes the new
    // values in its place; otherwise the set goes at the end of the memory
    // and of the list. Its entry is selected.
    template <typename Memory, typename Set>
    static void Store(QComboBox* list, Memory& memory, Set set, const CString& name)
    {
        set.SetSaveName(name);
        const int existing = memory.Find(name);
        if (existing >= 0) {
            memory.Replace(existing, set);
        } else {
            memory.Append(set);
            list->addItem(name.ToQString());
        }
        list->setCurrentText(name.ToQString());
    }
};
