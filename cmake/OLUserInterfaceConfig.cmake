include(CMakeFindDependencyMacro)
find_dependency(Qt6 6.4 COMPONENTS Widgets Svg DBus)
find_dependency(tl-expected)
find_dependency(GIF)
find_dependency(Fontconfig)

include(${CMAKE_CURRENT_LIST_DIR}/OLUserInterfaceTargets.cmake)
