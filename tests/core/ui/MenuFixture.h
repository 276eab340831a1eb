#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "core/ui/DravoMenuScene.h"
#include "engine/input/Input.h"
#include "support/Frames.h"
#include "support/TestFiles.h"
#include "support/TestSurface.h"

namespace torvixer {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

using LayoutElement = std::map<std::string, std::string>;

inline LayoutElement with(LayoutElement element, LayoutElement more) {
    more.merge(element);
    return more;
}

inline LayoutElement placed(const char* type, const std::string& name, Point centre) {
    return {{"type", type},
            {"name", name},
            {"anchor", "{0.5,0.5}"},
            {"position", fmt::format("{{{},{}}}", centre.x, centre.y)}};
}

inline LayoutElement spriteAt(const std::string& name, Point centre, const std::string& picture = "red.png") {
    return with(placed("sprite", name, centre), {{"sprite", picture}});
}

/// Green at rest and blue while pressed.
inline LayoutElement buttonAt(const std::string& name, Point centre) {
    return with(placed("button", name, centre), {{"up", "green.png"}, {"down", "blue.png"}});
}

inline LayoutElement textNamed(const std::string& name) {
    return {{"type", "text"}, {"name", name}, {"frame", "{{200,400},{200,60}}"}, {"fontSize", "40"}};
}

/// A package of the elements, three squares of 40 units in red, green and blue, and `more`.
inline std::string makePackage(const std::vector<LayoutElement>& elements, ZipEntries more = {}) {
    std::string objects;
    for (const LayoutElement& element : elements) {
        objects += "<dict>";
        for (const auto& [key, value] : element)
            objects += fmt::format("<key>{}</key><string>{}</string>", key, value);
        objects += "</dict>";
    }
    more.insert(more.end(), {{"menu/red.png", makePng(40, 40, kRed)},
                             {"menu/green.png", makePng(40, 40, kGreen)},
                             {"menu/blue.png", makePng(40, 40, kBlue)},
                             {"menu/layout.plist", "<plist><dict><key>objects</key><array>" + objects +
                                                       "</array></dict></plist>"}});
    return makeZip(more);
}

/// Shows one screen in a real graphics context, and looks at it and taps it in design units.
template <class Screen>
class MenuFixture : public testing::Test {
protected:
    /// The screen is not shown before the first frame, so a test can build on it.
    void openWindow(int contentScale = 1) {
        surface.emplace(contentScale == 1 ? kDesignSize : Size{640, 360}, contentScale);
        // Only the frames that a test looks at are drawn.
        Director::shared().setDrawing(false);
        const ScenePtr scene = make<Scene>();
        screen = scene->add(make<Screen>());
        Director::shared().push(scene);
    }

    void load(const std::vector<LayoutElement>& elements, ZipEntries more = {}) {
        writePackagedFile("test.zip", makePackage(elements, std::move(more)));
        screen->useZippedMenu("test.zip");
    }

    void tap(Point design) {
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            Input::touch(phase, Touch{1, screen->toWindow().apply(design)});
        }
    }

    const Image& capture() {
        Director::shared().setDrawing(true);
        const Image& frame = surface->capture();
        Director::shared().setDrawing(false);
        return frame;
    }

    Color capturedAt(Point design) { return surface->colorAt(screen->toWindow().apply(design)); }

    Color colorAt(Point design) {
        capture();
        return capturedAt(design);
    }

    std::optional<TestSurface> surface;
    Screen* screen = nullptr;
};

}  // namespace torvixer
