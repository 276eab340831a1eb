#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/kit/Canvas.h"

namespace torvixer::content {

class Job;

/// Packs named pictures into one. Empty margins are trimmed, and a picture that reaches its own edge has
/// that edge repeated around it, so that filtering never mixes in a neighbour or a gap.
class Sheet {
public:
    struct Frame {
        std::string name;
        Size size;        ///< Before trimming.
        Point offset;     ///< Of the trimmed picture within `size`.
        PixelRect place;  ///< In the packed picture.
    };
    struct Packed {
        Canvas picture;
        std::vector<Frame> frames;  ///< In the order they were added.

        std::string plist() const;
    };

    void add(std::string name, const Canvas& picture);
    /// The picture's sides are powers of two.
    Packed pack() const;
    /// Writes `base`.png and `base`.plist.
    void write(Job& job, const std::string& base) const;

private:
    std::vector<Frame> frames;
    std::vector<Canvas> pictures;
};

/// Writes the sheet `base`, drawn at scale 1, and its twin `base`-hd, drawn at scale 2.
void writeSheetAndTwin(Job& job, const std::string& base, const std::function<void(Sheet&, int scale)>& draw);

}  // namespace torvixer::content
