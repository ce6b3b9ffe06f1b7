/*
 * Holds the extrusion's settings within their ranges and moves them through two stores, a binary
 * archive with schema numbers and a tree of named properties. Scalar setters write first and then
 * call Limit, which repairs the whole object; curves are checked on their own by LimitedCurve.
 * Both loaders fill a separate object and assign it to this one as the last step, so a load that
 * throws or fails part way leaves the current settings alone. In both stores a curve travels as
 * triples of x, y and smoothness.
 */
#include "platform/threed/Parameters.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <QStringList>

#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DCurve.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace V3dApplet {

namespace {

constexpr int kOldestSchema = 1;
// Schema 2 adds the lights' colours, schema 3 the texture, schema 4 the
// custom curves.
constexpr int kSchema = 4;
// The samples a side that GetSamplesPerPixel gives for FixedQuality.
constexpr int kDefaultQuality = 2;
// In index order: depth, bevel width, bevel height and viewer distance, the order the archive uses
// too. At the renderer's 72000 units to the inch, the depth is half an inch and the viewer ten
// inches away.
constexpr std::array<int, Parameters::LengthCount> kDefaultLengths{36000, 0, 0, 720000};
constexpr std::array<double, 3> kDefaultRotation{20, 30, 0};

// Used for a new object and again by Limit, which takes its values as fallbacks for the light of
// the same index. The directions point towards the light and need no unit length, since the
// renderer normalises them: the first light stands in front at the upper left, the other to the
// right at half strength.
Parameters::Light DefaultLight(int index)
{
    Parameters::Light light;
    light.enabled = true;
    if (index == 0) {
        light.x = -1;
        light.y = -1;
        light.z = -1.5;
    } else {
        light.x = 1;
        light.y = 0.3;
        light.z = -0.5;
        light.intensity = 0.5;
    }
    return light;
}

double Limited(double value, double low, double high, double fallback)
{
    // Infinity takes the fallback rather than the nearer limit, and NaN has to be caught here
    // because clamp would pass it on.
    if (!std::isfinite(value))
        return fallback;
    return std::clamp(value, low, high);
}

// Degrees kept in (-360, 360).
double LimitedAngle(double value, double fallback)
{
    // fmod keeps the sign and drops whole turns: -450 becomes -90 and 360 becomes 0.
    return std::isfinite(value) ? std::fmod(value, 360.0) : fallback;
}

// A profile as the renderer and the curve editor can use it: a chain of
// cubic segments from one node, every point inside the unit square. Any
// other curve becomes empty.
V2DDblCurve LimitedCurve(const V2DDblCurve& curve)
{
    const int count = curve.GetPointCount();
    // A chain of n segments has 3n + 1 points, each segment adding two controls and a node: 7
    // points make 2 segments, while 6 make no chain.
    if (count == 0 || (count - 1) % 3 != 0 || (count - 1) / 3 > Parameters::MaxCurveSegments || curve.IsClosed())
        return V2DDblCurve();
    static constexpr WORD kKinds[3] = {V2DCurve::FirstControl, V2DCurve::SecondControl, V2DCurve::Node};
    for (int i = 0; i < count; ++i) {
        const V2DDblPoint& point = curve.GetPoint(i);
        const WORD kind = V2DCurve::GetKind(curve.GetType(i));
        // The kinds must run node, first control, second control, node and so on. One misplaced or
        // non-finite point rejects the whole curve, so a damaged profile is not used in part.
        if (!std::isfinite(point.x) || !std::isfinite(point.y) ||
            kind != (i == 0 ? WORD(V2DCurve::Node) : kKinds[(i - 1) % 3]))
            return V2DDblCurve();
    }
    // The copy keeps each point's kind and smoothness and drops any other type bits. Points
    // outside the unit square are moved to its edge, not refused.
    V2DDblCurve limited;
    limited.SetSmartCurveType(curve.GetSmartCurveType());
    for (int i = 0; i < count; ++i) {
        const V2DDblPoint& point = curve.GetPoint(i);
        const WORD smoothness = WORD(curve.GetType(i) & V2DCurve::SmoothMask);
        limited.AddPoint(V2DDblPoint{std::clamp(point.x, 0.0, 1.0), std::clamp(point.y, 0.0, 1.0)},
                         WORD(V2DCurve::GetKind(curve.GetType(i)) | smoothness));
    }
    return limited;
}

// The points of a curve in its stored order: x, y and smoothness each.
std::vector<double> CurveNumbers(const V2DDblCurve& curve)
{
    // The kinds are left out because a limited curve fixes them by position, and CurveFromNumbers
    // works them out again from the index.
    std::vector<double> numbers;
    for (int i = 0; i < curve.GetPointCount(); ++i) {
        numbers.push_back(curve.GetPoint(i).x);
        numbers.push_back(curve.GetPoint(i).y);
        numbers.push_back(curve.GetType(i) & V2DCurve::SmoothMask);
    }
    return numbers;
}

// The chain back from those numbers; empty when they make none.
V2DDblCurve CurveFromNumbers(const std::vector<double>& numbers)
{
    V2DDblCurve curve;
    // Checked before any point is added, so an overlong list costs nothing more. A number of
    // points that makes no full chain passes here and is caught by LimitedCurve at the end.
    if (numbers.size() % 3 != 0 || numbers.size() / 3 > std::size_t(3 * Parameters::MaxCurveSegments + 1))
        return curve;
    static constexpr WORD kKinds[3] = {V2DCurve::FirstControl, V2DCurve::SecondControl, V2DCurve::Node};
    for (std::size_t i = 0; i < numbers.size(); i += 3) {
        const double smoothness = numbers[i + 2];
        // The range has to hold before the conversion to WORD, which is undefined for a double
        // outside the type. Written this way round, the test refuses NaN as well.
        if (!(smoothness >= 0 && smoothness <= double(V2DCurve::SmoothMask)))
            return V2DDblCurve();
        const std::size_t index = i / 3;
        // Point 4, for example, has (4 - 1) % 3 = 0 and so is the first control of the second
        // segment.
        const WORD kind = index == 0 ? WORD(V2DCurve::Node) : kKinds[(index - 1) % 3];
        curve.AddPoint(V2DDblPoint{numbers[i], numbers[i + 1]}, WORD(kind | WORD(smoothness)));
    }
    return LimitedCurve(curve);
}

void StoreCurve(CArchive& ar, const V2DDblCurve& curve)
{
    const std::vector<double> numbers = CurveNumbers(curve);
    // The count is in segments: 7 points store 2, and a lone node stores 0. An empty curve
    // therefore needs -1 to be told apart from it, and no points follow.
    ar << LONG(curve.IsEmpty() ? -1 : (curve.GetPointCount() - 1) / 3);
    for (std::size_t i = 0; i < numbers.size(); i += 3)
        ar << numbers[i] << numbers[i + 1] << WORD(numbers[i + 2]);
}

V2DDblCurve LoadCurve(CArchive& ar)
{
    LONG segments = 0;
    ar >> segments;
    if (segments < 0)
        return V2DDblCurve();
    // A count this large cannot come from StoreCurve with a limited curve, so the load stops
    // before reading any points by it.
    if (segments > Parameters::MaxCurveSegments)
        throw CArchiveException(CArchiveException::badIndex);
    std::vector<double> numbers;
    // Reads each point that the count promises before judging the curve, so that even a rejected
    // one leaves the archive at the start of the next item.
    for (LONG i = 0; i < 3 * segments + 1; ++i) {
        double x = 0, y = 0;
        WORD smoothness = 0;
        ar >> x >> y >> smoothness;
        numbers.insert(numbers.end(), {x, y, double(smoothness)});
    }
    return CurveFromNumbers(numbers);
}

// A curve as text: its numbers with spaces between.
CString CurveText(const V2DDblCurve& curve)
{
    QStringList parts;
    // 17 significant digits are enough for a double to come back from text unchanged.
    for (const double number : CurveNumbers(curve))
        parts << QString::number(number, 'g', 17);
    return CString(parts.join(u' '));
}

V2DDblCurve CurveFromText(const CString& text)
{
    std::vector<double> numbers;
    // Empty text and repeated spaces yield no parts, so empty text gives an empty curve. A single
    // part that is no number discards the whole curve.
    for (const QString& part : text.ToQString().split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        numbers.push_back(part.toDouble(&ok));
        if (!ok)
            return V2DDblCurve();
    }
    return CurveFromNumbers(numbers);
}

} // namespace

