/*
 * Reads and writes a fixed set of LevelUtil's variables by name. Each entry pairs a getter that
 * makes JSON with a setter that parses text through the read overload for the variable's type.
 * Both refer to the variable itself, so a getter shows its value at the time of the call.
 */
#include "drive/Statics.h"

#include <charconv>
#include <map>

#include "core/state/LevelUtil.h"

namespace torvixer {
namespace {

bool read(std::string_view text, std::string& value) {
    value = text;
    return true;
}

// As a non-template this is preferred to the number version for bool. Other spellings, such as
// "TRUE" or "yes", are refused and leave the value alone.
bool read(std::string_view text, bool& value) {
    const bool on = text == "true" || text == "1";
    if (!on && text != "false" && text != "0") return false;
    value = on;
    return true;
}

template <class Number>
bool read(std::string_view text, Number& value) {
    // from_chars takes no enums, so an enum is read as an int, by number and not by name.
    std::conditional_t<std::is_enum_v<Number>, int, Number> number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12x" stops at the x and is refused, as are empty and
    // out-of-range text. The variable is assigned only after this check.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    value = static_cast<Number>(number);
    return true;
}

template <class T>
Static accessTo(T& variable) {
    Static access{[&variable] { return makeJSON(variable); }};
    // For a constant the assignment would not compile, so it is dropped and set stays empty. Test
    // set before calling it, as calling an empty std::function throws.
    if constexpr (!std::is_const_v<T>)
        access.set = [&variable](std::string_view text) { return read(text, variable); };
    return access;
}

}  // namespace

// Makes key and variable from one word, so they cannot differ.
#define STATIC(name) \
    { #name, accessTo(LevelUtil::name) }

const Static* Static::find(std::string_view name) {
    static const std::map<std::string_view, Static> statics = {
        STATIC(GAME_MODE),
        STATIC(GAME_SHOULD),
        STATIC(CURRENT_LOCATION),
        STATIC(CURRENT_TRACK),
        STATIC(CURRENT_ARTWORK_NAME),
        STATIC(KART_TYPE),
        STATIC(KART_UPGRADE),
        STATIC(CONTROL_MODE),
        STATIC(MANUAL_CONTROL_TYPE),
        STATIC(DRIVING_LINE),
        STATIC(DID_FINISH_RACE),
        STATIC(STAT_LAST_POSITION),
        STATIC(STAT_LAST_RACE_TIME),
        STATIC(STAT_LAST_BEST_LAP),
        STATIC(STAT_LAST_LAP1),
        STATIC(STAT_LAST_LAP2),
        STATIC(STAT_LAST_LAP3),
        STATIC(STAT_LAST_BEST_LAP_DIFF),
        STATIC(STAT_LAST_RACE_TIME_DIFF),
        STATIC(STAT_LAST_POINTS),
        STATIC(STAT_LAST_CREDITS),
        STATIC(STAT_NUM_ACHIEVEMENTS),
        STATIC(CHALLENGE_ROUND),
        STATIC(NUMBER_OF_CHALLENGERS),
        STATIC(CURRENT_CHALLENGER_ID),
        STATIC(IS_DEVICE_LARGE),
        STATIC(TARGET_FRAMERATE),
        STATIC(CODE_FRAMERATE),
        STATIC(OPTIMISATION_LEVEL),
        STATIC(PPM_RATIO),
        STATIC(DEVICE_SCALE_ADJUSTMENT),
        STATIC(TILE_SIZE),
        STATIC(RESOLUTION),
        STATIC(IMAGE_TYPE),
        STATIC(LOCAL_URL),
        STATIC(ART_DIR),
        STATIC(SYNC_MODE),
        STATIC(DEBUG_DRAW),
        STATIC(FOREGROUND_OBJECTS),
        STATIC(VIEW_ONLY),
        STATIC(FRIENDLY_DEV_TOOLS),
        STATIC(AI_TEST_FAST_FORWARD_FACTOR),
        STATIC(AI_TEST_AI_LEVEL),
        STATIC(BUTTON_LEFT_DOWN),
        STATIC(BUTTON_RIGHT_DOWN),
        STATIC(BUTTON_UP_DOWN),
        STATIC(BUTTON_DOWN_DOWN),
        STATIC(BUTTON_ACCELERATE_DOWN),
        STATIC(BUTTON_BRAKE_DOWN),
        STATIC(BUTTON_START_DOWN),
    };
    const auto found = statics.find(name);
    // The table is static and never changes, so the pointer stays valid.
    return found != statics.end() ? &found->second : nullptr;
}

}  // namespace torvixer
