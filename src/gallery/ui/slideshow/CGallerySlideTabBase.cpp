/*
 * Connects controls to the template's text parameters through a list of key bindings, each holding
 * a load and a store function. The Add helpers create a control, connect its change signal and
 * append its binding, so a derived page mostly consists of such calls in its constructor.
 * OnInitDialog then loads the values, updates the states and marks the page ready. From there a
 * user's change runs a handler that writes all bound keys back, regenerates the preview files and
 * clears the shown preview. Remembered texts and indexes keep unchanged values from being stored
 * again.
 */
#include "gallery/ui/slideshow/CGallerySlideTabBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <climits>
#include <cmath>

#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/objects/SlideShowParamMap.h"
#include "gallery/ui/dialogs/GalleryColourText.h"
#include "gallery/ui/slideshow/CGalleryPreviewSlideShowDlg.h"
#include "gallery/ui/slideshow/GalleryColourButton.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "settings/SchemeColour.h"
#include "ui/controls/FillSwatchFlyout.h"

namespace {

// The spin steps freely; each edit's own range decides.
constexpr double kSpinLimit = 1000000;

// A scaled value is read back to the unit it was shown in. The product
// is nudged before truncating so that a stored 0.29 shows 29 again, not
// 28.999... cut to 28.
int Scaled(double value, int factor)
{
    return int(std::trunc(value * factor + (value >= 0 ? 1e-7 : -1e-7)));
}

} // namespace

CGallerySlideTabBase::CGallerySlideTabBase(UINT templateId, DornelDoc* document, FlashSlideGalleryObject* gallery,
                                           CGalleryPreviewSlideShowDlg* page, QWidget* parent)
    : VCResourceDialog(templateId, parent), m_pDocument(document), m_pGallery(gallery), m_pPage(page),
      m_pForm(new QFormLayout(this))
{
    // Makes the dialog an ordinary child widget, so that it can sit inside the page instead of
    // opening as a window.
    setWindowFlags(Qt::Widget);
    m_pForm->setContentsMargins(6, 6, 6, 6);
}

CGallerySlideTabBase::~CGallerySlideTabBase() = default;

BOOL CGallerySlideTabBase::OnInitDialog()
{
    LoadFromParameters();
    UpdateControlStates();
    // Set last: filling the controls emits change signals, and the handlers ignore them until this
    // flag is true.
    m_bReady = true;
    return TRUE;
}

void CGallerySlideTabBase::keyPressEvent(QKeyEvent* event)
{
    // A page never closes the window it sits in.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepting the event stops it here; an ignored key event would travel on to the parent
        // widget.
        event->accept();
        return;
    }
    VCResourceDialog::keyPressEvent(event);
}

void CGallerySlideTabBase::Bind(const CString& key, std::function<void(const CString&)> load,
                                std::function<CString()> store)
{
    m_bindings.push_back({key, std::move(load), std::move(store)});
}

void CGallerySlideTabBase::LoadFromParameters()
{
    // The template's order decides the order of loading, and the bindings' order counts only
    // within one key. A key the template lacks is not loaded, so its control keeps its initial
    // state.
    for (const auto& param : m_pGallery->GetParamTemplate().GetParams())
        for (const Binding& binding : m_bindings)
            if (binding.key == param.key && binding.load)
                binding.load(param.value);
}

void CGallerySlideTabBase::StoreToParameters()
{
    VorelGDI::CScriptSnippet& params = m_pGallery->GetParamTemplate();
    // Walks by index and fetches the list anew each time, since SetParamValue changes the template
    // during the walk. If two bindings of a key both store, the later one wins; a binding without
    // a store function is passed over.
    for (std::size_t i = 0; i < params.GetParams().size(); ++i)
        for (const Binding& binding : m_bindings)
            if (binding.key == params.GetParams()[i].key && binding.store)
                params.SetParamValue(i, binding.store());
    // Runs once after all values are in place, so the files never reflect a half-written template.
    m_pGallery->WritePreviewFiles(m_pDocument, true, OpensGallery());
    if (m_pPage)
        m_pPage->ClearPreview();
}

double CGallerySlideTabBase::ReadReal(const CString& value)
{
    bool ok = false;
    const double number = value.ToQString().trimmed().toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0.0;
}

