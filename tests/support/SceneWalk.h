#pragma once

namespace ol::test {

/// Adds a test, SceneWalk.NAME, for each scene that is linked into the program.
void registerSceneWalk();

} // namespace ol::test