Parameters::Parameters() : m_lengths(kDefaultLengths), m_rotation(kDefaultRotation)
{
    for (int i = 0; i < LightCount; ++i)
        m_lights[std::size_t(i)] = DefaultLight(i);
}

// A new setting has to be compared here as well, or two objects that differ in it would count as
// equal.
bool Parameters::operator==(const Parameters& other) const
{
    return m_lengths == other.m_lengths && m_nBevelKind == other.m_nBevelKind &&
           m_rotation == other.m_rotation && m_lights == other.m_lights && m_ambient == other.m_ambient &&
           m_diffuse == other.m_diffuse && m_specular == other.m_specular &&
           m_shininess == other.m_shininess && m_nQuality == other.m_nQuality && m_texture == other.m_texture &&
           m_bevelCurve == other.m_bevelCurve && m_latheCurve == other.m_latheCurve;
}

int Parameters::GetLength(int index) const
{
    // An index out of range throws std::out_of_range; a negative one becomes a huge size_t and is
    // caught the same way.
    return m_lengths.at(std::size_t(index));
}

void Parameters::SetLength(int index, int value)
{
    m_lengths.at(std::size_t(index)) = value;
    Limit();
}

void Parameters::SetBevelKind(int kind)
{
    m_nBevelKind = kind;
    Limit();
}

