# How everything in the project is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# -fPIC throughout, because a precompiled header serves only code that is compiled just like it.
set(CMAKE_CXX_COMPILE_OPTIONS_PIE ${CMAKE_CXX_COMPILE_OPTIONS_PIC})

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
add_compile_definitions(QT_NO_KEYWORDS QT_DISABLE_DEPRECATED_BEFORE=0x060400)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12's optimiser reports these inside std::optional, std::string and Qt's containers, wrongly.
    add_compile_options(
        "$<$<NOT:$<CONFIG:Debug>>:-Wno-maybe-uninitialized;-Wno-restrict;-Wno-array-bounds;-Wno-stringop-overflow>")
endif()

set(OL_LIBRARY_TYPE STATIC)
if(OL_SANITIZE)
    set(OL_LIBRARY_TYPE SHARED)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # Qt compares empty lists with memcmp(nullptr, nullptr, 0).
    add_compile_options(-fno-sanitize=nonnull-attribute)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(OL_MOLD mold)
if(OL_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# With paths taken relative to the checkout, all checkouts on a machine share one cache.
find_program(OL_CCACHE ccache)
if(OL_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${OL_CCACHE})
endif()

# ol_add_precompiled_header(<target> HEADERS <header>... LIBRARIES <library>...)
# Makes a target whose precompiled header others take with target_precompile_headers(REUSE_FROM).
function(ol_add_precompiled_header target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES")
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
    target_precompile_headers(${target} PRIVATE ${arg_HEADERS})

    # g++ never writes the same precompiled header twice, so ccache is told to go by what it is made from.
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
        "${arg_HEADERS} ${Qt6_VERSION} ${tl-expected_VERSION} ${GTest_VERSION}")
endfunction()

set(OL_COMMON_HEADERS
    <algorithm> <chrono> <deque> <functional> <map> <memory> <optional> <vector> <tl/expected.hpp>
    <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDateTime> <QIcon> <QKeyEvent> <QLabel> <QLineEdit>
    <QMenu> <QPainter> <QPointer> <QPushButton> <QRadioButton> <QToolButton> <QUrl>)
ol_add_precompiled_header(ol_pch HEADERS ${OL_COMMON_HEADERS} LIBRARIES Qt6::Widgets tl::expected)
