# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# cmake -DREADELF=<readelf> -DLIBRARY=<shared library> -DOBJECTS=<its objects> -P PacedCheckMap.cmake
# After the link: each function that the objects mark PACED_API is exported,
# where src/paced.map would hide one that it does not name.
function(functions out)
    # Not COMMAND_ERROR_IS_FATAL, which a subproject's CMake 3.18 lacks.
    execute_process(COMMAND ${READELF} -sW ${ARGN} OUTPUT_VARIABLE table RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${READELF} cannot read ${ARGN}")
    endif()
    string(REGEX MATCHALL "FUNC +GLOBAL +DEFAULT +[0-9]+ [^@\n]+" found "${table}")
    list(TRANSFORM found REPLACE ".* " "")
    set(${out} ${found} PARENT_SCOPE)
endfunction()
functions(marked ${OBJECTS})
functions(exported --dyn-syms ${LIBRARY})
list(REMOVE_ITEM marked ${exported})
if(marked)
    message(FATAL_ERROR "${LIBRARY} does not export ${marked}, which its header marks PACED_API: "
                        "give it an entry in src/paced.map (CONTRIBUTING.md, Changing the public interface)")
endif()
