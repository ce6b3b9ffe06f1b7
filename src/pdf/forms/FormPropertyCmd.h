#pragma once

#include <utility>
#include <vector>

#include "commands/SelectionCmd.h"
#include "pdf/forms/FormPropertyMap.h"

class FormObject;

// Applies a set of field options to every form field of a selection in one
// undoable step. Each redo and undo hands the fields fresh clones, so the
// command's own values survive any number of steps.
class FormPropertyCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(FormPropertyCmd)

public:
    FormPropertyCmd();
    ~FormPropertyCmd() override;

    // Takes the property as the new value of its class; the last one set
    // for a class wins.
    void SetOption(CFormProperty* property);
    // The value as the new one of option class P.
    template <typename P, typename V> void Set(const V& value) { SetOption(new P(value)); }
    const FormPropertyMap& GetNewValues() const { return m_NewValues; }

    // "Form Field Properties".
    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    // Saves, for each field of the selection, clones of the options of the
    // classes it will change (those it holds), then redoes.
    void Do(Selection* selection) override;

private:
    FormPropertyMap m_NewValues;
    std::vector<std::pair<FormObject*, FormPropertyMap>> m_Saved;
};
