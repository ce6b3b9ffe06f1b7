/*
 * Gives selected objects an object style in one of two ways, chosen by m_Targets. For a single
 * object, Do, Undo and Redo are the same swap, so m_pStyle alternates between the new and the
 * former style. For every object, m_pStyle stays fixed and m_Previous holds the former styles by
 * selection index, so Undo relies on the selection keeping its order.
 */
#include "commands/styles/ObStyleCmd.h"

#include <algorithm>

#include "model/DrawObject.h"
#include "model/Selection.h"

ObStyleCmd::ObStyleCmd(ObStyle* style, Targets targets) : m_pStyle(style), m_Targets(targets)
{
}

ObStyleCmd::~ObStyleCmd() = default;

void ObStyleCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    if (m_Targets == EveryObject) {
        m_Previous.clear();
        if (const Selection* stored = GetSelection()) {
            m_Previous.reserve(std::size_t(stored->GetCount()));
            for (int i = 0; i < stored->GetCount(); ++i)
                m_Previous.emplace_back(stored->GetAt(i)->GetObjectStyle());
        }
        Redo();
        return;
    }
    Swap();
}

void ObStyleCmd::Redo()
{
    if (m_Targets == SingleObject) {
        Swap();
        return;
    }
    if (const Selection* stored = GetSelection())
        for (int i = 0; i < stored->GetCount(); ++i)
            stored->GetAt(i)->SetObjectStyle(m_pStyle.get());
}

void ObStyleCmd::Undo()
{
    if (m_Targets == SingleObject) {
        Swap();
        return;
    }
    const Selection* stored = GetSelection();
    if (!stored)
        return;
    // The smaller count bounds both lists: 3 saved styles and 2 objects restore 2.
    const std::size_t count = std::min(m_Previous.size(), std::size_t(stored->GetCount()));
    for (std::size_t i = 0; i < count; ++i)
        stored->GetAt(int(i))->SetObjectStyle(m_Previous[i].get());
}

void ObStyleCmd::Swap()
{
    DrawObject* object = GetSingleObject();
    if (!object)
        return;
    // Taken before the object gets the other style, or the former one could not be given back.
    ObStylePtr previous(object->GetObjectStyle());
    object->SetObjectStyle(m_pStyle.get());
    m_pStyle = previous;
}
