/*
 * Records which fixtures touch while Box2D steps, and tells the game's objects about them
 * afterwards. BeginContact and EndContact only edit the list; resolveCollisions, called after the
 * step, walks it.
 */
#include "race/world/TorvixContactListener.h"

#include <box2d/b2_contact.h>

#include <algorithm>

#include "race/world/Box2DUtil.h"

namespace torvixer {
namespace {

/// More than a crowded race needs, so that no step has to allocate.
constexpr std::size_t kExpectedContacts = 256;

}  // namespace

TorvixContactListener::TorvixContactListener() {
    _contacts.reserve(kExpectedContacts);
}

void TorvixContactListener::BeginContact(b2Contact* contact) {
    _contacts.push_back({contact->GetFixtureA(), contact->GetFixtureB()});
}

void TorvixContactListener::EndContact(b2Contact* contact) {
    // The comparison ignores isNew, so a contact is found whether or not it has been handed out.
    const auto ended =
        std::ranges::find(_contacts, MyContact{contact->GetFixtureA(), contact->GetFixtureB()});
    if (ended != _contacts.end()) _contacts.erase(ended);
}

void TorvixContactListener::resolveCollisions() {
    // Handlers must not destroy bodies or fixtures: Box2D would call EndContact, and its erase
    // would upset this walk.
    for (MyContact& contact : _contacts) {
        WorldObject* const a = Box2DUtil::objectOf(contact.fixtureA->GetBody());
        WorldObject* const b = Box2DUtil::objectOf(contact.fixtureB->GetBody());
        if (a && b) {
            a->handleCollisionWithWorldObject(b, contact);
            b->handleCollisionWithWorldObject(a, contact);
        } else if (a || b) {
            (a ? a : b)->handleOtherCollisionWithContact(contact);
        }
        // Cleared last, so that both objects see the same value.
        contact.isNew = false;
    }
}

}  // namespace torvixer
