#pragma once

#include <deque>
#include <map>
#include <set>

#include "core/ui/DesignArea.h"
#include "core/ui/ItemInfo.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Menu.h"

namespace torvixer {

class PropertyList;

/// A screen whose look is data. Each menu package, a zip of pictures and one layout, becomes a layer of named
/// buttons, sprites and texts above the packages before it. The screen's code finds them by name and hears of
/// presses in onMenuItemPressed. Once the screen has appeared, the elements' keyframes play, one per frame.
class DravoMenuScene : public Layer {
public:
    static constexpr const char* DEFAULT_FONT_NAME = "FuturaStd-CondensedBold.ttf";
    /// The font of the texts built from now on.
    static inline std::string FONT_NAME = DEFAULT_FONT_NAME;

    bool init() override;
    /// One keyframe step. A screen's own update() replaces it, unless that calls this one.
    void update(float dt) override;

    /// Takes the name of a packaged file, or an absolute path. Builds nothing when the package is unusable.
    void useZippedMenu(const std::string& zipName);

    /// The newest element of that name; null when there is none or it is of another kind. An element lives as
    /// long as it holds its name, even after it was taken off the screen.
    Node* getChildByName(std::string_view name) const;
    ImageItem* getButtonByName(std::string_view name) const;
    Sprite* getSpriteByName(std::string_view name) const;
    Label* getTextByName(std::string_view name) const;
    const ItemInfo* getItemInfoByName(std::string_view name) const;

    /// `item.name()` is the element's name.
    virtual void onMenuItemPressed(MenuItem& /*item*/) {}

protected:
    void appeared() override;
    void leaving() override;

    /// Null when the picture is missing.
    virtual Sprite* createSpriteWithDictionary(const PropertyList& element, bool addToContainer);
    virtual void createButtonWithDictionary(const PropertyList& element);
    virtual Label* createTextWithDictionary(const PropertyList& element, bool addToContainer);

    /// Removes every child and forgets the names and keyframes of the packages.
    void removeAllElements();

    virtual void universallyPosition() { fitDesignArea(*this); }
    void fixPositionForNode(Node& node) const { node.setPosition(snapped(node.position(), scale())); }

    void onEnterFrame();
    /// Called once, when the longest track has shown its last keyframe.
    virtual void onAnimationComplete() {}

    virtual bool acceptsPresses() const { return true; }
    /// For a button made in code: passes its presses to onMenuItemPressed while the screen accepts them.
    MenuItem::Handler pressHandler();

    /// The layer of the newest package.
    Layer* containerLayer = nullptr;

private:
    struct Element {
        std::shared_ptr<Node> node;
        /// What keeps its scale in design units, whatever the resolution of its picture or text.
        float compensation = 1;
    };

    void createObjectWithDictionary(const PropertyList& element);
    void beforeCreateObjectOfType(std::string_view type);
    void placePicture(const std::shared_ptr<Node>& node, const PropertyList& element, const std::string& key);
    void registerElement(const PropertyList& element, Element built);
    void parseFrames(const std::string& name, std::string_view frames);

    /// Collects a run of consecutive buttons, so that the layout's drawing order is kept.
    Menu* buttonMenu = nullptr;
    std::map<std::string, Element, std::less<>> elements;
    std::set<std::string> hdImageKeys;

    std::deque<ItemInfo> animatedItems;
    std::map<std::string, const ItemInfo*, std::less<>> itemInfos;
    int frameCounter = 1;
    int frameCount = 0;
    bool animating = true;
};

}  // namespace torvixer