void Parameters::SetBevelCurve(const V2DDblCurve& curve)
{
    // A curve that is not a valid chain clears the profile instead of leaving the previous one in
    // place. Limit is not needed, as it does not touch the curves.
    m_bevelCurve = LimitedCurve(curve);
}

void Parameters::SetLatheCurve(const V2DDblCurve& curve)
{
    m_latheCurve = LimitedCurve(curve);
}

void Parameters::SetRotation(double x, double y, double z)
{
    m_rotation = {x, y, z};
    Limit();
}

const Parameters::Light& Parameters::GetLight(int index) const
{
    return m_lights.at(std::size_t(index));
}

void Parameters::SetLight(int index, const Light& light)
{
    m_lights.at(std::size_t(index)) = light;
    Limit();
}

void Parameters::SetMaterial(double ambient, double diffuse, double specular, double shininess)
{
    m_ambient = ambient;
    m_diffuse = diffuse;
    m_specular = specular;
    m_shininess = shininess;
    Limit();
}

void Parameters::SetQuality(int quality)
{
    m_nQuality = quality;
    Limit();
}

void Parameters::SetTexture(const Texture& texture)
{
    m_texture = texture;
    Limit();
}

int Parameters::GetSamplesPerPixel() const
{
    // The number is samples along one side of a pixel, so 2 means four samples in all.
    // MeshRenderer::Draw may lower it for large drawings.
    return m_nQuality == FixedQuality ? kDefaultQuality : m_nQuality;
}

// Runs after each scalar setter and each load. It corrects values quietly instead of reporting
// them, so a caller that needs to know what was kept has to read it back.
void Parameters::Limit()
{
    for (int& length : m_lengths)
        length = std::clamp(length, 0, MaxLength);
    if (m_nBevelKind < BevelNone || m_nBevelKind > BevelCustom)
        m_nBevelKind = BevelNone;
    for (std::size_t i = 0; i < m_rotation.size(); ++i)
        m_rotation[i] = LimitedAngle(m_rotation[i], kDefaultRotation[i]);
    for (int i = 0; i < LightCount; ++i) {
        Light& light = m_lights[std::size_t(i)];
        const Light fallback = DefaultLight(i);
        light.x = Limited(light.x, -1e6, 1e6, fallback.x);
        light.y = Limited(light.y, -1e6, 1e6, fallback.y);
        light.z = Limited(light.z, -1e6, 1e6, fallback.z);
        light.intensity = Limited(light.intensity, 0, 2, fallback.intensity);
        // Keeps the three colour bytes and clears the top one, so words that differ only there
        // compare equal.
        light.colour &= 0xFFFFFFu;
    }
    m_ambient = Limited(m_ambient, 0, 2, 0.25);
    m_diffuse = Limited(m_diffuse, 0, 2, 0.8);
    m_specular = Limited(m_specular, 0, 2, 0.4);
    m_shininess = Limited(m_shininess, 1, 256, 24);
    // FixedQuality is a marker and not a sample count; clamping it could turn it into one, and
    // GetSamplesPerPixel would no longer recognise it.
    if (m_nQuality != FixedQuality)
        m_nQuality = std::clamp(m_nQuality, 1, MaxQuality);
    if (m_texture.projection < ProjectFront || m_texture.projection > ProjectWrap)
        m_texture.projection = ProjectFront;
    // A wrap turns about a single axis, so OrientBoth falls back to horizontal there. The
    // projection has to be corrected first: an unknown one becomes ProjectFront, and OrientBoth
    // may then stay.
    if (m_texture.orientation < OrientHorizontal || m_texture.orientation > OrientBoth ||
        (m_texture.projection == ProjectWrap && m_texture.orientation == OrientBoth))
        m_texture.orientation = OrientHorizontal;
}

