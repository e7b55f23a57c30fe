# Fails when a C++ file of the project differs from what clang-format makes of it.
# cmake -DROOT=<source folder> -DCLANG_FORMAT=<program> -P check_format.cmake
file(GLOB_RECURSE files LIST_DIRECTORIES false
  "${ROOT}/src/*.h" "${ROOT}/src/*.cpp" "${ROOT}/tools/*.h" "${ROOT}/tools/*.cpp"
  "${ROOT}/tests/*.h" "${ROOT}/tests/*.cpp" "${ROOT}/bench/*.h" "${ROOT}/bench/*.cpp")
list(FILTER files EXCLUDE REGEX "/node_modules/|/build/")
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${files} RESULT_VARIABLE result ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${out}\nRun clang-format-19 -i on the files above.")
endif()
