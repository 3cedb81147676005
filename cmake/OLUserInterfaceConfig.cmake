include(CMakeFindDependencyMacro)
find_dependency(Qt6 6.4 COMPONENTS Widgets Svg DBus)
find_dependency(tl-expected)
find_dependency(GIF)

include(${CMAKE_CURRENT_LIST_DIR}/OLUserInterfaceTargets.cmake)
