#pragma once

#include <array>

#include "core/ui/AbstractScene.h"

namespace torvixer {

/// The terms of the prize draw, pushed over the entry form: a column of text on a panel, which follows a
/// finger and glides on when it is let go.
class TorvixerRaceForPrizesTerms : public AbstractScene {
public:
    bool init() override;
    void update(float dt) override;
    void onMenuItemPressed(MenuItem& item) override;

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    void addLocationPicture();
    /// These answer the height at which what they added ends.
    float addTexts();
    float addParagraph(const std::string& text, float fontSize, float top);
    float addPanel(float textBottom);
    void addPanelPiece(const std::string& picture, float top, std::optional<float> height = {});
    std::shared_ptr<Label> createLabel(const std::string& text, float fontSize, Point topLeft) const;

    Layer* contentLayer = nullptr;
    Layer* backgroundLayer = nullptr;

    /// How far the column is raised, and its limits, in window points.
    float offset = 0;
    float lowerBound = 0;
    float upperBound = 0;
    /// Window points a frame.
    float velocity = 0;
    /// The drag of each of the last frames, the newest last.
    std::array<float, 8> dragHistory{};
    /// Empty until a touch has been seen here.
    std::optional<float> lastTouchY;
    bool touching = false;
};

}  // namespace torvixer
