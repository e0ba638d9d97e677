# Language level, warnings and code generation for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
# Static libraries compile side by side instead of waiting for each other.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

add_compile_options(
  -Wall -Wextra
  # g++ 12 reports overlapping copies that cannot happen in "literal" + std::string.
  -Wno-restrict
  # The same seed must give the same pixels on every machine.
  -ffp-contract=off
  # Errors and log lines name their file from the repository's root; ccache may pass "../src/...".
  "-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=" -fmacro-prefix-map=../=)

if(KVT_WERROR)
  add_compile_options(-Werror)
endif()

if(KVT_SANITIZERS)
  add_compile_options(-fsanitize=${KVT_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -Wno-maybe-uninitialized)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${KVT_SANITIZERS})
endif()
