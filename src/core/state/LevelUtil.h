#pragma once

#include <array>
#include <string>
#include <string_view>

namespace torvixer {

enum GameMode : int {
    GAME_MODE_GLOBARRA = 0,  ///< The career.
    GAME_MODE_PRACTICE = 1,
    GAME_MODE_CHALLENGE = 2,
    GAME_MODE_RACE_FOR_PRIZES = 3,
    GAME_MODE_VERSUS = 4,
    GAME_MODE_AI_TEST = 5,
};

/// What a screen asks of the running race.
enum GameShould : int {
    GAME_SHOULD_NONE = 0,
    GAME_SHOULD_QUIT = 1,
    GAME_SHOULD_RESTART = 2,
    GAME_SHOULD_PAUSE = 3,
};

/// The numbers are stored in the preferences.
enum ControlMode : int {
    CONTROL_MODE_AUTO_STEER = 1,
    CONTROL_MODE_MANUAL = 2,
    CONTROL_MODE_TILT = 3,
};

/// The numbers are stored in the preferences.
enum ManualControlType : int {
    MANUAL_CONTROL_TYPE_A = 0,  ///< Throttle and brake on one slider.
    MANUAL_CONTROL_TYPE_B = 1,  ///< A button for each.
};

/// The blackboard between the screens and the race: what to race next, requests to a running race, and
/// what came of the last one. Nothing here is saved, and only the GL thread writes it.
/// Times are in hundredths of a second.
class LevelUtil {
public:
    static constexpr int kKartClasses = 3;
    static constexpr int kMaxUpgrade = 3;
    static constexpr int kMaxChallengers = 6;
    static constexpr int kMaxAchievements = 64;
    static constexpr std::string_view kContentPath = "/globarra/mobile/1_0_0/";

    /// Indexed by driver id or by rank, both from 1.
    template <class T>
    using ChallengerArray = std::array<T, 8>;

    static inline GameMode GAME_MODE = GAME_MODE_GLOBARRA;
    static inline GameShould GAME_SHOULD = GAME_SHOULD_NONE;
    static inline std::string CURRENT_LOCATION = "at";
    static inline std::string CURRENT_TRACK = "at1";
    static inline std::string CURRENT_ARTWORK_NAME;
    static inline int KART_TYPE = 1;
    static inline int KART_UPGRADE = 0;
    static inline ControlMode CONTROL_MODE = CONTROL_MODE_MANUAL;
    static inline ManualControlType MANUAL_CONTROL_TYPE = MANUAL_CONTROL_TYPE_A;
    static inline bool DRIVING_LINE = true;

    static inline bool DID_FINISH_RACE = false;
    /// 0 outside the career.
    static inline int STAT_LAST_POSITION = 1;
    static inline int STAT_LAST_RACE_TIME = 6;
    static inline int STAT_LAST_BEST_LAP = 1;
    static inline int STAT_LAST_LAP1 = 1;
    static inline int STAT_LAST_LAP2 = 2;
    static inline int STAT_LAST_LAP3 = 3;
    /// Against the stored bests: negative is better, and 0 means that none was stored.
    static inline int STAT_LAST_BEST_LAP_DIFF = 10;
    static inline int STAT_LAST_RACE_TIME_DIFF = 10;
    static inline int STAT_LAST_POINTS = 1;
    static inline int STAT_LAST_CREDITS = 2;
    static inline std::array<std::string, kMaxAchievements> STAT_ACHIEVEMENTS;
    static inline int STAT_NUM_ACHIEVEMENTS = 0;

    /// Rounds completed.
    static inline int CHALLENGE_ROUND = 0;
    static inline int NUMBER_OF_CHALLENGERS = 2;
    static inline int CURRENT_CHALLENGER_ID = 0;
    static inline ChallengerArray<std::string> CHALLENGER_NAMES;
    /// Each driver's best lap of the round; 0 is no time.
    static inline ChallengerArray<int> CHALLENGER_TIMES{};
    static inline ChallengerArray<int> CHALLENGER_POINTS{};
    static inline ChallengerArray<int> CHALLENGER_VARIANT{};
    /// Driver ids by rank.
    static inline ChallengerArray<int> CHALLENGERS_SORTED_TIMES{};
    static inline ChallengerArray<int> CHALLENGERS_SORTED_POINTS{};

    static inline bool IS_DEVICE_LARGE = false;
    /// Frames drawn per second.
    static inline float TARGET_FRAMERATE = 60;
    /// Race steps per second.
    static constexpr float CODE_FRAMERATE = 60;
    static inline int OPTIMISATION_LEVEL = 0;
    /// Level pixels per physics metre.
    static constexpr float PPM_RATIO = 32;
    static inline float DEVICE_SCALE_ADJUSTMENT = 1;
    /// Side of an artwork tile in pixels, and artwork pixels per level pixel.
    static constexpr int TILE_SIZE = 256;
    static constexpr float RESOLUTION = 0.8f;
    static inline std::string IMAGE_TYPE = "jpg";

    /// Base of every content download. It has no host until the shell calls setContentServer.
    static inline std::string LOCAL_URL{kContentPath};
    static inline const std::string ART_DIR = "artzjpg/";

    /// 1 makes the developer download fetch level data only.
    static inline int SYNC_MODE = 3;
    static inline bool DEBUG_DRAW = false;
    static inline bool FOREGROUND_OBJECTS = true;
    static inline bool VIEW_ONLY = false;
    static inline bool FRIENDLY_DEV_TOOLS = false;
    static inline float AI_TEST_FAST_FORWARD_FACTOR = 1;
    static inline float AI_TEST_AI_LEVEL = 1;

    /// Key latches: the shell sets them, and whoever acts on one clears it.
    static inline bool BUTTON_LEFT_DOWN = false;
    static inline bool BUTTON_RIGHT_DOWN = false;
    static inline bool BUTTON_UP_DOWN = false;
    static inline bool BUTTON_DOWN_DOWN = false;
    static inline bool BUTTON_ACCELERATE_DOWN = false;
    static inline bool BUTTON_BRAKE_DOWN = false;
    static inline bool BUTTON_START_DOWN = false;

    /// Whether the latch was set; clears it.
    static bool takeKey(bool& latch);

    /// `address` is scheme, host and port. Call it before the game starts.
    static void setContentServer(std::string_view address);

    /// A driver without a time keeps their rank, and nobody passes them.
    static void challengeSort();
    /// Awards the round's points after sorting, so the points order is stale until the next sort.
    static void challengeEndRound();

    /// "club", "super" or "extreme"; an unknown class is "club".
    static std::string leagueWord(int kartType);
    /// The key of a race's statistics and of its leaderboard.
    static std::string getNameForRace(int kartType, std::string_view trackId);
    static std::string getNameForCurrentRace();
    static bool hasLocation(const std::string& location);

    static void clearStats();
    static void clearAchievements();
    /// Dropped when the list is full.
    static void addAchievement(std::string id);
};

}  // namespace torvixer
