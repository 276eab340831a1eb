// The kart select, the colour screen and the purchases that they offer.

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/draw/Sprite.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "menus/Fixtures.h"
#include "menus/SpinningKart.h"
#include "race/TorvixerEngine.h"
#include "race/kart/KartSprite.h"
#include "services/Achievements.h"
#include "support/KilledSave.h"

namespace torvixer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Goes to the race by way of the track select, without opening the kart select, so nothing that
// the kart select corrects is corrected on the way.
constexpr const char* kToTheRace = R"(
open TorvixerTrackSelect
tap race_btn
until TorvixerLoadingScene 30
await race_btn
tap race_btn
until TorvixerEngine)";

// The journey is declared first and so is built before the two pointers to the shared managers are
// fetched.
class Garage : public testing::Test {
protected:
    void press(const std::string& key) { journey.play("key down " + key + "\nkey up " + key + "\nstep 4"); }
    // Adds exactly the price and buys through the record, so no purchase screen opens and the
    // caller still has to equip what it was given.
    void give(const std::string& key) {
        record->addCredits(TXUserManager::costForUpgrade(key));
        record->buyUpgrade(key);
    }
    void openColours() {
        journey.play("open TorvixerKartSelect\ntap change_btn\nuntil TorvixerKartSelectColor 30");
    }
    /// After an offer, the colour screen comes back and then cross-fades into its copy.
    void awaitFreshColours() { journey.play("step 8\nuntil TorvixerKartSelectColor 30"); }

    // Looks among the children of the scene's first child and throws if no kart is there. The
    // reference belongs to the running scene, so fetch it anew after each change of screen.
    static const SpinningKart& preview() {
        for (const auto& child : Director::shared().runningScene()->children().front()->children()) {
            if (const auto* kart = dynamic_cast<const SpinningKart*>(child.get())) return *kart;
        }
        throw std::runtime_error("no preview");
    }
    // Compares textures, not file names: a sprite made from the named sheet must have the same
    // texture as the kart's first child. That child must be a SpriteBatch, or the cast throws.
    static bool wears(const AbstractKartSprite& kart, const std::string& sheet) {
        return dynamic_cast<const SpriteBatch&>(*kart.children().front()).texture() ==
               make<Sprite>(sheet + ".png")->texture();
    }

    Journey journey{{.width = 800, .height = 480}};
    TXUserManager* record = TXUserManager::sharedManager();
    TXUserData* preferences = TXUserData::sharedUserData();
};

TEST_F(Garage, ABoughtUpgradeAndColourAreRacedWith) {
    makeSeasonedPlayer();
    // The exact prices of the upgrade and the colour, so that the balance must end at 0.
    record->addCredits(500 + 175);
    journey.play(R"(
open TorvixerTrackSelect
tap upgradeKart_btn
until TorvixerKartSelect 30
expect upgradeState3_txt 500
tap upgrade3_btn
until TorvixerPurchaseUpgrade 0)");
    EXPECT_THAT(element("areYouSure_txt").text(), HasSubstr("club kart's speed upgrade"));
    journey.play(R"(
tap buyUpgrade_btn
until TorvixerAchievementPopup 0
tap close_btn
until TorvixerKartSelect 5
expect upgradeState1_txt OWNED
expect upgradeState3_txt EQUIPPED
hidden coin3
tap change_btn
until TorvixerKartSelectColor 30
tap kartSkin09_btn
expect cost_txt 175
tap unlock_btn
tap buyUpgrade_btn
until TorvixerAchievementPopup 0
tap close_btn)");
    awaitFreshColours();
    EXPECT_EQ(preferences->getKartVariant(1), 4) << "not kept until it is selected";

    journey.play(R"(
hidden locked9
hidden cost_txt
expect unlock_txt SELECT
tap unlock_btn
until TorvixerKartSelect 30
tap race_btn
until TorvixerTrackSelect 30
tap race_btn
until TorvixerLoadingScene 30
await race_btn
tap race_btn
until TorvixerEngine)");
    const KartSprite& player = *TorvixerEngine::INSTANCE->player();
    EXPECT_EQ(player.topSpeed(), 10);
    EXPECT_TRUE(wears(player, "kart1_custom2"));
    EXPECT_EQ(record->getCredits(), 0);
    // Stored upgrades count from 0, so the third card, kart1_3, is kept as 2.
    EXPECT_EQ(preferences->getKartUpgrade(1, 0), 2);
    EXPECT_TRUE(record->hasAchievement(Achievements::ClubSpeed));
    EXPECT_TRUE(record->hasAchievement(Achievements::RocketKart));
    EXPECT_THAT(takeViews(), testing::IsSupersetOf({"/purchase_kart1_3", "/purchase_variant_9",
                                                    "/main_menu/kart_select_color/choose_variant_9"}));
}

