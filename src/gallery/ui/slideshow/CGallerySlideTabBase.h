#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "gallery/ui/slideshow/SlideOptionLists.h"
#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class CGalleryPreviewSlideShowDlg;
class DornelDoc;
class FlashSlideGalleryObject;
class GalleryColourButton;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QKeyEvent;
class QLabel;
class QPushButton;
class VUIUnitSpinningEdit;

// One settings page of a slide-show gallery. A page owns a fixed set of the
// template's keys: loading walks the template's parameters and sets each
// control bound to a key from its value, storing walks them again and puts
// each control's text back, then rewrites the preview files and restarts
// the preview. Nothing is stored while the page fills its controls.
class CGallerySlideTabBase : public VCResourceDialog
{
    Q_OBJECT

public:
    // How a number edit reads its value: as it stands, in hundredths
    // (0.75 shows 75) or in tenths (0.3 shows 3), the stored text taking the
    // decimals given.
    enum class Scale
    {
        Plain,
        Hundredths,
        Tenths,
        TenthsTwoPlaces,
    };

    struct NumberField
    {
        VUIUnitSpinningEdit* edit = nullptr;
        QLabel* label = nullptr;
        QString remembered;
        int minimum = 0;
        int maximum = 0;
        int fallback = 0;
        Scale scale = Scale::Plain;
    };

    struct OptionField
    {
        QComboBox* combo = nullptr;
        QLabel* label = nullptr;
        SlideOptionLists::List list;
        int fallback = 0;
        bool exact = false;
        int remembered = -1;
    };

    CGallerySlideTabBase(UINT templateId, DornelDoc* document, FlashSlideGalleryObject* gallery,
                         CGalleryPreviewSlideShowDlg* page, QWidget* parent);
    ~CGallerySlideTabBase() override;

    virtual void LoadFromParameters();
    virtual void UpdateControlStates() {}
    virtual void StoreToParameters();

    bool IsReady() const { return m_bReady; }
    bool IsInserted() const { return m_bInserted; }
    void SetInserted(bool inserted) { m_bInserted = inserted; }

    // The value outside minimum to maximum takes the default; the edit then
    // shows it without storing.
    static void SetEditValue(NumberField& field, int value);
    // The keyword equal to the value (exact, and always for a list in
    // which one keyword holds another) or contained in it, compared
    // lower-cased in list order; else the default entry.
    static int FindKeyword(const CString& value, SlideOptionLists::List list, int fallback, bool exact);
    static bool HasNestedKeywords(SlideOptionLists::List list);
    static void SelectComboKeyword(OptionField& field, const CString& value);
    static CString GetComboKeyword(const OptionField& field);
    // The parameter's value read as a number, 0 for text that is none.
    static double ReadReal(const CString& value);
    static int ReadInt(const CString& value);

protected:
    BOOL OnInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;
    // Whether a store writes the preview opening on the albums.
    virtual bool OpensGallery() const { return false; }

    // Binds a key: how its value reaches the controls and how the controls
    // give it back. A key may be bound more than once.
    void Bind(const CString& key, std::function<void(const CString&)> load, std::function<CString()> store);

    // Controls in a column of labelled rows, named by their ids; each
    // binds its key by its kind's rule.
    NumberField& AddNumber(const QString& label, UINT id, const char16_t* key, int minimum, int maximum,
                           int fallback, Scale scale = Scale::Plain);
    // A number edit whose value the page binds itself.
    NumberField& AddNumberEdit(const QString& label, UINT id, int minimum, int maximum, int fallback);
    OptionField& AddOption(const QString& label, UINT id, const char16_t* key, SlideOptionLists::List list,
                           int fallback, int initial, bool exact, bool updatesStates);
    // A colour key's button follows the key's scheme slot.
    GalleryColourButton* AddColour(const QString& label, UINT id, const char16_t* key);
    // Checked while the value holds "visible" (or equals it, exact):
    // stored as "Visible" or "Hidden".
    QCheckBox* AddVisibility(const QString& text, UINT id, const char16_t* key, bool exact, bool updatesStates);
    // Checked while the value holds "on": stored as "On" or "Off".
    QCheckBox* AddOnOff(const QString& text, UINT id, const char16_t* key);
    // The width and the height of one value, "width,height".
    void AddSizePair(const char16_t* key, NumberField& width, NumberField& height);
    QCheckBox* AddCheck(const QString& text, UINT id);
    QPushButton* AddButton(const QString& text, UINT id);
    QFormLayout* GetForm() const { return m_pForm; }

    void OnEditChanged(NumberField& field);
    void OnComboChanged(OptionField& field, bool updatesStates);
    // The swatch flyout under the button: the chosen colour is shown, and
    // the key follows the scheme entry chosen, or its own colour.
    bool PickColour(GalleryColourButton* button);
    static void Enable(NumberField& field, bool on);
    static void Enable(OptionField& field, bool on);

    DornelDoc* m_pDocument;
    FlashSlideGalleryObject* m_pGallery;
    CGalleryPreviewSlideShowDlg* m_pPage;

private:
    struct Binding
    {
        CString key;
        std::function<void(const CString&)> load;
        std::function<CString()> store;
    };
    QLabel* AddRow(const QString& label, QWidget* control);

    QFormLayout* m_pForm;
    std::vector<Binding> m_bindings;
    // Stable addresses: the handlers keep pointers to the fields.
    std::vector<std::unique_ptr<NumberField>> m_numbers;
    std::vector<std::unique_ptr<OptionField>> m_options;
    bool m_bReady = false;
    bool m_bInserted = false;
};
