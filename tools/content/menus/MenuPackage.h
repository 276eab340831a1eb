#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/kit/Plist.h"
#include "content/menus/Picture.h"

namespace torvixer::content {

/// Turns the entries of a layout into a menu package: its objects in drawing order, and their pictures.
class MenuPackage {
public:
    enum class Edition { Player, Developer };

    MenuPackage(Job& job, const Theme& theme, const Source& entries, Edition edition);

    bool hasDeveloperElements() const { return metDeveloperElement; }
    Bytes zip() const;

private:
    void addAll(const std::vector<Element>& elements);
    void addGroup(const Element& group, const Source& entries);
    void addInclude(const Element& element);
    void addButton(const Element& element);
    void addSprite(const Element& element);
    void addText(const Element& element);
    void addCaption(const Element& button, Size size);
    void endRunOfButtons();
    void forceNewMenu();

    Plist newObject(const char* type, const Element& element, const std::string& name);
    Plist placedObject(const char* type, const Element& element, const Picture& picture, Size scale);
    std::string keyOf(const Picture& picture);

    Job& job;
    Edition edition;
    bool metDeveloperElement = false;
    std::vector<Plist> objects;
    /// A text between two buttons would put them in separate menus, so captions wait for their run to end.
    std::vector<Plist> waitingCaptions;
    std::map<std::string, Picture> pictures;
    std::set<std::string> names;
    std::set<std::string> openIncludes;
};

}  // namespace torvixer::content