int CGallerySlideTabBase::ReadInt(const CString& value)
{
    // As the C library reads a number: leading digits, the rest ignored.
    const QString text = value.ToQString().trimmed();
    qsizetype end = 0;
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+'))
        ++end;
    while (end < text.size() && text[end].isDigit())
        ++end;
    bool ok = false;
    const qlonglong number = text.left(end).toLongLong(&ok);
    // Fails when there are no digits, as in "-" or an empty text, and when the number exceeds 64
    // bits. "12px" gives 12, while 5000000000 is read and then clamped to INT_MAX.
    if (!ok)
        return 0;
    return int(std::clamp<qlonglong>(number, INT_MIN, INT_MAX));
}

void CGallerySlideTabBase::SetEditValue(NumberField& field, int value)
{
    // With a range of 6 to 30 and a fallback of 9, unreadable text arrives as 0 and shows 9.
    if (value < field.minimum || value > field.maximum)
        value = field.fallback;
    // Has to be set before setText, which emits textChanged at once. OnEditChanged then finds the
    // text equal to the remembered one and does not store it.
    field.remembered = QString::number(value);
    field.edit->setText(field.remembered);
}

bool CGallerySlideTabBase::HasNestedKeywords(SlideOptionLists::List list)
{
    // Compares each pair in both directions, ignoring case. Two entries with the same keyword
    // count as nested as well.
    for (const SlideOptionLists::Entry& outer : list)
        for (const SlideOptionLists::Entry& inner : list)
            if (&outer != &inner && QString::fromUtf16(outer.keyword)
                                        .contains(QString::fromUtf16(inner.keyword), Qt::CaseInsensitive))
                return true;
    return false;
}

int CGallerySlideTabBase::FindKeyword(const CString& value, SlideOptionLists::List list, int fallback, bool exact)
{
    // A list in which one keyword holds another can only be matched
    // exactly: "Load Album Then Wait" would read as "Load Album".
    exact = exact || HasNestedKeywords(list);
    const QString lower = value.ToQString().toLower();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const QString keyword = QString::fromUtf16(list[i].keyword).toLower();
        // The first match in list order wins, also when the value contains several keywords.
        if (exact ? lower == keyword : lower.contains(keyword))
            return int(i);
    }
    return fallback;
}

void CGallerySlideTabBase::SelectComboKeyword(OptionField& field, const CString& value)
{
    // An index past the combo's end belongs to an entry without text: the value is recognised but
    // not offered. Combo and list positions are used as the same number, so such entries have to
    // stand at the end of the list.
    const int index = FindKeyword(value, field.list, field.fallback, field.exact);
    // A keyword without an entry leaves the box without a selection.
    field.combo->setCurrentIndex(index < field.combo->count() ? index : -1);
    field.remembered = field.combo->currentIndex();
}

CString CGallerySlideTabBase::GetComboKeyword(const OptionField& field)
{
    // With nothing selected the fallback keyword is given, so a store never writes an empty
    // option.
    int index = field.combo->currentIndex();
    if (index < 0 || index >= int(field.list.size()))
        index = field.fallback;
    return CString(field.list[std::size_t(index)].keyword);
}

QLabel* CGallerySlideTabBase::AddRow(const QString& label, QWidget* control)
{
    // An empty label lets the control span the row. The null returned is why Enable checks the
    // label first.
    if (label.isEmpty()) {
        m_pForm->addRow(control);
        return nullptr;
    }
    auto* text = new QLabel(label, this);
    m_pForm->addRow(text, control);
    return text;
}

CGallerySlideTabBase::NumberField& CGallerySlideTabBase::AddNumberEdit(const QString& label, UINT id, int minimum,
                                                                       int maximum, int fallback)
{
    auto field = std::make_unique<NumberField>();
    field->edit = new VUIUnitSpinningEdit(this);
    field->edit->setObjectName(QString::number(id));
    // The control itself accepts a far wider range than the field. The field's minimum and maximum
    // are applied in SetEditValue, when a value is loaded.
    field->edit->SetUnitRange(-kSpinLimit, kSpinLimit, VUIUnitEdit::WholeNumber);
    field->minimum = minimum;
    field->maximum = maximum;
    field->fallback = fallback;
    field->label = AddRow(label, field->edit);
    // The handler keeps this plain pointer. Moving the unique_ptr into the vector, or the vector
    // growing later, does not move the field itself.
    NumberField* kept = field.get();
    connect(field->edit, &QLineEdit::textChanged, this, [this, kept] { OnEditChanged(*kept); });
    m_numbers.push_back(std::move(field));
    return *kept;
}

