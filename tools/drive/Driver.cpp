/*
 * Runs the game from script lines, one command at a time. The constructor starts the game on a
 * simulated clock, and each line then goes either to a method here, for commands that run frames
 * or use the driver's own state, or to the table of instant commands. Commands that wait run frame
 * after frame until the scene has settled and their condition holds, or fail when their frames run
 * out.
 */
#include "drive/Driver.h"

#include <fmt/core.h>

#include <filesystem>
#include <map>

#include "core/app/NativeEntry.h"
#include "drive/Commands.h"
#include "drive/Screens.h"
#include "engine/draw/Renderer.h"
#include "engine/input/Input.h"
#include "engine/input/Menu.h"
#include "engine/io/Files.h"
#include "engine/io/Workers.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Random.h"

namespace torvixer {
namespace {

// The limit for a wait when the script gives none.
constexpr int kPatienceFrames = 20000;
/// Scripts number their own touches from 0.
constexpr int kTapTouch = -1;

int patience(Arguments& arguments) {
    return arguments.empty() ? kPatienceFrames : arguments.count();
}

// Returns a pointer to the function that makes the screen, without calling it.
ScenePtr (*factoryOf(const std::string& screen))() {
    const auto found = allScreens().find(screen);
    if (found == allScreens().end()) throw Driver::Failure("there is no such screen class");
    return found->second;
}

}  // namespace

Driver::Driver(const Options& options)
    : options_(options), surface_(options.width, options.height), host_(options) {
    if (!surface_.isOpen()) throw std::runtime_error("cannot open an offscreen graphics context");
    // The clock and the seed are set before the game starts, so that start-up already runs on
    // simulated time and seeded random numbers.
    Clock::simulate();
    Random::seed(options.seed);
    nativeInit(options.width, options.height);
    // Simulated time outruns the start-up requests. Only our own server is sure to answer them at once.
    const Addresses& given = options.addresses;
    // Waits only when no web address is given and the ad address is empty or the local one.
    // Another server might be slow to answer or never do so.
    if (given.webUrl.empty() && (given.adUrl.empty() || given.adUrl == Options::kLocalAd))
        Workers::waitUntilIdle();
    frame();
}

JSONValuePtr Driver::run(std::string_view line) {
    static const std::map<std::string_view, void (Driver::*)(Arguments&)> commands = {
        {"step", &Driver::step}, {"until", &Driver::until}, {"await", &Driver::await},
        {"tap", &Driver::tap},   {"key", &Driver::key},     {"open", &Driver::open},
        {"draw", &Driver::draw}, {"shot", &Driver::shot},   {"lose-context", &Driver::loseContext},
    };
    Arguments arguments(line);
    if (arguments.empty()) return nullptr;
    const std::string name = arguments.word();
    // Only the first word is tested, so a # later in a line is an ordinary argument.
    if (name.starts_with('#')) return nullptr;

    JSONValuePtr answer;
    // The driver's own commands are looked up first and would win over an instant command of the
    // same name.
    if (const auto command = commands.find(name); command != commands.end()) {
        (this->*command->second)(arguments);
    } else if (const InstantCommand instant = findInstantCommand(name)) {
        answer = instant(arguments);
    } else {
        throw Failure("there is no such command");
    }
    // Only the command knows how many words it takes, so this comes after it has run, and its
    // effects stay even when the line fails here.
    if (!arguments.empty()) throw Failure("too many arguments");
    return answer;
}

void Driver::frame() {
    // The clock moves first, so the keyboard and the scene both work with the new time.
    Clock::advance(Director::shared().frameInterval());
    keyboard_.beforeFrame();
    Director::shared().frame();
}

std::string Driver::describeScreen() {
    std::string text = fmt::format("on {}:\n", runningScreen());
    for (const Element& element : Element::all()) {
        const Rect box = element.box();
        text += fmt::format("  {:<6} {:<28} {:4.0f} {:4.0f} {:4.0f} {:4.0f}{}{} {}\n", element.kind(),
                            element.node->name(), box.x, box.y, box.width, box.height,
                            element.isVisible() ? "" : " (hidden)", element.isEnabled() ? "" : " (disabled)",
                            element.text());
    }
    return text;
}

template <class Condition>
void Driver::runUntil(int frames, const std::string& complaint, Condition holds) {
    // Tests before each frame, so a condition that already holds costs none. A limit of 3 allows
    // three frames and four tests. The condition is not consulted while the scene is still
    // changing.
    for (int left = frames; !(Director::shared().isSettled() && holds()); --left) {
        if (left == 0) throw Failure(fmt::format("{} after {} frames", complaint, frames));
        frame();
    }
}

void Driver::step(Arguments& arguments) {
    for (int left = arguments.count(); left > 0; --left) frame();
}

void Driver::until(Arguments& arguments) {
    const std::string screen = arguments.word();
    // Called just for its check: a misspelt screen fails at once instead of after all the frames.
    factoryOf(screen);
    runUntil(patience(arguments), "not on top", [&] { return runningScreen() == screen; });
}

void Driver::await(Arguments& arguments) {
    const std::string name = arguments.word();
    runUntil(patience(arguments), "not visible and enabled", [&] {
        // Looked up anew at each test, since the element may appear only after some frames.
        const auto element = Element::find(name);
        return element && element->isVisible() && element->isEnabled();
    });
}

void Driver::tap(Arguments& arguments) {
    // Waits for a scene change to end but not for the element, which must be visible by then.
    runUntil(kPatienceFrames, "still changing scene", [] { return true; });
    const Element element = visibleElement(arguments.word());
    if (!element.isEnabled()) throw Failure("it is disabled");

    const Point centre = element.box().centre();
    const Size window = Director::shared().windowSize();
    if (!Rect{0, 0, window.width, window.height}.contains(centre)) throw Failure("it is off the window");
    const MenuItem* hit = Input::itemAt(centre);
    // Only buttons must be the item that the game itself finds at that point. Other kinds are
    // tapped without this test.
    if (element.kind() == "button" && hit != element.node) {
        throw Failure(fmt::format("it is covered by \"{}\"", hit ? hit->name() : ""));
    }
    // Both touches are sent before the one frame that follows, so the game gets a complete tap
    // within it.
    Input::touch(TouchPhase::Began, {kTapTouch, centre});
    Input::touch(TouchPhase::Ended, {kTapTouch, centre});
    frame();
}

void Driver::key(Arguments& arguments) {
    // "down" is second in the list, so 1 means pressed. The key names below are cast by their
    // place and must follow the order of Key.
    const bool down = arguments.choice({"up", "down"}) == 1;
    const auto key =
        static_cast<Key>(arguments.choice({"left", "right", "up", "down", "enter", "space", "escape"}));
    down ? keyboard_.press(key) : keyboard_.release(key);
}

void Driver::open(Arguments& arguments) {
    const ScenePtr scene = factoryOf(arguments.word())();
    if (!scene) throw Failure("the screen could not be made");
    Director::shared().replace(scene);
    frame();
}

void Driver::loseContext(Arguments&) {
    surface_.loseContext();
    // Enters the game with the same size as at the start, now that the old context is gone.
    nativeInit(options_.width, options_.height);
}

void Driver::draw(Arguments& arguments) {
    // Remembered so that a screenshot can put the setting back.
    drawing_ = arguments.choice({"off", "on"}) == 1;
    Director::shared().setDrawing(drawing_);
}

void Driver::shot(Arguments& arguments) {
    if (arguments.empty()) throw Failure("the file name is missing");
    // Drawing may be switched off by the script, so it is turned on for this one picture. The
    // clock does not move, so the picture shows the game as the last command left it.
    Director::shared().setDrawing(true);
    Director::shared().draw();
    Director::shared().setDrawing(drawing_);
    // Takes the rest of the line, so a file name may contain spaces.
    const auto path = std::filesystem::absolute(arguments.rest());
    if (!Files::write(path, Renderer::shared().readPixels().encodePng()))
        throw Failure("cannot write the file");
}

}  // namespace torvixer