void Parameters::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, kOldestSchema, kSchema);
    if (ar.IsStoring()) {
        // The order written here must match the reading part below item for item, since the
        // archive carries no names.
        for (int length : m_lengths)
            ar << LONG(length);
        ar << LONG(m_nBevelKind);
        for (double angle : m_rotation)
            ar << angle;
        for (const Light& light : m_lights)
            ar << light.enabled << light.x << light.y << light.z << light.intensity;
        ar << m_ambient << m_diffuse << m_specular << m_shininess << LONG(m_nQuality);
        // The colours follow the material instead of sitting with their lights, so the part that
        // schema 1 reads keeps its layout. Later additions go at the end in the same way.
        for (const Light& light : m_lights)
            ar << DWORD(light.colour);
        ar << LONG(m_texture.projection) << LONG(m_texture.orientation) << m_texture.tile << m_texture.axialFlip
           << m_texture.radialFlip;
        StoreCurve(ar, m_bevelCurve);
        StoreCurve(ar, m_latheCurve);
        return;
    }
    // Starts from the defaults, so whatever an older schema does not hold keeps its default value.
    // The lights of a schema 1 archive, for instance, keep their default colour.
    Parameters read;
    for (int& length : read.m_lengths) {
        LONG value = 0;
        ar >> value;
        length = value;
    }
    LONG bevel = 0;
    ar >> bevel;
    read.m_nBevelKind = bevel;
    for (double& angle : read.m_rotation)
        ar >> angle;
    for (Light& light : read.m_lights)
        ar >> light.enabled >> light.x >> light.y >> light.z >> light.intensity;
    LONG quality = 0;
    ar >> read.m_ambient >> read.m_diffuse >> read.m_specular >> read.m_shininess >> quality;
    read.m_nQuality = quality;
    if (schema >= 2)
        for (Light& light : read.m_lights) {
            DWORD colour = 0;
            ar >> colour;
            light.colour = colour;
        }
    if (schema >= 3) {
        LONG projection = 0, orientation = 0;
        ar >> projection >> orientation >> read.m_texture.tile >> read.m_texture.axialFlip >>
            read.m_texture.radialFlip;
        read.m_texture.projection = projection;
        read.m_texture.orientation = orientation;
    }
    if (schema >= 4) {
        read.m_bevelCurve = LoadCurve(ar);
        read.m_latheCurve = LoadCurve(ar);
    }
    // The values above were stored as read, without any check, so this has to come before the
    // assignment.
    read.Limit();
    *this = read;
}

