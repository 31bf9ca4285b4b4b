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
