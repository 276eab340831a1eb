#pragma once

namespace torvixer::content {

class Road;
class Source;

/// Fails, naming the rule, the place and the measured value, unless karts can race on the road and the
/// camera stays over its tiles.
void checkRules(const Road& road, const Source& track);

}  // namespace torvixer::content
