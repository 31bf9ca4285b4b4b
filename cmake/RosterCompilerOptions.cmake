# Options shared by every target of the project: warnings, sanitizers.
add_library(roster_compiler_options INTERFACE)

if(MSVC)
    target_compile_options(roster_compiler_options INTERFACE /W4 /permissive-)
    if(ROSTER_WERROR)
        target_compile_options(roster_compiler_options INTERFACE /WX)
    endif()
else()
    target_compile_options(roster_compiler_options INTERFACE -Wall -Wextra)
    if(ROSTER_WERROR)
        target_compile_options(roster_compiler_options INTERFACE -Werror)
    endif()
endif()

target_compile_definitions(roster_compiler_options INTERFACE
    QT_NO_FOREACH
    QT_DISABLE_DEPRECATED_BEFORE=0x050F00)

if(ROSTER_SANITIZE)
    if(MSVC)
        target_compile_options(roster_compiler_options INTERFACE /fsanitize=address)
    else()
        set(_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_compile_options(roster_compiler_options INTERFACE ${_san})
        target_link_options(roster_compiler_options INTERFACE ${_san})
    endif()
endif()

# AUTOMOC under Ninja reruns only when a file it already knows changes, so a
# header that a glob picks up later would be left without its moc. When the
# target's source list changes, drop its autogen stamp to force a rerun.
function(roster_autogen_follows_sources _target)
    get_target_property(_sources ${_target} SOURCES)
    list(SORT _sources)
    string(REPLACE ";" "\n" _list "${_sources}")
    set(_file ${CMAKE_CURRENT_BINARY_DIR}/${_target}_sources.txt)
    set(_old "")
    if(EXISTS ${_file})
        file(READ ${_file} _old)
    endif()
    if(NOT _old STREQUAL "${_list}\n")
        file(WRITE ${_file} "${_list}\n")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${_target}_autogen/timestamp)
    endif()
endfunction()
