// What every drawable kind answers about itself (fill, line, border,
// effects, rotation, links, export), for a new instance of each kind the
// registry can make. This executable links every library that defines
// drawable kinds, so the walk meets all of them. The kept table is the
// answers as they stood before the kinds declared them in records: a
// difference is a change of behaviour, not of form.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>
#include <QList>

#include "model/DrawObject.h"
#include "platform/mfc/RegisteredClasses.h"
#include "support/KeptFiles.h"

namespace {

struct Answer
{
    const char* name;
    std::string (*ask)(DrawObject& object);
};

std::string YesNo(bool answer)
{
    return answer ? "1" : "0";
}

// Asked through the const or non-const operation as the drawable declares it.
const Answer kAnswers[] = {
    {"CanCrop", [](DrawObject& o) { return YesNo(o.CanCrop()); }},
    {"IsClosedShape", [](DrawObject& o) { return YesNo(o.IsClosedShape(false)); }},
    {"IsClosedShape3D", [](DrawObject& o) { return YesNo(o.IsClosedShape(true)); }},
    {"ExportsAsGraphic", [](DrawObject& o) { return YesNo(o.ExportsAsGraphic()); }},
    {"CanHaveLayerEffects", [](DrawObject& o) { return YesNo(o.CanHaveLayerEffects()); }},
    {"HasLayerEffectsObject", [](DrawObject& o) { return YesNo(o.HasLayerEffectsObject()); }},
    {"SuitsFixedGraphic", [](DrawObject& o) { return YesNo(o.SuitsFixedGraphic()); }},
    {"CapabilityC", [](DrawObject& o) { return YesNo(o.CapabilityC()); }},
    {"CanHaveFill", [](DrawObject& o) { return YesNo(o.CanHaveFill()); }},
    {"CanHaveTransparency", [](DrawObject& o) { return YesNo(o.CanHaveTransparency()); }},
    {"AcceptsStrokeSettings", [](DrawObject& o) { return YesNo(o.AcceptsStrokeSettings()); }},
    {"IsGroup", [](DrawObject& o) { return YesNo(o.IsGroup()); }},
    {"IsDeletedWhenEmpty", [](DrawObject& o) { return YesNo(o.IsDeletedWhenEmpty()); }},
    {"CapabilityE", [](DrawObject& o) { return YesNo(o.CapabilityE()); }},
    {"CanHaveHyperlink", [](DrawObject& o) { return YesNo(o.CanHaveHyperlink()); }},
    {"ExportsHyperlink", [](DrawObject& o) { return YesNo(o.ExportsHyperlink()); }},
    {"CanStoreDefaults", [](DrawObject& o) { return YesNo(o.CanStoreDefaults()); }},
    {"HasOnlyUnrotatedContent", [](DrawObject& o) { return YesNo(o.HasOnlyUnrotatedContent()); }},
    {"CanRotate", [](DrawObject& o) { return YesNo(o.CanRotate()); }},
    {"CapabilityI", [](DrawObject& o) { return YesNo(o.CapabilityI()); }},
    {"CanResizeFreely", [](DrawObject& o) { return YesNo(o.CanResizeFreely()); }},
    {"IsEmbeddedWebObject", [](DrawObject& o) { return YesNo(o.IsEmbeddedWebObject()); }},
    {"CanHaveLineAndBorder", [](DrawObject& o) { return YesNo(o.CanHaveLineAndBorder()); }},
    {"CanHaveBorder", [](DrawObject& o) { return YesNo(o.CanHaveBorder()); }},
    {"CanHaveLineStyle", [](DrawObject& o) { return YesNo(o.CanHaveLineStyle()); }},
    {"CapabilityN", [](DrawObject& o) { return YesNo(o.CapabilityN()); }},
    {"ScalesChildren", [](DrawObject& o) { return YesNo(o.ScalesChildren()); }},
    {"CapabilityO", [](DrawObject& o) { return YesNo(o.CapabilityO()); }},
    {"DisablesFillControls", [](DrawObject& o) { return YesNo(o.DisablesFillControls()); }},
    {"GetExportPrefixId", [](DrawObject& o) { return std::to_string(o.GetExportPrefixId()); }},
};

// One line a kind: its name, then name=answer for each question.
QByteArray AnswersOfEveryKind(int& kinds)
{
    QByteArray table;
    kinds = 0;
    for (const CRuntimeClass* cls : RegisteredClasses()) {
        if (!cls->m_pfnCreateObject || !cls->IsDerivedFrom(RUNTIME_CLASS(DrawObject)))
            continue;
        std::unique_ptr<CObject> made(cls->CreateObject());
        auto* object = dynamic_cast<DrawObject*>(made.get());
        if (!object)
            continue;
        ++kinds;
        std::string line = cls->m_lpszClassName;
        for (const Answer& answer : kAnswers)
            line += std::string(" ") + answer.name + "=" + answer.ask(*object);
        table += QByteArray::fromStdString(line) + '\n';
    }
    return table;
}

TEST(KindCapabilities, EveryKindAnswersAsKept)
{
    int kinds = 0;
    const QByteArray table = AnswersOfEveryKind(kinds);
    ASSERT_GT(kinds, 60);
    const char* name = "kind-capabilities.txt";
    if (RegeneratingKeptFiles()) {
        ExpectSameAsKept(name, table);
        return;
    }
    QFile in(KeptStoredPath(name));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "missing " << KeptStoredPath(name).toStdString();
    const QList<QByteArray> kept = in.readAll().split('\n');
    const QList<QByteArray> now = table.split('\n');
    // Line by line, so a failure names the kind and the answer that moved.
    for (qsizetype i = 0; i < std::max(kept.size(), now.size()); ++i) {
        const QByteArray was = i < kept.size() ? kept[i] : QByteArray("(none)");
        const QByteArray is = i < now.size() ? now[i] : QByteArray("(none)");
        EXPECT_EQ(was.toStdString(), is.toStdString()) << "line " << i + 1;
    }
}

} // namespace
