find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(GAME REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image egl glesv2 freetype2 harfbuzz icu-uc icu-i18n fontconfig openal sndfile libcurl pugixml spdlog fmt)
pkg_check_modules(BAKER REQUIRED IMPORTED_TARGET librsvg-2.0 cairo pugixml fmt)
pkg_check_modules(TEST_SERVER REQUIRED IMPORTED_TARGET cpp-httplib)

# All code is compiled with the same flags, so that one precompiled header serves it all.
include_directories(src tools)
include_directories(SYSTEM ${GAME_INCLUDE_DIRS} ${BAKER_INCLUDE_DIRS})
add_compile_options(-pthread -D_REENTRANT -DSPDLOG_SHARED_LIB -DSPDLOG_COMPILED_LIB -DSPDLOG_FMT_EXTERNAL)
add_link_options(-pthread)

add_library(veyla_libraries INTERFACE)
target_link_libraries(veyla_libraries INTERFACE ${GAME_LINK_LIBRARIES} box2d::box2d)

add_library(baker_libraries INTERFACE)
target_link_libraries(baker_libraries INTERFACE ${BAKER_LINK_LIBRARIES})

set(VEYLA_COMMON_HEADERS
    <algorithm> <array> <bitset> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/core.h> <glm/geometric.hpp> <glm/trigonometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)
add_library(veyla_precompiled OBJECT cmake/precompiled.cpp)
target_precompile_headers(veyla_precompiled PRIVATE ${VEYLA_COMMON_HEADERS})
