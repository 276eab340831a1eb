/*
 * Checks that the pictures the race asks for by name are there, and that those with a twin for
 * high resolution have one of exactly twice the size. framesOf reads the frame list of one sheet,
 * and expectInBothResolutions compares a plain sheet with its "-hd" twin frame by frame. The
 * second test covers single files, where a twin is mostly forbidden.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Notation.h"
#include "engine/io/PropertyList.h"
#include "race/kart/AbstractKartSprite.h"

namespace torvixer {
namespace {

PropertyList framesOf(const std::string& sheet) {
    EXPECT_TRUE(Files::exists(sheet + ".png")) << sheet;
    // A missing file is read as empty data. If the list does not parse, the caller gets an empty
    // one and reports the frames it cannot find.
    const auto list = PropertyList::parse(Files::read(sheet + ".plist").value_or(Bytes{}));
    return list ? (*list)["frames"] : PropertyList{};
}

void expectInBothResolutions(const std::string& sheet, const std::vector<std::string>& names) {
    const PropertyList plain = framesOf(sheet);
    const PropertyList twin = framesOf(sheet + "-hd");
    for (const std::string& name : names) {
        SCOPED_TRACE(fmt::format("{}: {}", sheet, name));
        const Point size = parsePoint(plain[name + ".png"]["size"].text());
        // A size of zero equals its own double, so the comparison below would not notice a frame
        // without a size.
        EXPECT_GT(size.x * size.y, 0);
        EXPECT_EQ(parsePoint(twin[name + ".png"]["size"].text()), size * 2);
    }
}

TEST(RacePictures, EveryFrameThatTheGameNamesExistsInBothResolutions) {
    // sheetName() takes no argument: the loops choose the sheet by setting these static members
    // themselves.
    for (AbstractKartSprite::TYPE = 1; AbstractKartSprite::TYPE <= 3; ++AbstractKartSprite::TYPE) {
        for (AbstractKartSprite::VARIANT = 1; AbstractKartSprite::VARIANT <= 12;
             ++AbstractKartSprite::VARIANT) {
            const std::string sheet = AbstractKartSprite::sheetName();
            std::vector<std::string> names;
            // Makes 16 + 4 + 3 = 23 names for a sheet, numbered from 1 with four digits, such as
            // the sheet's name followed by "_0001" or "_fire_0004".
            for (const auto& [kind, count] : {std::pair{"", 16}, {"_fire", 4}, {"_wings", 3}}) {
                for (int frame = 1; frame <= count; ++frame) {
                    names.push_back(fmt::format("{}{}_{:04}", sheet, kind, frame));
                }
            }
            expectInBothResolutions(sheet, names);
        }
    }
    expectInBothResolutions("hud", {"gui_top", "gui_left", "gui_right", "handle"});
    expectInBothResolutions("hud_manual",
                            {"gui_top", "gui_left", "gui_right", "gui_btn_left", "gui_btn_right",
                             "gui_btn_accelerate", "gui_btn_reverse", "gui_brake_end_left", "gui_brake_mid",
                             "gui_brake_mid_small", "gui_brake_end_right"});
    expectInBothResolutions("lights", {"start_light_off", "start_light_red", "start_light_green"});

    std::vector<std::string> levelFrames;
    const PropertyList levelSheet = framesOf("level_at");
    // These names come from the plain sheet itself, so this part tests that the twin matches it.
    // The ".png" is cut off because expectInBothResolutions adds it again.
    for (const auto& frame : levelSheet.entries()) {
        levelFrames.push_back(frame.key.substr(0, frame.key.size() - std::string_view(".png").size()));
    }
    // An empty sheet would give no names and so nothing to compare.
    EXPECT_GT(levelFrames.size(), 5);
    expectInBothResolutions("level_at", levelFrames);
}

TEST(RacePictures, OnlyPicturesThatTheGameDoesNotScaleItselfHaveATwin) {
    for (const std::string name :
         {"guideArrow.png", "solid_green.png", "finger_glow.png", "finger_glow_down.png", "FUTURA2.png",
          "FUTURA2.fnt", "turn_complete_message.png", "TrackAT1.zip", "at1.png", "bannerAdBackground.png",
          "bannerAdForeground.png", "comp_bg_top.png", "comp_bg_middle.png", "comp_bg_bottom.png"}) {
        EXPECT_TRUE(Files::exists(name)) << name;
        // Works both ways: turn_complete_message.png must have a twin, and the others must not.
        EXPECT_EQ(Files::exists(Files::withHdSuffix(name)), name == "turn_complete_message.png") << name;
    }
    // The terms panel is stretched from its middle, which the game takes to be of these heights.
    for (const auto& [name, height] : {std::pair{"comp_bg_top.png", 16}, {"comp_bg_middle.png", 128}}) {
        const Bytes png = Files::read(name).value_or(Bytes{});
        ASSERT_GT(png.size(), 24) << name;
        const auto byte = [&](int index) { return static_cast<int>(static_cast<std::uint8_t>(png[index])); };
        // A PNG keeps its height in bytes 20 to 23, highest first: 0, 0, 0, 128 is 128.
        EXPECT_EQ(byte(20) << 24 | byte(21) << 16 | byte(22) << 8 | byte(23), height) << name;
    }
}

}  // namespace
}  // namespace torvixer
