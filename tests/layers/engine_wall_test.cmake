# The engine's wall as the build keeps it, through the build tool the engine
# is built with: the small engine source that includes a window header from
# the top of the tree (tests/layers/engine_wall/games) does not compile,
# naming the header; the one that includes an engine header does. (An
# include written from the file's own folder is refused by
# tools/check_layers.sh.)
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
  message(FATAL_ERROR "an engine source compiles with a window header:\n${text}")
endif()
if(NOT text MATCHES "games/windows/game_page\\.h: No such file")
  message(FATAL_ERROR "the engine source with a window header failed for another reason:\n${text}")
endif()
message(STATUS "\"games/windows/game_page.h\" in an engine source does not compile")
