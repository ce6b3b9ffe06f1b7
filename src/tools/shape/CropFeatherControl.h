#pragma once

#include <functional>
#include <memory>

class CXTPUnitEdit;
class DornelView;
class DrawObject;
class QWidgetAction;
class Selection;
struct ContextControlCreate;

// The Feather edit (34106) on the crop tools' context toolbar: it shows
// the selected object's crop feather in points, and a typed value is one
// "Adjust Crop Feather".
class CropFeatherControl
{
public:
    static constexpr unsigned kId = 34106;

    CropFeatherControl();
    ~CropFeatherControl();

    // Makes the edit for the record (its id must be kId); typed values go
    // to the callback.
    void Create(ContextControlCreate& record, std::function<void(double)> typed);
    // After the bar has made it: its range and the object's value.
    void SetUp(const DrawObject* object);
    void Refresh(const DrawObject* object);
    CXTPUnitEdit* GetEdit() const { return m_pEdit.get(); }

    // Sets the feather of the selection's single object to the value.
    static void Apply(DornelView& view, Selection& selection, double points);

private:
    std::unique_ptr<CXTPUnitEdit> m_pEdit;
    std::unique_ptr<QWidgetAction> m_pAction;
};
