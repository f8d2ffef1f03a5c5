# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# Run by CPack on the staged files before it packs them: strips them as
# Debian's packaging does, so that no .comment or .note section is left in
# the program, the shared library or any object of the archive.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
    if(IS_SYMLINK "${file}")
        continue()
    elseif(file MATCHES "\\.a$")
        set(options --strip-debug --enable-deterministic-archives)
    elseif(file MATCHES "/bin/[^/]+$" OR file MATCHES "\\.so\\.[0-9.]+$")
        set(options --strip-unneeded)
    else()
        continue()
    endif()
    execute_process(COMMAND "${CPACK_PACED_STRIP}" ${options}
                            --remove-section=.comment --remove-section=.note "${file}"
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "cannot strip ${file}")
    endif()
endforeach()
