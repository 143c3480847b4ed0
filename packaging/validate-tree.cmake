# Installs the build tree BUILD_DIR under ROOT/usr, as the package would, and runs VALIDATE
# (a command list that ends with the tree to check) on ROOT.
foreach(var BUILD_DIR ROOT VALIDATE)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "validate-tree.cmake needs -D ${var}=...")
    endif()
endforeach()

file(REMOVE_RECURSE ${ROOT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${ROOT}/usr
                OUTPUT_QUIET
                RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "installing into ${ROOT} failed")
endif()
execute_process(COMMAND ${VALIDATE} ${ROOT} RESULT_VARIABLE valid)
if(NOT valid EQUAL 0)
    message(FATAL_ERROR "${ROOT} does not validate")
endif()
