# SPDX-License-Identifier: MIT
option(PACED_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# What every target of the project shares: the language level, the warnings
# and, when asked for, the sanitizers. None of it reaches a consumer: the
# public headers need no more than C++11.
function(paced_target_defaults target)
    target_compile_features(${target} PRIVATE cxx_std_20)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
    target_compile_options(${target} PRIVATE
        $<$<CXX_COMPILER_ID:MSVC>:/W4 /permissive->
        $<$<NOT:$<CXX_COMPILER_ID:MSVC>>:-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion
                                          -Wshadow -Wold-style-cast>)
    if(PACED_SANITIZE)
        if(MSVC)
            target_compile_options(${target} PRIVATE /fsanitize=address)
        else()
            set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
            target_compile_options(${target} PRIVATE ${sanitizers} -fno-omit-frame-pointer)
            target_link_options(${target} PRIVATE ${sanitizers})
        endif()
    endif()
endfunction()
