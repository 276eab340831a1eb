/*
 * Turns a kart class and an upgrade level into driving values and selection bars. forKart() picks
 * the class, and applyUpgrade() then loads the base setup and lays the level over it. The two
 * kinds of value are treated differently: a level replaces the whole tuning row but is added to
 * the bars.
 */
#include "race/kart/KartDefinition.h"

namespace torvixer {
namespace {

// The size of both upgrade tables and the bound of the level check, so new levels need new rows in
// each.
constexpr int kUpgradeLevels = 3;

/// By kart class and upgrade level; the columns are the fields of KartTuning.
// clang-format off
constexpr KartTuning kTunings[3][1 + kUpgradeLevels] = {
    // top circle accel  decel  limit  slip   surface over   cap    tire   rolling drift
    {{ 9, 1.8f,  0.13f, 0.17f, 1.3f,  0.3f,  0.4f,  0.88f, 0.42f, 0.03f, 0.992f, 1.0f},
     { 9, 3.6f,  0.13f, 0.17f, 1.36f, 0.3f,  0.2f,  0.95f, 0.42f, 0.03f, 0.992f, 0.5f},
     {10, 1.8f,  0.14f, 0.17f, 1.4f,  0.4f,  0.4f,  0.88f, 0.5f,  0.03f, 0.992f, 1.2f},
     {10, 4.0f,  0.14f, 0.17f, 1.36f, 0.3f,  0.2f,  0.95f, 0.42f, 0.03f, 0.992f, 1.0f}},

    {{11, 4.4f,  0.28f, 0.2f,  1.36f, 0.3f,  0.2f,  0.95f, 0.1f,  0.07f, 0.981f, 1.0f},
     {11, 4.4f,  0.28f, 0.2f,  1.4f,  0.3f,  0.16f, 0.9f,  0.1f,  0.07f, 0.981f, 0.5f},
     {12, 4.4f,  0.35f, 0.2f,  1.46f, 0.4f,  0.2f,  0.95f, 0.5f,  0.07f, 0.981f, 1.2f},
     {12, 4.4f,  0.35f, 0.2f,  1.4f,  0.3f,  0.16f, 0.9f,  0.1f,  0.07f, 0.981f, 1.0f}},

    {{13, 3.64f, 0.22f, 0.1f,  1.45f, 0.4f,  0.45f, 1.5f,  0.3f,  0.04f, 0.988f, 1.0f},
     {13, 3.64f, 0.22f, 0.1f,  1.5f,  0.4f,  0.16f, 1.5f,  0.3f,  0.04f, 0.988f, 0.5f},
     {14, 3.64f, 0.26f, 0.1f,  1.5f,  0.45f, 0.45f, 1.5f,  0.5f,  0.04f, 0.988f, 1.2f},
     {14, 3.64f, 0.26f, 0.1f,  1.5f,  0.4f,  0.16f, 1.5f,  0.3f,  0.04f, 0.988f, 1.0f}},
};
// clang-format on

/// By kart class.
constexpr std::array<float, 4> kBaseStatBars[3] = {
    {0.5f, 0.2f, 0.2f, 0.3f}, {0.3f, 0.6f, 0.7f, 0.8f}, {0.8f, 0.4f, 0.9f, 0.6f}};

/// What each upgrade level adds to the bars, in every class.
constexpr std::array<double, 4> kStatBarChanges[kUpgradeLevels] = {
    {-0.1, 0, 0, 0.1}, {0.1, 0.1, 0.1, -0.1}, {-0.1, 0.1, 0.1, 0.1}};

std::unique_ptr<AbstractKartDefinition> makeDefinition(int kartType) {
    switch (kartType) {
        case 1: return std::make_unique<StandardKartDefinition>();
        case 2: return std::make_unique<SuperKartDefinition>();
        case 3: return std::make_unique<ExtremeKartDefinition>();
        default: return nullptr;
    }
}

}  // namespace

std::unique_ptr<AbstractKartDefinition> AbstractKartDefinition::forKart(int kartType, int upgrade) {
    auto definition = makeDefinition(kartType);
    // An unknown class has no definition to upgrade, and the null goes on to the caller.
    if (definition) definition->applyUpgrade(upgrade);
    return definition;
}

void AbstractKartDefinition::applyUpgrade(int level) {
    // The reset must come first because the bars are added to. Without it, a second call would
    // build on the bars of the first.
    resetValues();
    addUpgradeValuesForLevel(level);
}

template <int KartType>
void KartDefinition<KartType>::resetValues() {
    // Row 0 is the kart without an upgrade, and classes count from 1.
    _tuning = kTunings[KartType - 1][0];
    statBars = kBaseStatBars[KartType - 1];
}

template <int KartType>
void KartDefinition<KartType>::addUpgradeValuesForLevel(int level) {
    // This keeps both table lookups in range and leaves the base setup in place.
    if (level < 1 || level > kUpgradeLevels) return;
    _tuning = kTunings[KartType - 1][level];
    for (std::size_t bar = 0; bar < statBars.size(); ++bar) {
        // The changes have no row for the base setup, hence level - 1. Class 1 at level 2 goes
        // from 0.5, 0.2, 0.2, 0.3 to 0.6, 0.3, 0.3, 0.2.
        statBars[bar] = static_cast<float>(statBars[bar] + kStatBarChanges[level - 1][bar]);
    }
}

// The method bodies are in this source file, so other files can link only to the classes
// instantiated here. A fourth class would need its own line as well as its table rows.
template class KartDefinition<1>;
template class KartDefinition<2>;
template class KartDefinition<3>;

}  // namespace torvixer