CGallerySlideTabBase::NumberField& CGallerySlideTabBase::AddNumber(const QString& label, UINT id,
                                                                   const char16_t* key, int minimum, int maximum,
                                                                   int fallback, Scale scale)
{
    NumberField& field = AddNumberEdit(label, id, minimum, maximum, fallback);
    // Set after the edit is created, yet in time, because the functions below read the scale only
    // when they run.
    field.scale = scale;
    NumberField* kept = &field;
    Bind(
        CString(key),
        [kept](const CString& value) {
            switch (kept->scale) {
            case Scale::Plain:
                SetEditValue(*kept, ReadInt(value));
                break;
            case Scale::Hundredths:
                SetEditValue(*kept, Scaled(ReadReal(value), 100));
                break;
            case Scale::Tenths:
            case Scale::TenthsTwoPlaces:
                SetEditValue(*kept, Scaled(ReadReal(value), 10));
                break;
            }
        },
        [kept] {
            // Load and store must mirror each other for each scale. An edit showing 25 is stored
            // as 0.25 in hundredths, and one showing 3 as 0.3 in tenths; Plain passes the text
            // through as typed.
            const QString text = kept->edit->text();
            switch (kept->scale) {
            case Scale::Plain:
                return CString(text);
            case Scale::Hundredths:
                return CString(QString::asprintf("%.02f", ReadInt(CString(text)) / 100.0));
            case Scale::Tenths:
                return CString(QString::asprintf("%.01f", ReadInt(CString(text)) / 10.0));
            case Scale::TenthsTwoPlaces:
                return CString(QString::asprintf("%.02f", ReadInt(CString(text)) / 10.0));
            }
            return CString(text);
        });
    return field;
}

CGallerySlideTabBase::OptionField& CGallerySlideTabBase::AddOption(const QString& label, UINT id,
                                                                   const char16_t* key,
                                                                   SlideOptionLists::List list, int fallback,
                                                                   int initial, bool exact, bool updatesStates)
{
    auto field = std::make_unique<OptionField>();
    field->combo = new QComboBox(this);
    field->combo->setObjectName(QString::number(id));
    // Entries without text stay out of the combo but remain in the field's list, so FindKeyword
    // still knows their keywords.
    for (const SlideOptionLists::Entry& entry : list)
        if (entry.text)
            field->combo->addItem(LoadResString(entry.text).ToQString());
    field->combo->setCurrentIndex(initial);
    field->list = list;
    field->fallback = fallback;
    field->exact = exact;
    field->label = AddRow(label, field->combo);
    OptionField* kept = field.get();
    // Qt emits activated only for a user's choice, so setting the index while loading does not
    // reach the handler.
    connect(field->combo, &QComboBox::activated, this,
            [this, kept, updatesStates] { OnComboChanged(*kept, updatesStates); });
    // A null key creates the control alone, leaving the page to bind it.
    if (key)
        Bind(
            CString(key), [kept](const CString& value) { SelectComboKeyword(*kept, value); },
            [kept] { return GetComboKeyword(*kept); });
    m_options.push_back(std::move(field));
    return *kept;
}

GalleryColourButton* CGallerySlideTabBase::AddColour(const QString& label, UINT id, const char16_t* key)
{
    const int slot = SlideShowParams::GetColourSlot(CString(key));
    auto* button = new GalleryColourButton(this);
    button->setObjectName(QString::number(id));
    // A key without a scheme slot gives a negative number, mapped to kNoSlot so that PickColour
    // later offers no scheme link.
    button->Bind(m_pGallery, m_pDocument, slot < 0 ? GalleryColourButton::kNoSlot : slot);
    AddRow(label, button);
    connect(button, &QAbstractButton::clicked, this, [this, button] {
        // PickColour returns false when the flyout is dismissed, so nothing is stored without a
        // choice.
        if (m_bReady && PickColour(button))
            StoreToParameters();
    });
    Bind(
        CString(key), [button](const CString& value) { button->ShowColour(GalleryColourText::HexTextToColour(value)); },
        [button] { return GalleryColourText::ColourToHexText(button->GetColour()); });
    return button;
}

QCheckBox* CGallerySlideTabBase::AddCheck(const QString& text, UINT id)
{
    auto* box = new QCheckBox(text, this);
    box->setObjectName(QString::number(id));
    m_pForm->addRow(box);
    return box;
}

QCheckBox* CGallerySlideTabBase::AddVisibility(const QString& text, UINT id, const char16_t* key, bool exact,
                                               bool updatesStates)
{
    QCheckBox* box = AddCheck(text, id);
    connect(box, &QCheckBox::clicked, this, [this, updatesStates] {
        if (!m_bReady)
            return;
        // Stores on every click without comparing, since a click on a check box toggles it.
        StoreToParameters();
        if (updatesStates)
            UpdateControlStates();
    });
    Bind(
        CString(key),
        [box, exact](const CString& value) {
            // Exact accepts just "visible" in whatever case, while the looser match also accepts
            // "All Visible".
            const QString lower = value.ToQString().toLower();
            box->setChecked(exact ? lower == u"visible" : lower.contains(u"visible"));
        },
        [box] { return CString(box->isChecked() ? u"Visible" : u"Hidden"); });
    return box;
}

