#pragma once

#include <memory>

#include "race/kart/AbstractKartSprite.h"
#include "race/world/TrackLine.h"
#include "race/world/WorldObject.h"

namespace torvixer {

/// A translucent kart without a body that replays a recorded lap, one sample a step, and then stays at its
/// end.
class GhostKartWorldObject : public WorldObject {
public:
    /// Takes the class and colour that AbstractKartSprite::TYPE and VARIANT name now.
    GhostKartWorldObject();

    /// Replaces the lap and starts it; an empty one changes nothing.
    void setGhostNodes(GhostPath path);
    void selectFirstNode() { _currentNode = _path.first(); }
    void selectNextNode();
    void update(float dt) override;

    /// Null while there is no lap.
    GhostNode* currentNode() const { return _currentNode; }
    bool isAtTheEnd() const { return !_currentNode || !_currentNode->nextNode(); }
    const std::shared_ptr<AbstractKartSprite>& kartSprite() const { return _kartSprite; }

private:
    std::shared_ptr<AbstractKartSprite> _kartSprite;
    GhostPath _path;
    GhostNode* _currentNode = nullptr;
};

}  // namespace torvixer
