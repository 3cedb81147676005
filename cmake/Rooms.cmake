# A room is a folder of src/ with a library of its own. The sample host, the tests and the benchmarks
# mirror the rooms, and find them through the properties that are set here.

# ol_sources(<variable> <folder>): every source and header below the folder.
function(ol_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# ol_add_library(<target> [NO_WIDGETS] SOURCES <file>... LIBRARIES <library>...)
# A static library (shared in the sanitised build, whose every test program would otherwise carry its own
# instrumented copy of everything below it), or an interface library where there is nothing to compile.
function(ol_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NO_WIDGETS" "" "SOURCES;LIBRARIES")
    if(NOT arg_SOURCES MATCHES "\\.cpp(;|$)")
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${arg_LIBRARIES})
        return()
    endif()
    add_library(${target} ${OL_LIBRARY_TYPE} ${arg_SOURCES})
    target_link_libraries(${target} PUBLIC ${arg_LIBRARIES})
    if(NOT arg_NO_WIDGETS)
        target_precompile_headers(${target} REUSE_FROM ol_pch)
    endif()
endfunction()

# ol_add_room([NO_WIDGETS] [USES <room>...] [LIBRARIES <library>...])
# Makes the library ol_<folder name> from the current folder.
function(ol_add_room)
    cmake_parse_arguments(PARSE_ARGV 0 arg "NO_WIDGETS" "" "USES;LIBRARIES")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME room)
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/src OUTPUT_VARIABLE folder)
    list(TRANSFORM arg_USES PREPEND ol_ OUTPUT_VARIABLE used)
    if(arg_NO_WIDGETS)
        set(no_widgets NO_WIDGETS)
    endif()

    ol_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    ol_add_library(ol_${room} ${no_widgets} SOURCES ${sources} LIBRARIES ${used} ${arg_LIBRARIES})
    set_target_properties(ol_${room} PROPERTIES AUTOMOC ON OL_FOLDER ${folder} OL_USES "${arg_USES}")
    # AUTOMOC watches only the files that it has seen, and would miss a header that is new to an existing build.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/ol_${room}_autogen/timestamp)
    set_property(GLOBAL APPEND PROPERTY OL_ROOMS ${room})
endfunction()
