#pragma once

#include <array>
#include <memory>

namespace torvixer {

/// The values that make one kart drive differently from another. Speeds are level points per step.
struct KartTuning {
    float topSpeed = 0;
    float turningCircleSpeed = 0;       // below it, turning shrinks in proportion to speed
    float accel = 0;                    // thrust per step at full throttle
    float decel = 0;                    // braking per step at full brake
    float baseRotationLimit = 0;        // degrees per step
    float slipRotationModifier = 0;     // degrees off that limit at full throttle
    float surfaceRotationModifier = 0;  // degrees off that limit on a surface without grip
    float baseOversteer = 0;            // how much faster the nose turns than the direction of travel
    float tireDragCapRatio = 0;         // share of top speed above which cornering costs speed
    float tireDrag = 0;                 // share of speed lost per step at a slip angle of half a turn
    float rollingDrag = 0;              // share of speed kept per step
    float driftMultiplier = 0;          // how far drifting turns the thrust towards the direction of travel
};

/// One kart class at one upgrade level. It holds zeros until applyUpgrade() has been called.
class AbstractKartDefinition {
public:
    virtual ~AbstractKartDefinition() = default;

    /// The definition of kart class 1, 2 or 3 with the upgrade applied; null for any other class.
    static std::unique_ptr<AbstractKartDefinition> forKart(int kartType, int upgrade);

    /// Levels do not add up; one other than 1, 2 or 3 gives the base setup.
    void applyUpgrade(int level);
    virtual void resetValues() = 0;
    virtual void addUpgradeValuesForLevel(int level) = 0;

    const KartTuning& tuning() const { return _tuning; }
    float topSpeed() const { return _tuning.topSpeed; }
    float turningCircleSpeed() const { return _tuning.turningCircleSpeed; }
    float accel() const { return _tuning.accel; }
    float decel() const { return _tuning.decel; }
    float baseRotationLimit() const { return _tuning.baseRotationLimit; }
    float slipRotationModifier() const { return _tuning.slipRotationModifier; }
    float surfaceRotationModifier() const { return _tuning.surfaceRotationModifier; }
    float baseOversteer() const { return _tuning.baseOversteer; }
    float tireDragCapRatio() const { return _tuning.tireDragCapRatio; }
    float tireDrag() const { return _tuning.tireDrag; }
    float rollingDrag() const { return _tuning.rollingDrag; }
    float driftMultiplier() const { return _tuning.driftMultiplier; }

    /// The four bars of the kart selection, from 0 to 1.
    std::array<float, 4> statBars{};

protected:
    KartTuning _tuning;
};

/// A definition whose values come from the tuning table of its kart class.
template <int KartType>
class KartDefinition : public AbstractKartDefinition {
public:
    void resetValues() override;
    void addUpgradeValuesForLevel(int level) override;
};

using StandardKartDefinition = KartDefinition<1>;
using SuperKartDefinition = KartDefinition<2>;
using ExtremeKartDefinition = KartDefinition<3>;

}  // namespace torvixer
