/*
 * Implements the script commands that need no frame, and the table that finds them by name. Each
 * takes its arguments from the left, acts on the game's shared state and returns JSON or null,
 * while a refusal is thrown as a Failure. Surplus words are left in place for the caller to
 * notice.
 */
#include "drive/Commands.h"

#include <fmt/core.h>

#include <map>

#include "core/app/GameApplication.h"
#include "core/data/StringUtil.h"
#include "desktop/shell/LocalProfile.h"
#include "drive/Driver.h"
#include "drive/RecordingShell.h"
#include "drive/Screens.h"
#include "drive/Statics.h"
#include "engine/input/Input.h"
#include "engine/io/Workers.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Director.h"
#include "race/TorvixerEngine.h"
#include "race/kart/KartSprite.h"

namespace torvixer {
namespace {

using Failure = Driver::Failure;

JSONValuePtr settle(Arguments&) {
    Workers::waitUntilIdle();
    return nullptr;
}

JSONValuePtr touch(Arguments& arguments) {
    // The place in the list is cast straight to the enum, so the words must stay in the order of
    // TouchPhase.
    const auto phase = static_cast<TouchPhase>(arguments.choice({"down", "move", "up", "cancel"}));
    const int id = arguments.count();
    // The braces matter: they guarantee evaluation from left to right, so x is read before y.
    // Ordinary function arguments have no such order.
    Input::touch(phase,
                 {id, {static_cast<float>(arguments.number()), static_cast<float>(arguments.number())}});
    return nullptr;
}

JSONValuePtr type(Arguments& arguments) {
    Input::type(arguments.rest());
    return nullptr;
}

JSONValuePtr erase(Arguments& arguments) {
    for (int left = arguments.count(); left > 0; --left) Input::deleteBackward();
    return nullptr;
}

JSONValuePtr tilt(Arguments& arguments) {
    Input::tilt(static_cast<float>(arguments.number()));
    return nullptr;
}

// Compares exactly, trailing spaces included. With nothing after the name, it passes only for an
// element that shows no text.
JSONValuePtr expect(Arguments& arguments) {
    const std::string shown = visibleElement(arguments.word()).text();
    if (shown != arguments.rest()) throw Failure(fmt::format("it shows \"{}\"", shown));
    return nullptr;
}

JSONValuePtr hidden(Arguments& arguments) {
    const auto element = Element::find(arguments.word());
    // An element that does not exist counts as hidden, so a name that matches nothing passes too.
    if (element && element->isVisible()) throw Failure("it is visible");
    return nullptr;
}

JSONValuePtr dump(Arguments&) {
    JSONArray elements;
    for (const Element& element : Element::all()) elements.push_back(element.toJSON());
    return makeJSON(JSONObject{{L"screen", makeJSON(runningScreen())},
                               {L"depth", makeJSON(Director::shared().depth())},
                               {L"elements", makeJSON(elements)}});
}

JSONValuePtr describeKart(KartSprite& kart) {
    JSONArray lapTimes;
    // Laps count from 1, and the first one without a positive time ends the list: times of 31.2,
    // 30.8 and 0 give two entries.
    for (int lap = 1; kart.lapTime(lap) > 0; ++lap) lapTimes.push_back(makeJSON(kart.lapTime(lap)));
    return makeJSON(JSONObject{{L"x", makeJSON(kart.position().x)},
                               {L"y", makeJSON(kart.position().y)},
                               {L"speed", makeJSON(kart.speed())},
                               {L"lap", makeJSON(kart.laps())},
                               {L"lapTimes", makeJSON(lapTimes)},
                               {L"position", makeJSON(kart.finishPosition())},
                               {L"wallHits", makeJSON(kart.statistics.wallHits)},
                               {L"kartHits", makeJSON(kart.statistics.kartHits)},
                               {L"finished", makeJSON(kart.stopped())}});
}

JSONValuePtr karts(Arguments&) {
    JSONArray answer;
    // Without a race there is no engine, and the answer is an empty list rather than a failure.
    if (TorvixerEngine::INSTANCE) {
        for (KartSprite* kart : TorvixerEngine::INSTANCE->karts()) answer.push_back(describeKart(*kart));
    }
    return makeJSON(answer);
}

JSONValuePtr shell(Arguments&) {
    JSONArray calls;
    for (const ShellCall& call : takeShellCalls()) {
        JSONArray words;
        for (const std::string& word : call) words.push_back(makeJSON(word));
        calls.push_back(makeJSON(words));
    }
    return makeJSON(calls);
}

const Static& namedStatic(Arguments& arguments) {
    const Static* found = Static::find(arguments.word());
    if (!found) throw Failure("LevelUtil has no such scalar");
    return *found;
}

JSONValuePtr get(Arguments& arguments) {
    return namedStatic(arguments).get();
}

JSONValuePtr set(Arguments& arguments) {
    const Static& variable = namedStatic(arguments);
    // A static without a setter is a constant. This is tested before the value is read.
    if (!variable.set) throw Failure("it is a constant");
    if (!variable.set(arguments.rest())) throw Failure("that is no value of its type");
    return nullptr;
}

JSONValuePtr check(Arguments& arguments) {
    // Takes the name off the arguments, which leaves the expected text for the comparison below.
    const JSONValuePtr value = get(arguments);
    // Strings are compared without quotes. Other values are compared as JSON spells them, so a
    // script must write a number in just that form.
    const std::string text = StringUtil::narrow(value->IsString() ? value->AsString() : value->Stringify());
    if (text != arguments.rest()) throw Failure("it is " + text);
    return nullptr;
}

JSONValuePtr login(Arguments& arguments) {
    signInLocalProfile();
    // Waits for the background work, so that the next command does not run while it is still going
    // on.
    return settle(arguments);
}

JSONValuePtr background(Arguments& arguments) {
    // Read first, so that a malformed number fails before the game has been sent to the
    // background.
    const double seconds = arguments.number();
    GameApplication::shared().enterBackground();
    // The clock moves between the two calls, so the game finds on its return that this time has
    // passed. No frame runs meanwhile.
    Clock::advance(seconds);
    GameApplication::shared().enterForeground();
    return nullptr;
}

}  // namespace

InstantCommand findInstantCommand(std::string_view name) {
    // Built on the first call and kept. The keys are views of string literals, which last as long
    // as the program.
    static const std::map<std::string_view, InstantCommand> commands = {
        {"settle", settle}, {"touch", touch}, {"type", type},
        {"erase", erase},   {"tilt", tilt},   {"expect", expect},
        {"hidden", hidden}, {"dump", dump},   {"karts", karts},
        {"shell", shell},   {"get", get},     {"set", set},
        {"check", check},   {"login", login}, {"background", background},
    };
    const auto found = commands.find(name);
    return found != commands.end() ? found->second : nullptr;
}

// Missing and hidden elements fail with different messages, so that a script's author can tell a
// wrong name from a wrong moment.
Element visibleElement(const std::string& name) {
    const auto element = Element::find(name);
    if (!element) throw Failure("there is no such element");
    if (!element->isVisible()) throw Failure("it is hidden");
    return *element;
}

}  // namespace torvixer
