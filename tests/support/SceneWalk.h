#pragma once

namespace ol::test {

/// Adds a test, SceneWalk.NAME, for each scene that is linked into the program.
/// With OL_WALK_STEPS in the environment, RandomSceneWalk.NAME takes a RandomWalk of that length on each too.
void registerSceneWalk();

} // namespace ol::test
