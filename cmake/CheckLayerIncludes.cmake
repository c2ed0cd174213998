# Checks the #include lines of every source and header in one layer's folder of src/, run as
# `cmake -DLAYER=<name> -DFOLDER=<path> -DSDL_ALLOWED=<"*", a file name or empty> -DSTAMP=<path>
# -P CheckLayerIncludes.cmake`. The build runs it before the layer compiles.
#
# Include roots keep each layer from seeing a higher one, but the compiler first looks in the
# including file's own folder, so a path that climbs out of it ("../world/entity.h") or names
# a file absolutely would reach any layer. No include in src/ may do either: another layer's
# header is always named from its root, "world/entity.h". SDL belongs to the platform layer
# (core, mojo) and the entry point (SDL_ALLOWED names the files that may include it); a game
# layer that names an SDL header is refused too, however its path is written.
# Writes STAMP when every include passes; otherwise lists each offence and fails.
cmake_minimum_required(VERSION 3.25)

foreach(required LAYER FOLDER STAMP)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "CheckLayerIncludes.cmake needs -D${required}=...")
    endif()
endforeach()

file(GLOB_RECURSE files RELATIVE ${FOLDER} ${FOLDER}/*.cpp ${FOLDER}/*.h)
list(SORT files)
set(include_line "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"]")
set(offences "")
foreach(file IN LISTS files)
    file(STRINGS ${FOLDER}/${file} lines REGEX "${include_line}")
    foreach(line IN LISTS lines)
        string(REGEX MATCH "${include_line}" found "${line}")
        set(path "${CMAKE_MATCH_1}")
        set(why "")
        if(path MATCHES "(^|/)\\.\\.(/|$)")
            set(why "climbs out of its folder with \"..\"")
        elseif(path MATCHES "^/")
            set(why "names an absolute path")
        elseif(path MATCHES "^SDL" AND NOT SDL_ALLOWED STREQUAL "*"
               AND NOT file IN_LIST SDL_ALLOWED)
            set(why "names SDL, which only the platform layer (core, mojo) and the entry point see")
        endif()
        if(why)
            string(STRIP "${line}" line)
            string(APPEND offences "\n  src/${LAYER}/${file}: ${line}\n    ${why}")
        endif()
    endforeach()
endforeach()

if(offences)
    message(FATAL_ERROR
        "The ${LAYER} layer includes what it may not:${offences}\n"
        "Name another layer's header from its include root, as \"world/entity.h\": a layer sees "
        "only its own headers and those of the layers below it, and only core, mojo and the "
        "entry point see SDL.")
endif()
file(TOUCH ${STAMP})
