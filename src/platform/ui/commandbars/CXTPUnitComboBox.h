#pragma once

#include <vector>

#include "platform/common/VCUnit.h"
#include "platform/ui/commandbars/CXTPControlComboBox.h"

// A drop-down of lengths on a bar: sizes offered in the list and any
// length typed into its edit, both shown in the control's unit. A choice
// (or a typed length ended by Enter) notifies the bar's target with code
// kNotifyChosen; the target reads the size.
class CXTPUnitComboBox : public CXTPControlComboBox
{
public:
    static constexpr int kNotifyChosen = 100;

    explicit CXTPUnitComboBox(UINT id, CXTPCommandBar* parent = nullptr);

    // The unit the sizes show in and typed text is read in (a bare number
    // is in it); the sizes already listed are shown again in it.
    void SetUnit(const VCUnit& unit);
    const VCUnit& GetUnit() const { return m_unit; }
    // Empties the list of sizes.
    void ClearSizes();
    // Adds a size (in document units) to the list.
    void AddSize(double documentUnits);
    int GetSizeCount() const { return int(m_sizes.size()); }
    double GetSizeAt(int index) const { return m_sizes.at(size_t(index)); }
    // Shows the size in the edit (and picks the entry that shows the same).
    void SetSize(double documentUnits);
    // Clears the edit: no size shown.
    void SetNoSize();
    // The size the edit holds; false when it holds none or no length.
    bool GetSize(double& documentUnits) const;

protected:
    void OnChosen() override;

private:
    VCUnit m_unit{1, VCUnit::Points};
    std::vector<double> m_sizes;
};