bool Parameters::ExchangeProperties(PropertyExchange& ex)
{
    static const char16_t* const lengthKeys[LengthCount] = {u"Depth", u"BevelWidth", u"BevelHeight",
                                                            u"ViewerDistance"};
    static const char16_t* const rotationKeys[3] = {u"RotationX", u"RotationY", u"RotationZ"};
    static const char16_t* const lightKeys[LightCount] = {u"Light1", u"Light2"};
    const Parameters defaults;
    // Storing works on a copy of this object. Loading begins with the defaults and not with the
    // current values, so no old setting lingers in the result.
    Parameters value = ex.IsStoring() ? *this : defaults;
    bool ok = true;
    for (int i = 0; i < LengthCount; ++i)
        ok = ok && Kernel::Props::Exchange(ex, lengthKeys[i], value.m_lengths[std::size_t(i)],
                                           defaults.m_lengths[std::size_t(i)]);
    ok = ok && Kernel::Props::Exchange(ex, u"Bevel", value.m_nBevelKind, defaults.m_nBevelKind);
    for (int i = 0; i < 3; ++i)
        ok = ok && Kernel::Props::Exchange(ex, rotationKeys[i], value.m_rotation[std::size_t(i)],
                                           defaults.m_rotation[std::size_t(i)]);
    for (int i = 0; i < LightCount && ok; ++i) {
        // Each light has its own child node, made when storing and looked up when loading. A
        // missing child is not an error, and that light keeps its defaults.
        IClassProperty* child =
            ex.IsStoring() ? ex.GetNode()->AddChild(lightKeys[i]) : ex.GetNode()->FindChild(lightKeys[i]);
        if (!child)
            continue;
        PropertyExchange lightEx = ex.Child(child);
        Light& light = value.m_lights[std::size_t(i)];
        const Light& fallback = defaults.m_lights[std::size_t(i)];
        ok = Kernel::Props::Exchange(lightEx, u"Enabled", light.enabled, fallback.enabled) &&
             Kernel::Props::Exchange(lightEx, u"X", light.x, fallback.x) &&
             Kernel::Props::Exchange(lightEx, u"Y", light.y, fallback.y) &&
             Kernel::Props::Exchange(lightEx, u"Z", light.z, fallback.z) &&
             Kernel::Props::Exchange(lightEx, u"Intensity", light.intensity, fallback.intensity) &&
             Kernel::Props::Exchange(lightEx, u"Colour", light.colour, fallback.colour);
    }
    ok = ok && Kernel::Props::Exchange(ex, u"Ambient", value.m_ambient, defaults.m_ambient) &&
         Kernel::Props::Exchange(ex, u"Diffuse", value.m_diffuse, defaults.m_diffuse) &&
         Kernel::Props::Exchange(ex, u"Specular", value.m_specular, defaults.m_specular) &&
         Kernel::Props::Exchange(ex, u"Shininess", value.m_shininess, defaults.m_shininess) &&
         Kernel::Props::Exchange(ex, u"Quality", value.m_nQuality, defaults.m_nQuality);
    Texture& texture = value.m_texture;
    const Texture& front = defaults.m_texture;
    ok = ok && Kernel::Props::Exchange(ex, u"Projection", texture.projection, front.projection) &&
         Kernel::Props::Exchange(ex, u"Orientation", texture.orientation, front.orientation) &&
         Kernel::Props::Exchange(ex, u"Tile", texture.tile, front.tile) &&
         Kernel::Props::Exchange(ex, u"AxialFlip", texture.axialFlip, front.axialFlip) &&
         Kernel::Props::Exchange(ex, u"RadialFlip", texture.radialFlip, front.radialFlip);
    static const char16_t* const curveKeys[2] = {u"BevelCurve", u"LatheCurve"};
    V2DDblCurve* const curves[2] = {&value.m_bevelCurve, &value.m_latheCurve};
    for (int i = 0; i < 2 && ok; ++i) {
        CString text = ex.IsStoring() ? CurveText(*curves[i]) : CString();
        if (ex.IsStoring()) {
            // An empty curve writes no key. On loading, a key that cannot be read leaves the curve
            // empty and ok unchanged, so settings without curves still load.
            if (!curves[i]->IsEmpty())
                ok = Kernel::Props::Exchange(ex, curveKeys[i], text);
        } else if (Kernel::Props::Exchange(ex, curveKeys[i], text)) {
            *curves[i] = CurveFromText(text);
        }
    }
    // Storing ends here with this object untouched, and a failed load leaves before anything is
    // replaced.
    if (!ok || ex.IsStoring())
        return ok;
    value.Limit();
    *this = value;
    return true;
}

void Parameters::Light::GetAngles(double& angle, double& elevation) const
{
    constexpr double pi = 3.141592653589793;
    // The light vector points from the surface to the light, the viewer
    // on the negative z side.
    const double length = std::sqrt(x * x + y * y + z * z);
    // A light without a direction reads as standing straight in front, which also avoids dividing
    // by zero below.
    if (length == 0) {
        angle = 0;
        elevation = 90;
        return;
    }
    // Measures the height above the page plane, 90 being straight on. The absolute value gives a
    // light behind the body the same elevation as one in front. The default first light, (-1, -1,
    // -1.5), has 1.5 / 2.06, about 46.7 degrees.
    elevation = std::asin(std::clamp(std::abs(z) / length, 0.0, 1.0)) * 180 / pi;
    // Counted from the top of the page, positive towards the right: (-1, -1) gives -45.
    // Subtracting from 0.0 instead of negating avoids a negative zero, for which atan2 would
    // return 180 degrees rather than 0 when x and y are both 0.
    angle = std::atan2(x, 0.0 - y) * 180 / pi;
}

void Parameters::Light::SetAngles(double angle, double elevation)
{
    constexpr double pi = 3.141592653589793;
    // The vector keeps its length, so only the direction changes; a zero vector takes length 1, or
    // the angles would be lost.
    double length = std::sqrt(x * x + y * y + z * z);
    if (length == 0)
        length = 1;
    const double a = angle * pi / 180, e = elevation * pi / 180;
    // x and y may be overwritten now because the length is already taken; z must keep its old
    // value until the last statement, which reads its sign. Angle 90 at elevation 0 puts the whole
    // length on x.
    x = length * std::cos(e) * std::sin(a);
    y = -length * std::cos(e) * std::cos(a);
    // An inverted light stays behind the body.
    z = (z > 0 ? 1 : -1) * length * std::sin(e);
}

} // namespace V3dApplet
