#pragma once

#include <map>
#include <string>

#include "content/kit/Canvas.h"
#include "content/kit/Source.h"
#include "content/menus/Drawings.h"

namespace torvixer::content {

class Job;

/// Texts by their dotted keys.
using Texts = std::map<std::string, std::string>;

/// What all menu pictures are made of.
struct Theme {
    explicit Theme(Job& job);

    Source palette;
    Source looks;
    Drawings drawings;
    /// The words that pictures may show. Only the pictures of a language pack have any.
    Texts texts;
    /// Karts are slow to draw, so a job draws each pose once.
    mutable std::map<std::string, Canvas> kartPortraits;

private:
    Theme(Job& job, const Source& source);
};

}  // namespace torvixer::content
