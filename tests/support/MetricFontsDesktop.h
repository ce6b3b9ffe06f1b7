#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QFontDatabase>
#include <QString>

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <vector>

#include "platform/gdi/fonts/VCFontFace.h"
#include "platform/mfc/CString.h"
#include "support/ScopedEnvironment.h"

// For the object's life the process and the programs it starts (the
// browser) see fonts as a desktop does: the free faces with the
// metric-compatible Liberation faces and fontconfig's aliases for them
// (tests/data/fonts/metric-aliases.conf), instead of the tests' own fonts
// only. IsReady is false when the Liberation faces are not installed.
class MetricFontsDesktop
{
public:
    MetricFontsDesktop()
        : m_conf(QByteArray(std::getenv("TESSARY_TEST_DATA") ? std::getenv("TESSARY_TEST_DATA") : "") +
                 "/fonts/metric-aliases.conf"),
          m_environment("FONTCONFIG_FILE", m_conf)
    {
        const QString liberation = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
        if (!QFileInfo::exists(liberation + QStringLiteral("LiberationSerif-Regular.ttf")) ||
            !QFileInfo::exists(QString::fromUtf8(m_conf)))
            return;
        // Font changes are watched from the first face asked for.
        VorelGDI::VCFontFace::Find(CString(u"DejaVu Sans"), 400, false);
        m_pConfig = FcConfigCreate();
        if (!FcConfigParseAndLoad(m_pConfig, reinterpret_cast<const FcChar8*>(m_conf.constData()), FcTrue) ||
            !FcConfigBuildFonts(m_pConfig))
            return;
        m_pPrevious = FcConfigReference(nullptr);
        FcConfigSetCurrent(m_pConfig);
        for (const char* file : {"LiberationSerif-Regular.ttf", "LiberationSans-Regular.ttf", "LiberationMono-Regular.ttf",
                                 "LiberationSerif-Bold.ttf", "LiberationSans-Bold.ttf", "LiberationMono-Bold.ttf"})
            m_added.push_back(QFontDatabase::addApplicationFont(liberation + QLatin1String(file)));
    }
    ~MetricFontsDesktop()
    {
        if (m_pPrevious) {
            FcConfigSetCurrent(m_pPrevious);
            FcConfigDestroy(m_pPrevious);
        }
        if (m_pConfig)
            FcConfigDestroy(m_pConfig);
        for (const int id : m_added)
            QFontDatabase::removeApplicationFont(id);
    }
    MetricFontsDesktop(const MetricFontsDesktop&) = delete;
    MetricFontsDesktop& operator=(const MetricFontsDesktop&) = delete;

    bool IsReady() const { return m_pPrevious != nullptr; }

private:
    QByteArray m_conf;
    ScopedEnvironment m_environment;
    FcConfig* m_pConfig = nullptr;
    FcConfig* m_pPrevious = nullptr;
    std::vector<int> m_added;
};
