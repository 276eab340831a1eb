/*
 * Replays a lap by walking a chain of nodes, where each update() shows the current node and then
 * moves to the next. At the last node the pointer stays put, so the same pose is set again.
 */
#include "race/kart/GhostKartWorldObject.h"

#include <fmt/core.h>

namespace torvixer {
namespace {

constexpr float kGhostOpacity = 35;

}  // namespace

GhostKartWorldObject::GhostKartWorldObject() : _kartSprite(make<AbstractKartSprite>()) {
    fmt::print("GhostKartWorldObject::init()\n");
    _kartSprite->setOpacity(kGhostOpacity);
}

void GhostKartWorldObject::setGhostNodes(GhostPath path) {
    if (path.empty()) {
        fmt::print("set no node \n");
        return;
    }
    // _currentNode points into the old lap, so it is dealt with before _path is replaced and then
    // set anew.
    if (_currentNode) _currentNode->destroy(true);
    _path = std::move(path);
    selectFirstNode();
}

void GhostKartWorldObject::selectNextNode() {
    if (!isAtTheEnd()) _currentNode = static_cast<GhostNode*>(_currentNode->nextNode());
}

void GhostKartWorldObject::update(float /*dt*/) {
    if (!_currentNode) return;
    _kartSprite->setPosition(_currentNode->position());
    _kartSprite->setRotation(_currentNode->rotation());
    selectNextNode();
}

}  // namespace torvixer
