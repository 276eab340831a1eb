/*
 * Tests the content kit on small sources written in the code: the incremental build, the drawing
 * of SVG elements and text, and the packing of pictures into a sheet. The build tests work in a
 * scratch folder that lasts for one test, and call build() repeatedly to see what a change, a loss
 * or an error makes it do again. The SVG and sheet tests need no folder and work in memory.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "content/kit/Build.h"
#include "content/kit/Sheet.h"
#include "content/kit/Source.h"
#include "content/kit/Svg.h"

namespace torvixer::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class ContentKit : public testing::Test {
protected:
    ~ContentKit() override { std::filesystem::remove_all(root); }

    /// Each source names the file that its job writes.
    Build::Report build() {
        // Every call makes a new Build over the same two folders, as separate runs of the tool
        // would. The tests compare the jobs that ran in order, and a single thread keeps that
        // order steady.
        Build jobs({.sources = root + "/in", .out = root + "/out", .threads = 1});
        for (const auto& path : jobs.list("", ".toml")) {
            jobs.add(stemOf(path),
                     [path](Job& job) { job.write(Source::load(job.input(path))["file"].text(), "x"); });
        }
        return jobs.run();
    }

    // The process number keeps test processes that run at the same time out of each other's
    // folder, which the destructor deletes.
    const std::string root = testing::TempDir() + "content-kit-" + std::to_string(getpid());
};

TEST_F(ContentKit, RedoesOnlyWhatChangedOrWasLost) {
    writeFile(root + "/in/a.toml", "file = 'one'");
    writeFile(root + "/in/b.toml", "file = 'two'");
    EXPECT_THAT(build().ran, ElementsAre("a", "b"));
    EXPECT_THAT(build().ran, IsEmpty());

    writeFile(root + "/in/b.toml", "file = 'three'");
    EXPECT_THAT(build().ran, ElementsAre("b"));
    // Job b now writes "three", so the file "two" from its earlier run has to go.
    EXPECT_FALSE(std::filesystem::exists(root + "/out/two"));

    // The source of a is unchanged here; the loss of its output alone must bring the job back.
    std::filesystem::remove(root + "/out/one");
    EXPECT_THAT(build().ran, ElementsAre("a"));
}

TEST_F(ContentKit, ABadSourceFailsWithFileAndLineUntilItIsMended) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n\nfile = 3", "a.toml:3: file: expected a text"},
        {"\nfile = = 3", "a.toml:2: "},
        {"fiel = 'one'", "a.toml:1: file: is missing"},
    };
    for (const auto& [text, message] : cases) {
        writeFile(root + "/in/a.toml", text);
        EXPECT_THAT(build().errors, ElementsAre(HasSubstr(message)));
        // The second build meets the same unchanged source and must report the error again: a
        // failed job may not count as done.
        EXPECT_THAT(build().errors, ElementsAre(HasSubstr(message)));
    }
}

TEST(ContentSvg, RendersOneElementInItsSubstitutedColour) {
    const std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">
        <rect width="40" height="40"/><rect id="door" x="10" y="5" width="6" height="8" fill="{{paint}}"/></svg>)";

    const Canvas door = Svg(text, "house.svg", {{"paint", "#ff0000"}}).render("door", 2);

    // The door is 6 by 8 units and is drawn at scale 2, which gives 12 by 16 pixels and not the
    // size of the whole view box.
    EXPECT_EQ(door.width(), 12);
    EXPECT_EQ(door.height(), 16);
    EXPECT_EQ(door.pixels().front(), 0xffff0000);
    // Without a value for paint the text cannot be used. The placeholder stands on the second line
    // of the raw string, hence ":2:".
    EXPECT_THAT([&] { Svg(text, "house.svg"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("house.svg:2:")));
}

TEST(ContentSvg, SetsTextOnlyInOurFonts) {
    const std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 60">
        <text id="word" y="50" font-size="50" font-weight="bold" font-family="{{font}}">FINISH</text></svg>)";
    const auto widthIn = [&](const char* font) {
        return Svg(text, "sign.svg", {{"font", font}}).bounds("word").width;
    };

    EXPECT_LT(widthIn("Roboto Condensed"), widthIn("Roboto"));
    // A font that is not ours must be as wide as one of ours, whether or not the machine has it.
    // The line above shows that the two widths differ.
    EXPECT_THAT(widthIn("DejaVu Sans"), testing::AnyOf(widthIn("Roboto Condensed"), widthIn("Roboto")));
}

TEST(ContentSheet, EveryFrameComesBackWholeFromItsPlace) {
    std::vector<Canvas> pictures;
    Sheet sheet;
    for (int i = 0; i < 30; ++i) {
        // Widths run from 20 to 50 and heights from 20 to 42. The rectangle drawn below is empty
        // for i = 0 and reaches past the picture for the last ones, so both a blank and a
        // cropped-off frame are packed.
        Canvas& picture = pictures.emplace_back(20 + i * 7 % 31, 20 + i * 11 % 23);
        picture.setColor({i / 30.f, 0.5f, 1, 1});
        cairo_rectangle(picture.cr(), i % 9, i % 5, i * 2, i * 2);
        cairo_fill(picture.cr());
        sheet.add(std::to_string(i), picture);
    }

    const Sheet::Packed packed = sheet.pack();

    ASSERT_EQ(packed.frames.size(), pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Sheet::Frame& frame = packed.frames[i];
        Canvas restored(frame.size.width, frame.size.height);
        // Puts the frame's part of the sheet back at its offset on a clear canvas of the full
        // size. This must equal the original, margins included.
        restored.draw(packed.picture.cropped(frame.place), frame.offset.x, frame.offset.y);
        EXPECT_TRUE(std::ranges::equal(restored.pixels(), pictures[i].pixels())) << frame.name;
    }
}

}  // namespace
}  // namespace torvixer::content
