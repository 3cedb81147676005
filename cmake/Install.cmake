# Installs the libraries, their headers and the package behind find_package(OLUserInterface).

include(CMakePackageConfigHelpers)

get_property(libraries GLOBAL PROPERTY OL_ROOMS)
list(TRANSFORM libraries PREPEND ol_)
install(TARGETS OLUserInterface ${libraries} EXPORT OLUserInterface ARCHIVE DESTINATION lib/orvalink)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/ DESTINATION include/OLUserInterface
    FILES_MATCHING PATTERN *.h PATTERN web_engine EXCLUDE)

set(package_folder lib/cmake/OLUserInterface)
install(EXPORT OLUserInterface NAMESPACE OLUserInterface:: FILE OLUserInterfaceTargets.cmake DESTINATION ${package_folder})
write_basic_package_version_file(OLUserInterfaceConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/OLUserInterfaceConfig.cmake ${PROJECT_BINARY_DIR}/OLUserInterfaceConfigVersion.cmake
    DESTINATION ${package_folder})
