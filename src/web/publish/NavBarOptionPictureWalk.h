#pragma once

#include <functional>

class ScriptNavBarOptionList;
class ScriptNavBarOptionTree;
class WebExportInfo;

namespace VorelGDI {
class DocResource;
}

// The pictures of a script navigation bar's or bar style's options in
// order, each with the export settings that place it: an image, a
// background, both doors of a sliding-doors option, an array's elements,
// a switch's branch. The options own their settings and hand them out
// read-only; the file rows and the folder rewrite change them in place.
class NavBarOptionPictureWalk
{
public:
    enum class Kind
    {
        Image,
        Background,
        SlidingDoors,
    };
    using Handler =
        std::function<void(Kind kind, WebExportInfo* settings, VorelGDI::DocResource* picture, bool left)>;

    // Published options and a switch's chosen branch only, unless every
    // option is asked for (unpublished ones and every branch).
    NavBarOptionPictureWalk(bool everyOption, Handler handler);

    // The group's options, then each of its groups the same way.
    void Run(const ScriptNavBarOptionTree* group) const;

private:
    void RunList(const ScriptNavBarOptionList& options) const;

    bool m_bEveryOption;
    Handler m_Handler;
};
