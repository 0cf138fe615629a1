#pragma once

namespace tw {

class World;

/// The one place of the processing scene that reads and writes the preferences store: the tutorial step.
int StoredTutorialStep(World& world);
void StoreTutorialStep(World& world, int step);

}  // namespace tw
