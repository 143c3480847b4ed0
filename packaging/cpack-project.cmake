# Read by cpack as it starts (the "package" target runs it too): what the Debian package cannot
# be right without, and the time stamps that make it repeat.

# Without dpkg-shlibdeps the package would depend on none of the libraries the program links, and
# CPack would only say so in passing; without file it finds no program to ask about.
set(missing_tools)
foreach(tool dpkg-shlibdeps file)
    find_program(rebus_tool_${tool} ${tool} NO_CACHE NO_CMAKE_SYSTEM_PATH)
    if(NOT rebus_tool_${tool})
        list(APPEND missing_tools ${tool})
    endif()
endforeach()
if(missing_tools)
    list(JOIN missing_tools " and " missing_tools)
    # The leading space keeps CMake from folding the line.
    message(FATAL_ERROR " rebus: the Debian package needs ${missing_tools}: run 'apt-get install dpkg-dev file' as root, then build the package again")
endif()

# Every time stamp in the package is the last commit's (Debian's tools read SOURCE_DATE_EPOCH
# the same way), so that two builds of one commit give the same package byte for byte. Outside
# a git checkout, the date of the release's changelog entry; one set by the caller wins.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_REBUS_SOURCE_DIR}" log -1 --format=%ct
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE git_status ERROR_QUIET)
    if(NOT git_status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
        set(epoch "${CPACK_REBUS_RELEASE_EPOCH}")
    endif()
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