TEST_F(Garage, DecliningOrLackingOneCreditBuysNothing) {
    record->addCredits(499);
    // The first offer is declined. The second is accepted without enough credits, which leaves the
    // popup open with CONTINUE as its one button.
    journey.play(R"(
open TorvixerKartSelect
tap upgrade2_btn
tap noThanks_btn
tap upgrade2_btn
tap buyUpgrade_btn
hidden noThanks_btn
expect buyUpgrade_txt CONTINUE)");
    EXPECT_THAT(element("areYouSure_txt").text(), HasSubstr("enough credits"));

    journey.play("tap buyUpgrade_btn\nuntil TorvixerKartSelect 0\nexpect upgradeState1_txt EQUIPPED");
    EXPECT_EQ(record->getCredits(), 499);
    EXPECT_FALSE(record->hasUpgrade("kart1_2"));
    EXPECT_EQ(preferences->getKartUpgrade(1, 0), 0);
    EXPECT_THAT(takeViews(), IsEmpty());
}

TEST_F(Garage, APurchaseWithoutAnAchievementIsSavedAndShowsNoPopup) {
    record->addCredits(175);
    openColours();
    journey.play("tap kartSkin12_btn\ntap unlock_btn\ntap buyUpgrade_btn\nuntil TorvixerKartSelectColor 0");

    // Nothing here asks for a flush, so the purchase itself must have written the file by now.
    EXPECT_THAT(asText(Files::read(Files::writablePath("_user.json")).value()), HasSubstr("variant_12"));
    EXPECT_EQ(record->getTotalAchievements(), 0);
}

TEST_F(Garage, EachClassKeepsItsOwnUpgradeAndColour) {
    give("kart2_4");
    journey.play("open TorvixerKartSelect");
    EXPECT_FALSE(element("prev_btn").isEnabled());
    journey.play("tap next_btn\ntap upgrade4_btn\ntap down_btn");
    EXPECT_FLOAT_EQ(element("stat3").node->scaleX(), 0.8f);

    // The first press goes from class 2 to class 3, the last one; the second must change nothing.
    for (const char* key : {"right", "right"}) press(key);
    journey.play("step 60\nexpect kartAndLeague_txt EXTREME\ncheck KART_UPGRADE 0");
    EXPECT_FALSE(element("next_btn").isEnabled());
    EXPECT_NEAR(element("kart3_mc").box().centre().x, 430, 1);
    EXPECT_TRUE(wears(preview(), "kart3_white"));

    // Read before the key press replaces the preview. The tolerance of 3 leaves room for the
    // turning during the four steps in press().
    const float facing = preview().getRotation();
    press("left");
    journey.play("check KART_TYPE 2\nexpect upgradeState4_txt EQUIPPED");
    EXPECT_TRUE(wears(preview(), "kart2_green"));
    EXPECT_NEAR(preview().getRotation(), facing, 3) << "a new preview goes on turning from there";
}

TEST_F(Garage, AnUpgradeThatIsNotOwnedFallsBackToTheStandardKart) {
    journey.play(
        "set KART_UPGRADE 3\nopen TorvixerKartSelect\nuntil TorvixerKartSelect 0\ncheck KART_UPGRADE 0");

    // Class 1 owns its second upgrade, so that tap only equips it. Class 2 has upgrade 2 stored
    // but not owned, so moving on to it brings up an offer, and closing the offer must put the
    // stored value back to 0.
    give("kart1_2");
    preferences->setKartUpgrade(2, 2);
    journey.play(R"(
tap upgrade2_btn
tap next_btn
until TorvixerPurchaseUpgrade 0
tap close_btn
step 5
until TorvixerKartSelect 0
check KART_UPGRADE 0)");
}

TEST_F(Garage, ARaceNeverUsesAnUpgradeThatIsNotOwned) {
    makeSeasonedPlayer();
    // Written straight into the state, and the kart select is not opened, so the race has to check
    // ownership for itself.
    journey.play("set KART_UPGRADE 2");
    journey.play(kToTheRace);
    EXPECT_EQ(TorvixerEngine::INSTANCE->player()->topSpeed(), 9) << "the standard club kart";
}

TEST_F(Garage, UpAndDownSkipColoursThatAreNotOwned) {
    give("variant_10");
    preferences->setKartVariant(7, 1);
    journey.play("open TorvixerKartSelect");

    // Colours 1, 7 and 10 can be worn here, while 8, 9, 11 and 12 are locked. From 7, down passes
    // 8 and 9 to reach 10, then passes 11 and 12 and wraps round to 1; up wraps back to 10 and
    // then returns to 7.
    std::vector<int> stored;
    for (const char* key : {"down", "down", "up", "up"}) {
        press(key);
        stored.push_back(preferences->getKartVariant(1));
    }
    EXPECT_THAT(stored, ElementsAre(10, 1, 10, 7));
}

