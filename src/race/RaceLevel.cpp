// Turns a level's files into tiles, lines, bodies and artwork.

#include <fmt/core.h>

#include <algorithm>

#include "core/data/DictionaryUtil.h"
#include "core/data/FileUtil.h"
#include "core/state/TXBundleManager.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "race/TorvixerEngine.h"
#include "race/hud/HUDLayer.h"
#include "race/world/ArtworkSprite.h"
#include "race/world/Bodies.h"
#include "race/world/Box2DUtil.h"
#include "race/world/LevelFile.h"
#include "race/world/WorldObject.h"

namespace torvixer {
namespace {

/// Tiles along a side of the map at a resolution of 1.
constexpr int kTilesAtFullSize = 512 / LevelUtil::TILE_SIZE * 8;
// The loops in `populateLevel` include this index, so a side holds one tile more than the number
// itself. A `TILE_SIZE` of 256 and a `RESOLUTION` of 0.5 would give 512 / 256 * 8 * 0.5 = 8, thus
// indices 0 to 8.
constexpr int kLastTile = static_cast<int>(LevelUtil::RESOLUTION * kTilesAtFullSize);
// Fewer tiles at a lower resolution each cover more ground: with the same numbers a side is 256 /
// 0.5 = 512 points.
constexpr float kTileSide = LevelUtil::TILE_SIZE / LevelUtil::RESOLUTION;  // level points

TrackLine readLine(const PropertyList& level, std::string_view key, std::string_view complaint) {
    TrackLine line = parseNodesString(level[key].text());
    if (line.empty()) fmt::print("{}\n", complaint);
    return line;
}

}  // namespace

void TorvixerEngine::populateLevel() {
    const float scale = static_cast<float>(Director::shared().contentScale()) / LevelUtil::RESOLUTION;
    for (int row = 0; row <= kLastTile; ++row) {
        for (int column = 0; column <= kLastTile; ++column) {
            const std::string key = fmt::format("{}_r{}_c{}.{}", LevelUtil::CURRENT_ARTWORK_NAME, row, column,
                                                LevelUtil::IMAGE_TYPE);
            Sprite* const tile = _tileLayer->addNew<Sprite>(TextureCache::shared().find(key));
            if (!tile) continue;
            // Places the tile by its centre, with rows running towards negative y: row 2, column 3
            // lands at (3.5, -2.5) times `kTileSide`.
            tile->setPosition(Point{static_cast<float>(column) + 0.5f, -static_cast<float>(row) - 0.5f} *
                              kTileSide);
            tile->setScale(scale);
        }
    }
}

/// Answers whether the level can be driven.
bool TorvixerEngine::loadLevel() {
    // Takes the place of a level file that can't be read, so the lookups below need no check of
    // their own.
    const PropertyList nothing;
    const auto file = FileUtil::getDictionaryForLevel(LevelUtil::CURRENT_TRACK);
    const PropertyList& level = file ? *file : nothing;

    parseStartPositions(level["start_positions"]);
    _nodes = readLine(level, "nodes", "no level nodes");
    _nodes2 = readLine(level, "nodes2", "no second level nodes");
    _mapNodes = readLine(level, "nodes_map", "no map nodes");
    parseSolids(level["solids"]);
    parseWorldObjects(level["world_objects"]);
    // An empty map line doesn't stop the race, but both driving lines are needed, because the
    // karts take their first node from them.
    return !_nodes.empty() && !_nodes2.empty();
}

// Reads at most as many positions as the grid has slots. A short list, or a centre that isn't
// usable, leaves the slot's earlier value in place.
void TorvixerEngine::parseStartPositions(const PropertyList& positions) {
    const std::size_t count = std::min(positions.items().size(), _startPositions.size());
    if (count < _startPositions.size()) fmt::print("WARNING: not enough start positions\n");
    for (std::size_t slot = 0; slot < count; ++slot) {
        const Point centre = parsePoint(positions.items()[slot]["center"].text());
        if (isUsablePoint(centre)) _startPositions[slot] = centre;
    }
}

void TorvixerEngine::parseSolids(const PropertyList& solids) {
    if (solids.kind() == PropertyList::Kind::Missing) return fmt::print("no level solids");
    for (const PropertyList& solid : solids.items()) parseSolidWithDict(world(), solid);
}

void TorvixerEngine::parseWorldObjects(const PropertyList& objects) {
    if (objects.kind() == PropertyList::Kind::Missing) return fmt::print("no world objects\n");
    for (const PropertyList& description : objects.items()) createWorldObjectWithDict(description);
    fmt::print("number of world objects: {}\n", objects.items().size());
}

void TorvixerEngine::createWorldObjectWithDict(const PropertyList& description) {
    WorldObject* const object = own(WorldObject::ofLevelType(description["type"].text()));
    addWorldObject(object);
    if (object->type() == WorldObject::Type::Movable) addUpdatable(object);

    const PropertyList& artwork = description["artwork"];
    if (!artwork["name"].text().empty()) {
        // With foreground objects switched off, an object that names artwork gets no body either,
        // so karts don't run into something that isn't drawn. It stays registered all the same.
        if (!LevelUtil::FOREGROUND_OBJECTS) return;
        addArtwork(*object, artwork);
    }
    for (const PropertyList& solid : description["solids"].items()) addBody(*object, solid);
}

/// Only frames of the location's own sheet are shown. Artwork from another sheet is still the object's, so a
/// prop that wears it counts as seen and is never given up to save time.
void TorvixerEngine::addArtwork(WorldObject& object, const PropertyList& artwork) {
    const std::string frameName = artwork["name"].text() + ".png";
    const SpriteFramePtr frame = FrameCache::shared().find(frameName);
    if (!frame) return fmt::print("cant find {}\n", frameName);
    std::shared_ptr<ArtworkSprite> sprite = make<ArtworkSprite>(frame);
    if (!sprite) return;

    const float scaleX = DictionaryUtil::floatValueForKey("scaleX", artwork);
    sprite->setPosition(parseRect(artwork["frame"].text()).origin());
    sprite->setRotation(DictionaryUtil::floatValueForKey("rotation", artwork));
    // A scale of 0 would squash the picture to nothing, so it is read as no scaling.
    sprite->setScaleX(scaleX == 0 ? 1 : scaleX);
    // A plain pointer: the sprite is kept alive by `_levelSheet` or `_unshownArtwork`, one of
    // which receives it below.
    object.sprite = sprite.get();
    if (frame->texture == _levelSheet->texture()) {
        _levelSheet->add(sprite);
    } else {
        _unshownArtwork.push_back(std::move(sprite));
    }
}

// Runs once for each solid. Every body made here points back to the object, but `object.body` ends
// up as the last one, so `destroyMovable` has to search the whole world for bodies of the object.
void TorvixerEngine::addBody(WorldObject& object, const PropertyList& solid) {
    b2Body* const body = parseSolidWithDict(world(), solid);
    if (!body) return fmt::print("no body\n");
    Box2DUtil::setObject(body, &object);
    object.body = body;

    if (object.type() == WorldObject::Type::Surface) setUpSurface(body);
    if (object.type() != WorldObject::Type::Movable) return;
    setUpMovable(body);
    if (!object.sprite) return;
    object.sprite->body = body;
    // The sprite's place relative to the solid's frame: artwork at (110, 60) and a solid at (100,
    // 50) give (10, 10). `addArtwork` must have set the position first.
    object.sprite->offset = object.sprite->position() - parseRect(solid["frame"].text()).origin();
}

void TorvixerEngine::createMapAndroid() {
    _hud->addMap(make<Sprite>(TXBundleManager::readablePath(LevelUtil::CURRENT_TRACK + ".png")));
}

}  // namespace torvixer
