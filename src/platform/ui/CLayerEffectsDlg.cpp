/*
 * Edits layer effects on tabbed pages, one for each effect place the dialog wants. A parameter
 * table from ParamsOf drives each page: Build makes one control per entry, ShowEffect copies the
 * effect into the controls and ReadControls copies changed values back. A page edits its own clone
 * and reports changes through OnEffectChanged, which hands them to ApplyEffects. While m_bShowing
 * is set, the handlers ignore signals that come from the code's own updates. OnInitDialog must
 * learn the maximum length before it builds the pages, because their ranges depend on it.
 */
#include "platform/ui/CLayerEffectsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/CGradient.h"
#include "platform/raster/CBevelEffect.h"
#include "platform/raster/CColourFillEffect.h"
#include "platform/raster/CFeatherEffect.h"
#include "platform/raster/CInnerGlowEffect.h"
#include "platform/raster/CInnerShadowEffect.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/COuterGlowEffect.h"
#include "platform/raster/COutlineEffect.h"
#include "platform/raster/CReflectionEffect.h"
#include "platform/raster/CShadowEffect.h"
#include "platform/ui/services/DialogText.h"

namespace VorelUiGdi {

namespace {

// String numbers of the dialog's own texts.
enum : UINT
{
    // GetName adds the effect place to this number, so the page texts must be numbered in the
    // order of the places.
    IDS_PAGE_FIRST = 52000, // page names, by effect place
    IDS_ENABLED = 52010,
    IDS_BLEND = 52011,
    IDS_OPACITY = 52012,
    IDS_COLOUR = 52013,
    IDS_INTENSITY = 52014,
    IDS_RADIUS = 52015,
    IDS_ANGLE = 52016,
    IDS_DISTANCE = 52017,
    IDS_SHEAR_X = 52018,
    IDS_SHEAR_Y = 52019,
    IDS_SCALE_X = 52020,
    IDS_SCALE_Y = 52021,
    IDS_STYLE = 52022,
    IDS_HIGHLIGHT_BLEND = 52023,
    IDS_HIGHLIGHT_COLOUR = 52024,
    IDS_HIGHLIGHT_OPACITY = 52025,
    IDS_SHADOW_BLEND = 52026,
    IDS_SHADOW_COLOUR = 52027,
    IDS_SHADOW_OPACITY = 52028,
    IDS_BLUR = 52029,
    IDS_DEPTH = 52030,
    IDS_SOFTEN = 52031,
    IDS_ELEVATION = 52032,
    IDS_WIDTH = 52033,
    IDS_ALIGNMENT = 52034,
    IDS_PRESET = 52035,
    IDS_HEIGHT = 52036,
    IDS_OFFSET = 52037,
    IDS_FADE_OPACITY = 52038,
    IDS_AUTO_PREVIEW = 52040,
    IDS_SCALE_WITH_OBJECT = 52041,
    IDS_OK = 52042,
    IDS_CANCEL = 52043,
    IDS_APPLY = 52044,
    IDS_HELP = 52045,
    IDS_ZOOM_IN = 52046,
    IDS_ZOOM_OUT = 52047,
    IDS_BEVEL_STYLE_FIRST = 52050,   // four styles
    IDS_ALIGNMENT_FIRST = 52054,     // three alignments
    IDS_PRESET_FIRST = 52057,        // kinds -1 .. 4
    IDS_BLEND_MODE_FIRST = 52100,    // by blend mode number
    IDS_BLEND_MODE_UNNAMED = 52099,  // "Mode %d"
    IDS_FILL_KIND = 52227,
    IDS_SOLID_COLOUR = 52228,
    IDS_GRADIENT = 52229,
    IDS_GRADIENT_ROW = 52230,
    IDS_GRADIENT_PRESETS = 52231,
    IDS_GRADIENT_EDIT = 52232,
    IDS_TRANSPARENCY_ROW = 52233,
};

QString Text(UINT id)
{
    return DialogText(id);
}

// The effects hold 0x00RRGGBB, colour pickers a COLORREF (0x00BBGGRR).
DWORD SwapRedBlue(DWORD colour)
{
    // The swap is its own inverse, so one function serves both directions: 0x00112233 becomes
    // 0x00332211 and back. The top byte is dropped.
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

// Degrees in one radian: values are multiplied by it to be shown and divided by it to be stored.
constexpr double kDegrees = 180.0 / std::numbers::pi;

// What kind of control a parameter has and how it is shown.
enum class Kind
{
    Length,       // 0 .. the dialog's maximum length
    SignedLength, // minus to plus the larger of the maximum and the object box
    Angle,        // radians shown in degrees
    Percent,      // a fraction 0 .. 1 shown in per cent
    Number,       // as it is, min .. max
    Opacity,      // 0 .. 255
    Blend,        // a blend mode
    Colour,       // 0x00RRGGBB, picked with PickColour
    Choice,       // one of the listed values
};

// Describes one editable value of an effect. Getter and setter both use double, whatever the
// effect stores, so that the same loops can serve all kinds; a double holds a 32-bit colour or a
// small integer exactly.
struct Param
{
    // Becomes the control's object name, by which GetControl finds it, as ShowEffect does with
    // "colour". It must be unique within a page.
    const char* name = "";
    UINT label = 0;
    Kind kind = Kind::Number;
    // Used for Number, and for Angle when max is greater than min; the other kinds take their
    // range from elsewhere.
    double min = 0;
    double max = 0;
    int decimals = 0;
    // The text of choices[c] has the number firstChoiceText + c, so the texts must stand in the
    // order of the choices.
    UINT firstChoiceText = 0;
    std::vector<int> choices;
    std::function<double(const CLayerEffect&)> get;
    std::function<void(CLayerEffect&, double)> set;
};

// Wraps accessors of the effect class E so that they take a plain CLayerEffect. The casts are not
// checked at run time: an entry may only be used with an effect that really is an E. Pages keep to
// this by taking only effects of their own place.
template <typename E, typename G, typename S>
Param Make(const char* name, UINT label, Kind kind, G get, S set, double min = 0, double max = 0, int decimals = 0)
{
    Param p;
    p.name = name;
    p.label = label;
    p.kind = kind;
    p.min = min;
    p.max = max;
    p.decimals = decimals;
    p.get = [get](const CLayerEffect& e) { return double(get(static_cast<const E&>(e))); };
    p.set = [set](CLayerEffect& e, double v) { set(static_cast<E&>(e), v); };
    return p;
}

BYTE ToByte(double v)
{
    // Rounds before it limits: 127.6 gives 128, -3 gives 0 and 300 gives 255. A bare cast to BYTE
    // would cut off the fraction and could not hold the last two.
    return BYTE(std::clamp(std::lround(v), 0L, 255L));
}

// Adds the entries of the common base class, so shadows, glows, outline and colour fill get the
// same three controls first.
void AddBlended(std::vector<Param>& params)
{
    using E = CBlendedEffect;
    params.push_back(Make<E>(
        "blend", IDS_BLEND, Kind::Blend, [](const E& e) { return e.GetBlendMode(); },
        [](E& e, double v) { e.SetBlendMode(int(v)); }));
    params.push_back(Make<E>(
        "opacity", IDS_OPACITY, Kind::Opacity, [](const E& e) { return e.GetOpacity(); },
        [](E& e, double v) { e.SetOpacity(ToByte(v)); }));
    params.push_back(Make<E>(
        "colour", IDS_COLOUR, Kind::Colour, [](const E& e) { return e.GetColour(); },
        [](E& e, double v) { e.SetColour(DWORD(v)); }));
}

void AddBlurred(std::vector<Param>& params)
{
    using E = CBlurredAlphaEffect;
    // The limits come from the effect class itself, so the control offers no intensity outside
    // them.
    params.push_back(Make<E>(
        "intensity", IDS_INTENSITY, Kind::Number, [](const E& e) { return e.GetIntensity(); },
        [](E& e, double v) { e.SetIntensity(v); }, E::c_dMinIntensity, E::c_dMaxIntensity, 2));
    params.push_back(Make<E>(
        "radius", IDS_RADIUS, Kind::Length, [](const E& e) { return e.GetRadius(); },
        [](E& e, double v) { e.SetRadius(v); }));
}

void AddShadow(std::vector<Param>& params)
{
    using E = CShadowEffect;
    // Angle and distance are set in one call. Each of the two setters passes the other's present
    // value along, so changing one keeps the other.
    params.push_back(Make<E>(
        "angle", IDS_ANGLE, Kind::Angle, [](const E& e) { return e.GetAngle(); },
        [](E& e, double v) { e.SetAngleAndDistance(v, e.GetDistance()); }));
    params.push_back(Make<E>(
        "distance", IDS_DISTANCE, Kind::Length, [](const E& e) { return e.GetDistance(); },
        [](E& e, double v) { e.SetAngleAndDistance(e.GetAngle(), v); }));
    params.push_back(Make<E>(
        "shearX", IDS_SHEAR_X, Kind::Number, [](const E& e) { return e.GetShearX(); },
        [](E& e, double v) { e.SetShearX(v); }, -10, 10, 2));
    params.push_back(Make<E>(
        "shearY", IDS_SHEAR_Y, Kind::Number, [](const E& e) { return e.GetShearY(); },
        [](E& e, double v) { e.SetShearY(v); }, -10, 10, 2));
    // The lower limit keeps the scale above zero, so the shadow can be neither flattened to
    // nothing nor mirrored here.
    params.push_back(Make<E>(
        "scaleX", IDS_SCALE_X, Kind::Number, [](const E& e) { return e.GetScaleX(); },
        [](E& e, double v) { e.SetScaleX(v); }, 0.01, 10, 2));
    params.push_back(Make<E>(
        "scaleY", IDS_SCALE_Y, Kind::Number, [](const E& e) { return e.GetScaleY(); },
        [](E& e, double v) { e.SetScaleY(v); }, 0.01, 10, 2));
}

// A bevel has separate blend mode, colour and opacity for highlight and shadow, so it lists them
// itself and does not use AddBlended.
void AddBevel(std::vector<Param>& params)
{
    using E = CBevelEffect;
    Param style = Make<E>(
        "style", IDS_STYLE, Kind::Choice, [](const E& e) { return e.GetStyle(); },
        [](E& e, double v) { e.SetStyle(int(v)); });
    style.firstChoiceText = IDS_BEVEL_STYLE_FIRST;
    // The order ties each style to its text: InnerBevel takes 52050 and PillowEmboss, at index 3,
    // takes 52053.
    style.choices = {E::InnerBevel, E::OuterBevel, E::Emboss, E::PillowEmboss};
    params.push_back(std::move(style));
    params.push_back(Make<E>(
        "highlightBlend", IDS_HIGHLIGHT_BLEND, Kind::Blend, [](const E& e) { return e.GetHighlightBlend(); },
        [](E& e, double v) { e.SetHighlightBlend(int(v)); }));
    params.push_back(Make<E>(
        "highlightColour", IDS_HIGHLIGHT_COLOUR, Kind::Colour, [](const E& e) { return e.GetHighlightColour(); },
        [](E& e, double v) { e.SetHighlightColour(DWORD(v)); }));
    params.push_back(Make<E>(
        "highlightOpacity", IDS_HIGHLIGHT_OPACITY, Kind::Opacity,
        [](const E& e) { return e.GetHighlightOpacity(); }, [](E& e, double v) { e.SetHighlightOpacity(ToByte(v)); }));
    params.push_back(Make<E>(
        "shadowBlend", IDS_SHADOW_BLEND, Kind::Blend, [](const E& e) { return e.GetShadowBlend(); },
        [](E& e, double v) { e.SetShadowBlend(int(v)); }));
    params.push_back(Make<E>(
        "shadowColour", IDS_SHADOW_COLOUR, Kind::Colour, [](const E& e) { return e.GetShadowColour(); },
        [](E& e, double v) { e.SetShadowColour(DWORD(v)); }));
    params.push_back(Make<E>(
        "shadowOpacity", IDS_SHADOW_OPACITY, Kind::Opacity, [](const E& e) { return e.GetShadowOpacity(); },
        [](E& e, double v) { e.SetShadowOpacity(ToByte(v)); }));
    params.push_back(Make<E>(
        "blur", IDS_BLUR, Kind::Length, [](const E& e) { return e.GetBlur(); }, [](E& e, double v) { e.SetBlur(v); }));
    params.push_back(Make<E>(
        "depth", IDS_DEPTH, Kind::Length, [](const E& e) { return e.GetDepth(); },
        [](E& e, double v) { e.SetDepth(v); }));
    params.push_back(Make<E>(
        "soften", IDS_SOFTEN, Kind::Percent, [](const E& e) { return e.GetSoften(); },
        [](E& e, double v) { e.SetSoften(v); }));
    params.push_back(Make<E>(
        "angle", IDS_ANGLE, Kind::Angle, [](const E& e) { return e.GetAngle(); },
        [](E& e, double v) { e.SetAngle(v); }));
    Param elevation = Make<E>(
        "elevation", IDS_ELEVATION, Kind::Angle, [](const E& e) { return e.GetElevation(); },
        [](E& e, double v) { e.SetElevation(v); });
    // These limits are in degrees, as the control shows them, though the effect holds radians. As
    // max is greater than min, Build uses 0 to 90 here in place of -360 to 360.
    elevation.min = 0;
    elevation.max = 90;
    params.push_back(std::move(elevation));
}

void AddFeather(std::vector<Param>& params)
{
    using E = CFeatherEffect;
    params.push_back(Make<E>(
        "opacity", IDS_OPACITY, Kind::Opacity, [](const E& e) { return e.GetOpacity(); },
        [](E& e, double v) { e.SetOpacity(ToByte(v)); }));
    params.push_back(Make<E>(
        "blur", IDS_BLUR, Kind::Length, [](const E& e) { return e.GetBlur(); }, [](E& e, double v) { e.SetBlur(v); }));
}

void AddOutline(std::vector<Param>& params)
{
    using E = COutlineEffect;
    params.push_back(Make<E>(
        "width", IDS_WIDTH, Kind::Length, [](const E& e) { return e.GetWidth(); },
        [](E& e, double v) { e.SetWidth(v); }));
    Param alignment = Make<E>(
        "alignment", IDS_ALIGNMENT, Kind::Choice, [](const E& e) { return e.GetAlignment(); },
        [](E& e, double v) { e.SetAlignment(int(v)); });
    alignment.firstChoiceText = IDS_ALIGNMENT_FIRST;
    // Outer takes text 52054, Center 52055 and Inner 52056.
    alignment.choices = {E::Outer, E::Center, E::Inner};
    params.push_back(std::move(alignment));
}

void AddReflection(std::vector<Param>& params)
{
    using E = CReflectionEffect;
    params.push_back(Make<E>(
        "angle", IDS_ANGLE, Kind::Angle, [](const E& e) { return e.GetAngle(); },
        [](E& e, double v) { e.SetAngle(v); }));
    params.push_back(Make<E>(
        "distance", IDS_DISTANCE, Kind::SignedLength, [](const E& e) { return e.GetDistance(); },
        [](E& e, double v) { e.SetDistance(v); }));
    params.push_back(Make<E>(
        "offset", IDS_OFFSET, Kind::SignedLength, [](const E& e) { return e.GetOffset(); },
        [](E& e, double v) { e.SetOffset(v); }));
    params.push_back(Make<E>(
        "height", IDS_HEIGHT, Kind::Percent, [](const E& e) { return e.GetHeight(); },
        [](E& e, double v) { e.SetHeight(v); }));
    // Here the opacity is a fraction shown in per cent, unlike the 0 to 255 opacity of the other
    // effects.
    params.push_back(Make<E>(
        "opacity", IDS_FADE_OPACITY, Kind::Percent, [](const E& e) { return e.GetOpacity(); },
        [](E& e, double v) { e.SetOpacity(v); }));
    params.push_back(Make<E>(
        "blur", IDS_BLUR, Kind::Length, [](const E& e) { return e.GetBlur(); }, [](E& e, double v) { e.SetBlur(v); }));
}

// The parameters of an effect place, in the order the page shows them.
std::vector<Param> ParamsOf(int slot)
{
    // The order decides both the rows of the form and the index that links a parameter to its
    // widget. A place not listed gives an empty table, and so a page without parameter controls.
    std::vector<Param> params;
    switch (slot) {
    case CLayerEffect::DropShadow:
    case CLayerEffect::InnerShadow:
        // Both shadows share these entries, so the casts made by AddShadow need CInnerShadowEffect
        // to be a CShadowEffect as well.
        AddBlended(params);
        AddBlurred(params);
        AddShadow(params);
        break;
    case CLayerEffect::OuterGlow:
    case CLayerEffect::InnerGlow:
        AddBlended(params);
        AddBlurred(params);
        break;
    case CLayerEffect::Bevel:
        AddBevel(params);
        break;
    case CLayerEffect::Feather:
        AddFeather(params);
        break;
    case CLayerEffect::Outline:
        AddBlended(params);
        AddOutline(params);
        break;
    case CLayerEffect::Reflection:
        AddReflection(params);
        break;
    case CLayerEffect::ColourFill:
        AddBlended(params);
        break;
    default:
        break;
    }
    return params;
}

// Makes an effect with its class defaults; the caller owns it. The class made for a place must
// suit the casts in the entries ParamsOf lists for the same place. An unknown place gives null.
CLayerEffect* NewEffect(int slot)
{
    switch (slot) {
    case CLayerEffect::DropShadow:
        return new CShadowEffect;
    case CLayerEffect::InnerShadow:
        return new CInnerShadowEffect;
    case CLayerEffect::OuterGlow:
        return new COuterGlowEffect;
    case CLayerEffect::InnerGlow:
        return new CInnerGlowEffect;
    case CLayerEffect::Bevel:
        return new CBevelEffect;
    case CLayerEffect::Feather:
        return new CFeatherEffect;
    case CLayerEffect::Outline:
        return new COutlineEffect;
    case CLayerEffect::Reflection:
        return new CReflectionEffect;
    case CLayerEffect::ColourFill:
        return new CColourFillEffect;
    default:
        return nullptr;
    }
}

// The effects that may paint a gradient in place of their colour.
bool HoldsGradient(int slot)
{
    return slot == CLayerEffect::Outline || slot == CLayerEffect::ColourFill;
}

// A null effect is allowed: dynamic_cast of null gives null, so the answer is null as well.
// SetEffect relies on this when it has just cleared the page.
const Kernel::CGradient* GradientOf(const CLayerEffect* effect)
{
    if (const auto* outline = dynamic_cast<const COutlineEffect*>(effect))
        return outline->GetGradient();
    if (const auto* fill = dynamic_cast<const CColourFillEffect*>(effect))
        return fill->GetGradient();
    return nullptr;
}

// A null gradient takes the present one away, which is how OnFillKind returns to the plain colour.
// Effects that hold no gradient are left unchanged.
void SetGradientOf(CLayerEffect& effect, const Kernel::CGradient* gradient)
{
    if (auto* outline = dynamic_cast<COutlineEffect*>(&effect))
        outline->SetGradient(gradient);
    else if (auto* fill = dynamic_cast<CColourFillEffect*>(&effect))
        fill->SetGradient(gradient);
}

// The gradient buttons, in the order Build makes them.
enum GradientOperation
{
    PickFill,
    EditFill,
    PickTransparency,
    EditTransparency,
};

// Where a flyout for a button opens: below the button's left edge.
QPoint FlyoutPoint(const QWidget* button)
{
    return button->mapToGlobal(QPoint(0, button->height()));
}

// BuildPages leaves these places out when WantBitmapEffects says no; drop shadow, outer glow and
// reflection are the ones that remain.
bool IsBitmapEffect(int slot)
{
    switch (slot) {
    case CLayerEffect::InnerShadow:
    case CLayerEffect::InnerGlow:
    case CLayerEffect::Bevel:
    case CLayerEffect::Feather:
    case CLayerEffect::Outline:
    case CLayerEffect::ColourFill:
        return true;
    default:
        return false;
    }
}

// Fine units need no fractions; coarse ones do.
int LengthDecimals(const VCUnit& unit)
{
    // The factor divides the units in an inch: 1440 to the inch with factor 1 needs no decimals,
    // with factor 10 it counts as 144 and gets one, and 25.4 to the inch gets three.
    const double perInch = VCUnit::GetUnitsPerInch(unit.GetUnitType()) / unit.GetFactor();
    return perInch >= 1000 ? 0 : perInch >= 50 ? 1 : 3;
}

void ShowColour(QPushButton* button, DWORD rgb)
{
    // ReadControls takes the colour from this property; the style sheet only displays it. The hex
    // number is padded to six digits, so that 0x0000FF becomes #0000ff.
    button->setProperty("colourValue", QVariant::fromValue<uint>(rgb));
    button->setStyleSheet(QStringLiteral("background-color: #%1;").arg(rgb, 6, 16, QLatin1Char('0')));
}

void FillBlendModes(QComboBox* combo)
{
    // Numbers without a text are left out. The mode is kept as item data, so the gaps do not
    // matter and the list position is never taken for the mode.
    for (int mode = 0; mode <= 32; ++mode) {
        const QString name = Text(IDS_BLEND_MODE_FIRST + mode);
        if (!name.isEmpty())
            combo->addItem(name, mode);
    }
}

// Selects the item with that value; a value the list lacks (a mode without
// a name) gets an item of its own so that it is shown and kept.
void SelectValue(QComboBox* combo, int value)
{
    // Adding an item or moving the index can send currentIndexChanged, so this is called while
    // m_bShowing is set.
    int index = combo->findData(value);
    if (index < 0) {
        combo->addItem(Text(IDS_BLEND_MODE_UNNAMED).arg(value), value);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

} // namespace

// The widgets of a page together with the table that made them. params and widgets run in
// parallel: the kind of params[i] tells the real class of widgets[i], and the casts in ShowEffect
// and ReadControls depend on that.
struct CLayerEffectPage::Controls
{
    std::vector<Param> params;
    std::vector<QWidget*> widgets; // one per parameter
    // Made on the reflection page only and null elsewhere, so each use tests it first.
    QComboBox* preset = nullptr;
    QComboBox* fillKind = nullptr;           // outline and colour fill only
    std::vector<QPushButton*> gradientButtons; // by GradientOperation
    // The user chose a gradient; the effect holds none until one is picked.
    bool gradient = false;
};

// The page keeps a reference to the dialog and asks it for units, pickers and defaults, so the
// dialog must outlive it. The controls must be built before ShowEffect can fill them; with no
// effect yet it shows the defaults, disabled.
CLayerEffectPage::CLayerEffectPage(CLayerEffectsDlg& dialog, int slot, QWidget* parent)
    : QWidget(parent), m_dialog(dialog), m_nSlot(slot), m_pControls(std::make_unique<Controls>())
{
    setObjectName(QStringLiteral("page%1").arg(slot));
    Build();
    ShowEffect();
}

CLayerEffectPage::~CLayerEffectPage() = default;

CString CLayerEffectPage::GetName() const
{
    return LoadResString(IDS_PAGE_FIRST + UINT(m_nSlot));
}

void CLayerEffectPage::Build()
{
    auto* form = new QFormLayout(this);
    m_pEnable = new QCheckBox(Text(IDS_ENABLED), this);
    m_pEnable->setObjectName(QStringLiteral("enable"));
    form->addRow(m_pEnable);
    connect(m_pEnable, &QCheckBox::toggled, this, &CLayerEffectPage::OnEnableToggled);

    if (m_nSlot == CLayerEffect::Reflection) {
        auto* preset = new QComboBox(this);
        preset->setObjectName(QStringLiteral("preset"));
        // Kind -1 takes text 52057 and kind 4 takes 52062. The entry for -1 stands for no preset:
        // OnControlChanged selects it once a value has been edited by hand.
        for (int kind = -1; kind <= 4; ++kind)
            preset->addItem(Text(IDS_PRESET_FIRST + UINT(kind + 1)), kind);
        form->addRow(Text(IDS_PRESET), preset);
        // activated is sent only for a choice made by the user, so setting the index from code
        // does not apply a preset again.
        connect(preset, &QComboBox::activated, this, &CLayerEffectPage::OnPreset);
        m_pControls->preset = preset;
    }

    m_pControls->params = ParamsOf(m_nSlot);
    // A negative maximum would turn the ranges below upside down, so it counts as 0.
    const double maxLength = std::max(0.0, m_dialog.GetMaximumLengthUnit().GetValue());
    const int lengthDecimals = LengthDecimals(m_dialog.GetMaximumLengthUnit());
    for (size_t i = 0; i < m_pControls->params.size(); ++i) {
        const Param& p = m_pControls->params[i];
        const QString name = QString::fromLatin1(p.name);
        QWidget* widget = nullptr;
        switch (p.kind) {
        case Kind::Blend:
        case Kind::Choice: {
            auto* combo = new QComboBox(this);
            if (p.kind == Kind::Blend)
                FillBlendModes(combo);
            else
                for (size_t c = 0; c < p.choices.size(); ++c)
                    combo->addItem(Text(p.firstChoiceText + UINT(c)), p.choices[c]);
            // Connected only after the list is filled, because the first item added to an empty
            // combo box changes the current index.
            connect(combo, &QComboBox::currentIndexChanged, this, &CLayerEffectPage::OnControlChanged);
            widget = combo;
            break;
        }
        case Kind::Opacity: {
            auto* spin = new QSpinBox(this);
            spin->setRange(0, 255);
            connect(spin, &QSpinBox::valueChanged, this, &CLayerEffectPage::OnControlChanged);
            widget = spin;
            break;
        }
        case Kind::Colour: {
            auto* button = new QPushButton(this);
            // The lambda carries the position in params, from which OnPickColour finds the
            // parameter again.
            const int which = int(i);
            connect(button, &QPushButton::clicked, this, [this, button, which] { OnPickColour(button, which); });
            widget = button;
            break;
        }
        default: {
            auto* spin = new QDoubleSpinBox(this);
            switch (p.kind) {
            case Kind::Length:
                spin->setRange(0, maxLength);
                spin->setDecimals(lengthDecimals);
                break;
            case Kind::SignedLength:
                // A starting range only: SetObjectBox widens it when the object is larger than the
                // maximum length.
                spin->setRange(-maxLength, maxLength);
                spin->setDecimals(lengthDecimals);
                break;
            case Kind::Angle:
                // An entry with limits of its own keeps them, such as 0 to 90 for the elevation;
                // the others may turn a full circle either way.
                spin->setRange(p.max > p.min ? p.min : -360, p.max > p.min ? p.max : 360);
                spin->setDecimals(1);
                break;
            case Kind::Percent:
                spin->setRange(0, 100);
                spin->setDecimals(1);
                break;
            default:
                spin->setRange(p.min, p.max);
                spin->setDecimals(p.decimals);
                spin->setSingleStep(p.decimals > 0 ? 0.1 : 1);
                break;
            }
            connect(spin, &QDoubleSpinBox::valueChanged, this, &CLayerEffectPage::OnControlChanged);
            widget = spin;
            break;
        }
        }
        widget->setObjectName(name);
        form->addRow(Text(p.label), widget);
        // One widget is added for every parameter, whatever its kind, which keeps the two lists in
        // step.
        m_pControls->widgets.push_back(widget);
    }

    if (HoldsGradient(m_nSlot)) {
        auto* kind = new QComboBox(this);
        kind->setObjectName(QStringLiteral("fillKind"));
        kind->addItem(Text(IDS_SOLID_COLOUR), 0);
        kind->addItem(Text(IDS_GRADIENT), 1);
        connect(kind, &QComboBox::currentIndexChanged, this, &CLayerEffectPage::OnFillKind);
        form->addRow(Text(IDS_FILL_KIND), kind);
        m_pControls->fillKind = kind;
        // One row for the colours, one for the opacity of the same gradient.
        const struct
        {
            UINT label;
            const char* names[2];
        } rows[] = {{IDS_GRADIENT_ROW, {"gradient", "editGradient"}},
                    {IDS_TRANSPARENCY_ROW, {"transparency", "editTransparency"}}};
        for (const auto& row : rows) {
            auto* line = new QHBoxLayout;
            for (int c = 0; c < 2; ++c) {
                auto* button = new QPushButton(Text(c == 0 ? IDS_GRADIENT_PRESETS : IDS_GRADIENT_EDIT), this);
                button->setObjectName(QString::fromLatin1(row.names[c]));
                // The count before the button is added is its GradientOperation: 0 and 1 for the
                // first row, 2 and 3 for the second. Changing the rows or their order means
                // changing the enum too.
                const int which = int(m_pControls->gradientButtons.size());
                connect(button, &QPushButton::clicked, this,
                        [this, button, which] { OnGradientButton(button, which); });
                line->addWidget(button);
                m_pControls->gradientButtons.push_back(button);
            }
            form->addRow(Text(row.label), line);
        }
    }
}

// Takes a clone, so the caller's effect is neither kept nor changed by edits on the page. Null, or
// an effect of another place, leaves the page without an effect, because the parameter casts would
// not suit it.
void CLayerEffectPage::SetEffect(const CLayerEffect* effect)
{
    m_pEffect.reset(effect && effect->GetSlot() == m_nSlot ? effect->Clone() : nullptr);
    // Starts the choice anew from what the effect holds, so that a gradient chosen but not picked
    // for the earlier effect is forgotten.
    m_pControls->gradient = GradientOf(m_pEffect.get()) != nullptr;
    ShowEffect();
}

// Lets signed lengths reach as far as the object: with a maximum length of 100 and a box 300 by 50
// their range becomes -300 to 300. Plain lengths keep the dialog's maximum.
void CLayerEffectPage::SetObjectBox(const VCRect& box)
{
    m_objectBox = box.Normalized();
    // Reflection distances and offsets reach across the whole object.
    const double reach = std::max({m_dialog.GetMaximumLengthUnit().GetValue(), double(m_objectBox.Width()),
                                   double(m_objectBox.Height())});
    // A narrower range can force a spin box to another value and send valueChanged. With the flag
    // set that value is not written into the effect, and ShowEffect then shows the effect's own
    // value again.
    const bool showing = std::exchange(m_bShowing, true);
    for (size_t i = 0; i < m_pControls->params.size(); ++i)
        if (m_pControls->params[i].kind == Kind::SignedLength)
            static_cast<QDoubleSpinBox*>(m_pControls->widgets[i])->setRange(-reach, reach);
    m_bShowing = showing;
    ShowEffect();
}

// Fills the controls from the effect and decides which of them can be used. It never changes the
// effect. The earlier state of m_bShowing is put back at the end, so the method can also run
// inside another guarded update.
void CLayerEffectPage::ShowEffect()
{
    const bool showing = std::exchange(m_bShowing, true);
    const CLayerEffect* effect = m_pEffect.get();
    m_pEnable->setChecked(effect && effect->IsEnabled());
    // Controls show the class's defaults until the page has an effect.
    std::unique_ptr<CLayerEffect> defaults;
    // The defaults live only for this call and are not stored in m_pEffect, so looking at a page
    // does not give the layer an effect.
    if (!effect) {
        defaults.reset(NewEffect(m_nSlot));
        effect = defaults.get();
    }
    for (size_t i = 0; effect && i < m_pControls->params.size(); ++i) {
        const Param& p = m_pControls->params[i];
        QWidget* widget = m_pControls->widgets[i];
        const double value = p.get(*effect);
        switch (p.kind) {
        case Kind::Blend:
        case Kind::Choice:
            SelectValue(static_cast<QComboBox*>(widget), int(value));
            break;
        case Kind::Opacity:
            static_cast<QSpinBox*>(widget)->setValue(int(value));
            break;
        case Kind::Colour:
            ShowColour(static_cast<QPushButton*>(widget), DWORD(value));
            break;
        case Kind::Angle:
            static_cast<QDoubleSpinBox*>(widget)->setValue(value * kDegrees);
            break;
        case Kind::Percent:
            static_cast<QDoubleSpinBox*>(widget)->setValue(value * 100);
            break;
        default:
            static_cast<QDoubleSpinBox*>(widget)->setValue(value);
            break;
        }
    }
    // Controls work only for an effect that exists and is enabled. A disabled effect still shows
    // its values, but they cannot be edited until the box is ticked.
    const bool on = m_pEffect != nullptr && m_pEffect->IsEnabled();
    for (QWidget* widget : m_pControls->widgets)
        widget->setEnabled(on);
    if (m_pControls->preset)
        m_pControls->preset->setEnabled(on);
    if (QComboBox* kind = m_pControls->fillKind) {
        // The user's choice counts as well as a gradient already held. Without it the list would
        // jump back to the solid colour, and the buttons needed to pick the first gradient would
        // stay disabled.
        const bool gradient = m_pEffect && (m_pControls->gradient || GradientOf(m_pEffect.get()));
        kind->setCurrentIndex(kind->findData(gradient ? 1 : 0));
        kind->setEnabled(on);
        for (QPushButton* button : m_pControls->gradientButtons)
            button->setEnabled(on && gradient);
        // A gradient is painted in place of the colour.
        if (auto* colour = GetControl<QPushButton>("colour"))
            colour->setEnabled(on && !gradient);
    }
    m_bShowing = showing;
}

// Turns each control's value back into the effect's own unit, the reverse of ShowEffect: degrees
// into radians, per cent into a fraction. Without an effect there is nothing to write to.
void CLayerEffectPage::ReadControls()
{
    if (!m_pEffect)
        return;
    for (size_t i = 0; i < m_pControls->params.size(); ++i) {
        const Param& p = m_pControls->params[i];
        QWidget* widget = m_pControls->widgets[i];
        double value = 0;
        switch (p.kind) {
        case Kind::Blend:
        case Kind::Choice:
            value = static_cast<QComboBox*>(widget)->currentData().toInt();
            break;
        case Kind::Opacity:
            value = static_cast<QSpinBox*>(widget)->value();
            break;
        case Kind::Colour:
            value = widget->property("colourValue").toUInt();
            break;
        case Kind::Angle:
            value = static_cast<QDoubleSpinBox*>(widget)->value() / kDegrees;
            break;
        case Kind::Percent:
            value = static_cast<QDoubleSpinBox*>(widget)->value() / 100;
            break;
        default:
            value = static_cast<QDoubleSpinBox*>(widget)->value();
            break;
        }
        // Only what changed is written, so that a value a control cannot
        // show exactly (a rounded angle) stays as the effect holds it.
        const double old = p.get(*m_pEffect);
        // Angles and percentages show one decimal, so a difference below half of that step is
        // taken for rounding. An angle of 30.04 degrees shows as 30.0 and stays 30.04; a step to
        // 30.1 differs by 0.06 and is written.
        const bool same = p.kind == Kind::Angle   ? std::fabs(old * kDegrees - value * kDegrees) < 0.05
                          : p.kind == Kind::Percent ? std::fabs(old * 100 - value * 100) < 0.05
                                                    : std::fabs(old - value) < 1e-9;
        if (!same)
            p.set(*m_pEffect, value);
    }
}

// Gives the page an effect when it is first enabled, with defaults suited to the dialog, and
// answers the present one afterwards. The page owns the result. Null comes back only for a place
// NewEffect does not know.
CLayerEffect* CLayerEffectPage::EnsureEffect()
{
    if (!m_pEffect) {
        m_pEffect.reset(NewEffect(m_nSlot));
        if (!m_pEffect)
            return nullptr;
        // Shadows take their starting values from the dialog and are not scaled below.
        if (m_nSlot == CLayerEffect::DropShadow || m_nSlot == CLayerEffect::InnerShadow) {
            m_dialog.InitShadowDefaults(static_cast<CBlurredAlphaEffect*>(m_pEffect.get()));
        } else {
            // Class defaults are pixels; the controls work in the dialog's unit.
            const double f = VCUnit(1, VCUnit::Pixels).GetValue(m_dialog.GetMaximumLengthUnit().GetUnitType(),
                                                                 m_dialog.GetMaximumLengthUnit().GetFactor());
            // f is one pixel measured in the dialog's unit. Where a pixel is 1/96 inch and the
            // unit is points with factor 1, f is 0.75.
            m_pEffect->ScaleBy(V2DLtScale(f, f), nullptr);
        }
    }
    return m_pEffect.get();
}

void CLayerEffectPage::OnEnableToggled(bool checked)
{
    if (m_bShowing)
        return;
    // Unticking the box of a page without an effect must not create one.
    if (!checked && !m_pEffect)
        return;
    CLayerEffect* effect = EnsureEffect();
    if (!effect)
        return;
    // Turning an effect off keeps the object and its values, so ticking the box again brings the
    // same settings back.
    effect->SetEnabled(checked);
    ShowEffect();
    m_dialog.OnEffectChanged(*this);
}

// Serves all combo and spin boxes of the parameters, so it reads the whole page and lets
// ReadControls find what differs. Signals that ShowEffect causes are dropped here; otherwise
// showing an effect would count as an edit.
void CLayerEffectPage::OnControlChanged()
{
    if (m_bShowing || !m_pEffect)
        return;
    ReadControls();
    // A value set by hand no longer belongs to a preset, so the list goes to the entry for -1.
    if (m_pControls->preset)
        m_pControls->preset->setCurrentIndex(m_pControls->preset->findData(-1));
    // Shows the values as the effect now holds them, in case a setter stored something other than
    // what was typed.
    ShowEffect();
    m_dialog.OnEffectChanged(*this);
}

// Passes the present colour to the dialog's picker and takes the chosen one back through the same
// variable. The red and blue bytes are swapped on the way in and out. A refused pick leaves the
// effect alone and reports nothing.
void CLayerEffectPage::OnPickColour(QPushButton* button, int which)
{
    if (!m_pEffect)
        return;
    const Param& p = m_pControls->params[size_t(which)];
    COLORREF colour = SwapRedBlue(DWORD(p.get(*m_pEffect)));
    const QPoint at = FlyoutPoint(button);
    if (!m_dialog.PickColour(colour, at.x(), at.y()))
        return;
    p.set(*m_pEffect, SwapRedBlue(colour & 0xFFFFFF));
    ShowEffect();
    m_dialog.OnEffectChanged(*this);
}

void CLayerEffectPage::OnFillKind(int index)
{
    if (m_bShowing || !m_pEffect || !m_pControls->fillKind)
        return;
    const bool gradient = m_pControls->fillKind->itemData(index).toInt() == 1;
    // Set before ShowEffect, which uses it to enable the gradient buttons and disable the colour.
    m_pControls->gradient = gradient;
    // Choosing a gradient changes nothing until one is picked; going back
    // to the colour drops the gradient.
    const bool changed = !gradient && GradientOf(m_pEffect.get()) != nullptr;
    if (changed)
        SetGradientOf(*m_pEffect, nullptr);
    ShowEffect();
    // The dialog is told only when the effect itself changed; choosing the gradient entry alone
    // alters just the page.
    if (changed)
        m_dialog.OnEffectChanged(*this);
}

// Lets the dialog pick or edit a gradient, starting from the present one, which is null until the
// first is chosen. Fill and transparency buttons work on the same gradient, so the result replaces
// it as a whole. A null result changes nothing.
void CLayerEffectPage::OnGradientButton(QPushButton* button, int which)
{
    if (!m_pEffect)
        return;
    const Kernel::CGradient* current = GradientOf(m_pEffect.get());
    const QPoint at = FlyoutPoint(button);
    std::unique_ptr<Kernel::CGradient> chosen;
    switch (which) {
    case PickFill:
        chosen.reset(m_dialog.PickFillGradient(current, at.x(), at.y()));
        break;
    case EditFill:
        chosen.reset(m_dialog.EditFillGradient(current));
        break;
    case PickTransparency:
        chosen.reset(m_dialog.PickTransparencyGradient(current, at.x(), at.y()));
        break;
    default:
        chosen.reset(m_dialog.EditTransparencyGradient(current));
        break;
    }
    if (!chosen)
        return;
    // The effect keeps its own copy; ours goes with chosen.
    SetGradientOf(*m_pEffect, chosen.get());
    // Keeps the page on the gradient entry, in agreement with the effect.
    m_pControls->gradient = true;
    ShowEffect();
    m_dialog.OnEffectChanged(*this);
}

// Offers the present angle and distance to the dialog, which changes them for the chosen kind, and
// writes both back. The dialog works in degrees and whole numbers, so the angle is converted both
// ways and a distance of 12.6 goes in as 13.
void CLayerEffectPage::OnPreset(int index)
{
    if (m_bShowing || !m_pEffect || !m_pControls->preset)
        return;
    auto* reflection = dynamic_cast<CReflectionEffect*>(m_pEffect.get());
    if (!reflection)
        return;
    const int kind = m_pControls->preset->itemData(index).toInt();
    double degrees = reflection->GetAngle() * kDegrees;
    int offset = int(std::lround(reflection->GetDistance()));
    // Both values are passed by reference. What is called the offset here is the effect's
    // distance; its separate offset value is not touched.
    m_dialog.GetPresetAngleAndOffset(degrees, offset, kind);
    reflection->SetAngle(degrees / kDegrees);
    reflection->SetDistance(offset);
    ShowEffect();
    m_pControls->preset->setCurrentIndex(index);
    m_dialog.OnEffectChanged(*this);
}

// The dialog.

CLayerEffectsDlg::CLayerEffectsDlg(bool withPreview, VCRegistry* registry, QWidget* parent)
    : VCResourceDialog(0, parent), m_pRegistry(registry)
{
    // Only the frame of the dialog is made here. The pages wait for OnInitDialog, which first
    // learns the maximum length that their ranges and decimals need.
    auto* top = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    top->addLayout(body);
    m_pTabs = new QTabWidget(this);
    body->addWidget(m_pTabs, 1);

    auto* side = new QVBoxLayout;
    body->addLayout(side);
    if (withPreview) {
        m_pPreview = new QWidget(this);
        m_pPreview->setObjectName(QStringLiteral("preview"));
        m_pPreview->setMinimumSize(160, 160);
        auto* previewLayout = new QVBoxLayout(m_pPreview);
        previewLayout->setContentsMargins(0, 0, 0, 0);
        side->addWidget(m_pPreview, 1);
        auto* zoom = new QHBoxLayout;
        m_pZoomIn = new QPushButton(Text(IDS_ZOOM_IN), this);
        m_pZoomOut = new QPushButton(Text(IDS_ZOOM_OUT), this);
        zoom->addWidget(m_pZoomIn);
        zoom->addWidget(m_pZoomOut);
        side->addLayout(zoom);
        // The factors 2 and 0.5 undo each other, so one step in and one step out return to the
        // same zoom.
        connect(m_pZoomIn, &QPushButton::clicked, this, [this] { OnZoom(2.0); });
        connect(m_pZoomOut, &QPushButton::clicked, this, [this] { OnZoom(0.5); });
    }
    m_pAutoPreview = new QCheckBox(Text(IDS_AUTO_PREVIEW), this);
    m_pScaleWithObject = new QCheckBox(Text(IDS_SCALE_WITH_OBJECT), this);
    side->addWidget(m_pAutoPreview);
    side->addWidget(m_pScaleWithObject);

    auto* buttons = new QHBoxLayout;
    top->addLayout(buttons);
    m_pHelp = new QPushButton(Text(IDS_HELP), this);
    buttons->addWidget(m_pHelp);
    buttons->addStretch(1);
    m_pOK = new QPushButton(Text(IDS_OK), this);
    m_pCancel = new QPushButton(Text(IDS_CANCEL), this);
    m_pApply = new QPushButton(Text(IDS_APPLY), this);
    m_pOK->setDefault(true);
    buttons->addWidget(m_pOK);
    buttons->addWidget(m_pCancel);
    buttons->addWidget(m_pApply);

    connect(m_pOK, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_pCancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_pApply, &QPushButton::clicked, this, &CLayerEffectsDlg::OnApply);
    connect(m_pHelp, &QPushButton::clicked, this, [this] { ShowHelp(); });
    connect(m_pAutoPreview, &QCheckBox::toggled, this, [this](bool on) {
        // Turning automatic preview on shows the current state at once.
        if (on && IsInitialised())
            ApplyEffects(true, true);
    });
    connect(m_pScaleWithObject, &QCheckBox::toggled, this, [this](bool on) {
        // A toggle before the dialog is initialised is part of its setup and is not passed on.
        if (IsInitialised())
            SetScaleWithObject(on);
    });
}

CLayerEffectsDlg::~CLayerEffectsDlg() = default;

// Brings the dialog to its starting state in a fixed order: first the maximum length, then the
// pages that read it while they build their controls, then the check boxes. Built earlier, the
// pages would take their ranges from the old maximum.
BOOL CLayerEffectsDlg::OnInitDialog()
{
    setWindowTitle(GetTitle().ToQString());
    VCUnit maximum = m_maxLength;
    GetMaximumLength(maximum);
    m_maxLength = maximum;
    BuildPages();

    // Setting the starting state is no change of the user's.
    {
        const QSignalBlocker block(m_pAutoPreview);
        m_pAutoPreview->setChecked(GetAutoPreviewDefault());
    }
    const bool scale = WantScaleWithObject();
    m_pScaleWithObject->setVisible(scale);
    {
        const QSignalBlocker block(m_pScaleWithObject);
        // When the option is not wanted the box is hidden and also unchecked, and
        // IsScaleWithObject is not asked.
        m_pScaleWithObject->setChecked(scale && IsScaleWithObject());
    }
    m_pHelp->setVisible(WantHelpButton());
    return TRUE;
}

// Makes the pages anew and can be run again: the old ones are deleted and both lists emptied
// first, so no pointer to a deleted page remains. Edits held only by the old pages go with them,
// as each new page starts from the dialog's effects.
void CLayerEffectsDlg::BuildPages()
{
    for (CLayerEffectPage* page : m_pages)
        delete page;
    m_pages.clear();
    m_pTabs->clear();
    CLayerEffects* effects = GetEffects();
    const bool bitmap = WantBitmapEffects();
    const bool reflection = WantReflectionEffect();
    // Walks the places by number, so they must follow one another without gaps from DropShadow to
    // ColourFill.
    for (int slot = CLayerEffect::DropShadow; slot <= CLayerEffect::ColourFill; ++slot) {
        if ((!bitmap && IsBitmapEffect(slot)) || (!reflection && slot == CLayerEffect::Reflection))
            continue;
        auto* page = new CLayerEffectPage(*this, slot, m_pTabs);
        // Without effects each page starts empty and shows disabled defaults.
        page->SetEffect(effects ? effects->GetEffect(slot) : nullptr);
        // Places that were skipped leave no gap, so a page's index can differ from its place;
        // GetPageForSlot is the way to find a page by place.
        m_pages.push_back(page);
        m_pTabs->addTab(page, page->GetName().ToQString());
    }
}

// An index out of range, including a negative one, gives null.
CLayerEffectPage* CLayerEffectsDlg::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[size_t(index)] : nullptr;
}

// Null means that BuildPages left the place out or has not run yet.
CLayerEffectPage* CLayerEffectsDlg::GetPageForSlot(int slot) const
{
    for (CLayerEffectPage* page : m_pages)
        if (page->GetSlot() == slot)
            return page;
    return nullptr;
}

// Reaches only the pages that exist now, so it has to be called after they are built, and again
// after they are built anew.
void CLayerEffectsDlg::SetObjectBox(const VCRect& box)
{
    for (CLayerEffectPage* page : m_pages)
        page->SetObjectBox(box);
}

CPoint CLayerEffectsDlg::GetEffectsOrigin()
{
    // SetObjectBox gives all pages the same box, so the first one answers for all. Before there
    // are pages the origin is 0, 0.
    if (m_pages.empty())
        return CPoint(0, 0);
    const VCRect& box = m_pages.front()->GetObjectBox();
    return CPoint(box.left, box.top);
}

bool CLayerEffectsDlg::GetAutoPreviewDefault()
{
    return true;
}

bool CLayerEffectsDlg::WantBitmapEffects()
{
    return true;
}

bool CLayerEffectsDlg::WantReflectionEffect()
{
    return true;
}

bool CLayerEffectsDlg::CanAskForNewReflectionBitmap()
{
    return false;
}

bool CLayerEffectsDlg::IsAutoPreview() const
{
    return m_pAutoPreview->isChecked();
}

void CLayerEffectsDlg::OnApply()
{
    ApplyWithUndo();
}

// The same call follows a change on any page, so the page itself is not needed; the check box only
// decides the second argument.
void CLayerEffectsDlg::OnEffectChanged(CLayerEffectPage&)
{
    ApplyEffects(true, IsAutoPreview());
}

void CLayerEffectsDlg::OnOK()
{
    // Applied while the dialog is still open; OnApply makes the same call but does not close it.
    ApplyWithUndo();
    EndDialog(IDOK);
}

void CLayerEffectsDlg::OnCancel()
{
    // Edits were already handed to ApplyEffects as they were made, so cancelling has to restore
    // the effects before it closes the dialog.
    RestoreEffects();
    EndDialog(IDCANCEL);
}

void CLayerEffectsDlg::OnZoom(double factor)
{
    const double zoom = GetZoom();
    // A zoom that is zero, negative or not finite cannot be scaled in a useful way and is left
    // alone. From a zoom of 1, the two buttons lead to 2 and 0.5.
    if (std::isfinite(zoom) && zoom > 0)
        SetZoom(zoom * factor);
}

} // namespace VorelUiGdi
