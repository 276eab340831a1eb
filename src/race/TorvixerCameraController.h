#pragma once

#include <array>

#include "engine/scene/Geometry.h"

namespace torvixer {

class AbstractKartSprite;
class Node;

/// Keeps one kart in view by moving the world and scaling the world's parent. It zooms out as the kart speeds
/// up and looks further ahead the faster it goes; both are averaged over the last steps, so the view never
/// jumps.
class TorvixerCameraController {
public:
    explicit TorvixerCameraController(Node* container);

    /// May be null.
    void setTarget(const AbstractKartSprite* target);
    /// Forgets the last steps: the view starts zoomed out and centred.
    void reset();
    /// One race step.
    void update() { updateImmediately(false); }
    void updateImmediately(bool immediate);

private:
    void updateZoom(Node& zoomNode, bool immediate);
    void updatePosition(bool immediate);
    Point getTargetPointsAverage(Point offset);

    float _baseZoom;
    Node* _container;
    const AbstractKartSprite* _target = nullptr;
    /// Oldest first.
    std::array<float, 120> _zoomHistory{};
    std::array<Point, 60> _offsetHistory{};
    Point _smoothedPosition;
};

}  // namespace torvixer
