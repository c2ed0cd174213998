# The platform layer's third-party libraries, found in this one place. `nebrix_core` and
# `nebrix_mojo` link SDL2 themselves, privately; `nebrix_mojo` links everything else, privately
# too, through the interface target `nebrix_mojo_dependencies`.

find_package(SDL2 REQUIRED)
find_package(OpenAL REQUIRED)
find_package(Freetype REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(GLESv2 REQUIRED IMPORTED_TARGET glesv2)
find_package(JPEG REQUIRED)  # libjpeg-turbo
find_package(PNG REQUIRED)

add_library(nebrix_mojo_dependencies INTERFACE)
# GL ES headers only: the entry points are fetched through SDL once a context exists, and SDL
# loads EGL and GL ES itself, so neither library is linked.
target_include_directories(nebrix_mojo_dependencies SYSTEM INTERFACE
    $<TARGET_PROPERTY:PkgConfig::GLESv2,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(nebrix_mojo_dependencies INTERFACE
    OpenAL::OpenAL Freetype::Freetype JPEG::JPEG PNG::PNG)
