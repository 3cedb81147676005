/*
 * Collects scenes from several files in one list, kept sorted by name with each insertion.
 */
#include "sample_host/support/Scene.h"

#include <algorithm>

namespace ol::sample {
namespace {

std::vector<Scene>& registry()
{
    // Made on first use, because constants in different files are constructed in no fixed order.
    static std::vector<Scene> scenes;
    return scenes;
}

} // namespace

Scenes::Scenes(std::initializer_list<Scene> scenes)
{
    for (const Scene& scene : scenes)
        registry().insert(std::ranges::upper_bound(registry(), scene.name, {}, &Scene::name), scene);
}

const std::vector<Scene>& allScenes()
{
    return registry();
}

} // namespace ol::sample