QCheckBox* CGallerySlideTabBase::AddOnOff(const QString& text, UINT id, const char16_t* key)
{
    QCheckBox* box = AddCheck(text, id);
    connect(box, &QCheckBox::clicked, this, [this] {
        if (m_bReady)
            StoreToParameters();
    });
    Bind(
        CString(key), [box](const CString& value) { box->setChecked(value.ToQString().toLower().contains(u"on")); },
        [box] { return CString(box->isChecked() ? u"On" : u"Off"); });
    return box;
}

void CGallerySlideTabBase::AddSizePair(const char16_t* key, NumberField& width, NumberField& height)
{
    NumberField* w = &width;
    NumberField* h = &height;
    Bind(
        CString(key),
        [w, h](const CString& value) {
            const QString text = value.ToQString();
            // "80,60" splits at position 2 into 80 and 60. Without a comma the whole text is the
            // width and the height reads as 0, which becomes its fallback when 0 lies outside its
            // range. Changing either edit stores both halves.
            const qsizetype comma = text.indexOf(u',');
            SetEditValue(*w, ReadInt(CString(comma < 0 ? text : text.left(comma))));
            SetEditValue(*h, ReadInt(CString(comma < 0 ? QString() : text.mid(comma + 1))));
        },
        [w, h] { return CString(w->edit->text() + u',' + h->edit->text()); });
}

QPushButton* CGallerySlideTabBase::AddButton(const QString& text, UINT id)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::number(id));
    // Qt makes push buttons in a dialog auto-default, which would let Enter press this one while
    // another control has the focus.
    button->setAutoDefault(false);
    m_pForm->addRow(button);
    return button;
}

void CGallerySlideTabBase::OnEditChanged(NumberField& field)
{
    // Each change of the text counts, not just the finished entry: typing 25 into an empty edit
    // stores 2 first and then 25.
    if (!m_bReady || field.edit->text() == field.remembered)
        return;
    field.remembered = field.edit->text();
    StoreToParameters();
}

void CGallerySlideTabBase::OnComboChanged(OptionField& field, bool updatesStates)
{
    if (!m_bReady)
        return;
    // Choosing the entry already selected stores nothing, but the states below are still
    // refreshed.
    if (field.combo->currentIndex() != field.remembered) {
        field.remembered = field.combo->currentIndex();
        StoreToParameters();
    }
    if (updatesStates)
        UpdateControlStates();
}

bool CGallerySlideTabBase::PickColour(GalleryColourButton* button)
{
    const bool scheme = button->GetSlot() != GalleryColourButton::kNoSlot;
    const VorelGDI::CRGBColour current(button->GetColour(), CString(), 0, 255);
    FillSwatchFlyout flyout(m_pDocument, 1, 1, scheme ? 1 : 0, 0, 0);
    // The button's object name is its control id in decimal, given in AddColour, and is turned
    // back into a number here.
    flyout.Init(UINT(button->objectName().toUInt()), CRect(0, 0, 136, 136), this, &current);
    // Opens at the button's lower edge, 34 pixels in from the right: for a button 100 wide and 24
    // high that is the point 66, 24.
    const QPoint corner = button->mapToGlobal(QPoint(button->width() - 34, button->height()));
    if (!flyout.TrackFlyout(corner.x(), corner.y(), this))
        return false;
    const VorelGDI::CColour* chosen = flyout.GetChosenColour();
    if (!chosen)
        return false;
    button->SetColour(COLORREF(chosen->GetRGB()));
    if (scheme) {
        // The cast tells a scheme entry from a plain colour. A scheme entry records its index in
        // the key's slot, a plain colour records -1.
        const auto* linked = dynamic_cast<const SchemeColour*>(chosen);
        m_pGallery->SetColourSlot(button->GetSlot(), linked ? linked->GetIndex() : -1);
    }
    return true;
}

void CGallerySlideTabBase::Enable(NumberField& field, bool on)
{
    field.edit->setEnabled(on);
    if (field.label)
        field.label->setEnabled(on);
}

void CGallerySlideTabBase::Enable(OptionField& field, bool on)
{
    field.combo->setEnabled(on);
    if (field.label)
        field.label->setEnabled(on);
}
