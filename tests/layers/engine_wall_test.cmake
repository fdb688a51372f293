# The engine's wall as the build keeps it, through the build tool and the
# compiler launcher the engine is built with: the small engine folder's
# source that includes a window header from its own folder
# (tests/layers/engine_wall/games) does not compile, naming the header; the
# one that includes an engine header from the top of the tree does.
#   cmake -DBUILD_DIR=BUILD -P engine_wall_test.cmake

# build(TARGET RESULT OUT): builds TARGET of the build folder.
function(build target result out)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
                  RESULT_VARIABLE code OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(${result} ${code} PARENT_SCOPE)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

build(engine_wall_taken code text)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "an engine source including an engine header does not compile:\n${text}")
endif()
build(engine_wall_refused code text)
if(code EQUAL 0)
  message(FATAL_ERROR "an engine source compiles with a window header written from its own folder:\n${text}")
endif()
if(NOT text MATCHES "windows/wall_window\\.h: No such file")
  message(FATAL_ERROR "the engine source with a window header failed for another reason:\n${text}")
endif()
message(STATUS "\"windows/wall_window.h\" from an engine source's own folder does not compile")