TEST_F(Garage, ALockedColourCanBeTriedButNotKept) {
    openColours();
    journey.play("hidden locked7\ntap kartSkin11_btn\nexpect unlock_txt UNLOCK\nstep 100");
    const float facing = preview().getRotation();

    // There are no credits, so the first tap on buyUpgrade_btn turns the offer into the refusal
    // and the second dismisses it.
    journey.play("tap unlock_btn\ntap buyUpgrade_btn\ntap buyUpgrade_btn");
    awaitFreshColours();
    journey.play("await locked11 0");
    EXPECT_TRUE(wears(preview(), "kart1_custom4"));
    EXPECT_NEAR(preview().getRotation(), facing, 3);

    // The tried colour outlives the refused offer but not the colour screen: closing goes back to
    // the stored one.
    journey.play("tap close_btn\nuntil TorvixerKartSelect 30");
    EXPECT_TRUE(wears(preview(), "kart1_orange"));
}

TEST_F(Garage, ClosingKeepsAnOwnedColourAndTheAdvanceKeyDoesNot) {
    openColours();
    journey.play("tap kartSkin02_btn\ntap close_btn\nuntil TorvixerKartSelect 30");
    EXPECT_EQ(preferences->getKartVariant(1), 2);

    openColours();
    journey.play("tap kartSkin05_btn");
    press("enter");
    journey.play("until TorvixerKartSelect 30");
    // Still the 2 from the first half, which shows that leaving with the key did not store 5.
    EXPECT_EQ(preferences->getKartVariant(1), 2);
}

/// Which save a purchase is killed in, and whether the game finds the upgrade bought after a restart.
struct Interruption {
    // Names the file whose renaming is stopped, and with a dot added, the start of the names of
    // its temporary files.
    std::string savedFile;
    bool bought;
};

// Has no Journey of its own, because the body needs two: one that ends with the killed save, and
// one that plays the restart.
class InterruptedPurchase : public testing::TestWithParam<Interruption> {};

std::vector<std::string> writableFilesStartingWith(const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Files::writablePath())) {
        if (entry.path().filename().string().starts_with(prefix)) names.push_back(entry.path().filename());
    }
    return names;
}

TEST_P(InterruptedPurchase, IsWhollyMadeOrNotAtAllAndLeavesNoFileBehind) {
    const auto& [savedFile, bought] = GetParam();
    ASSERT_TRUE(killedWhileSaving([&] {
        Journey journey{{.width = 800, .height = 480}};
        makeSeasonedPlayer();
        TXUserManager::sharedManager()->addCredits(500);
        // Puts the 500 credits on disk before any save is stopped; otherwise the restart could not
        // find them again in the unpaid case.
        TXUserManager::sharedManager()->flushIfNecessary();
        journey.play("open TorvixerKartSelect\ntap upgrade3_btn\nuntil TorvixerPurchaseUpgrade 0");
        // Set only once the offer is open, so that the earlier saves go through and the purchase's
        // own save is the one that is cut short.
        stopBeforeRenaming(savedFile);
        journey.play("tap buyUpgrade_btn");
    }));
    // Without a leftover file at this point, finding none after the restart would prove nothing.
    ASSERT_THAT(writableFilesStartingWith(savedFile + "."), Not(IsEmpty()));

    Journey restart{{.width = 800, .height = 480}};
    // Nothing has been played yet, so starting the game must itself clear the leftovers.
    EXPECT_THAT(writableFilesStartingWith(savedFile + "."), IsEmpty());
    EXPECT_EQ(TXUserManager::sharedManager()->hasUpgrade("kart1_3"), bought);
    // Credits and upgrade must change together: 500 without the upgrade or 0 with it, and no
    // mixture of the two.
    EXPECT_EQ(TXUserManager::sharedManager()->getCredits(), bought ? 0 : 500);
    restart.play(kToTheRace);
    // Holds in the paid case too: the upgrade is owned, but the settings that would equip it were
    // not saved.
    EXPECT_EQ(TorvixerEngine::INSTANCE->player()->topSpeed(), 9) << "the standard club kart";
}

// The record is saved before the settings. Stopping the first save loses the whole purchase, while
// stopping the second loses only the equipping.
INSTANTIATE_TEST_SUITE_P(, InterruptedPurchase,
                         testing::Values(Interruption{"_user.json", false},
                                         Interruption{"settings.txt", true}),
                         [](const auto& row) { return row.param.bought ? "AfterPaying" : "BeforePaying"; });

}  // namespace
}  // namespace torvixer
