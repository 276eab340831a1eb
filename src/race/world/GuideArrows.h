#pragma once

#include "engine/scene/Node.h"

namespace torvixer {

class TrackNode;

/// A row of evenly spaced arrows on the racing line ahead of the player. They lie still on the track, and the
/// row moves up by one spacing whenever the kart has covered one.
class GuideArrows : public Node {
public:
    bool init() override;

    /// One race step; `kartNode` is the next node that the kart will cross.
    void follow(TrackNode& kartNode);
    /// Hides the arrows, and starts again from the line's first node.
    void reset();

private:
    /// A node, and how far it lies beyond the place where the present spacing began.
    struct Cursor {
        TrackNode* node = nullptr;
        float carry = 0;

        /// Moves on to the segment in which the spacing ends. False if `limit` came first.
        bool walkOneSpacing(const TrackNode* limit = nullptr);
        Point endOfSpacing() const;
    };

    void placeArrows();

    Cursor _anchor;
};

}  // namespace torvixer
