# libFuzzer comes with clang; other compilers skip the fuzz targets.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
check_cxx_source_compiles([[
#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }
]] ORVANE_HAS_LIBFUZZER)
unset(CMAKE_REQUIRED_FLAGS)

if(ORVANE_HAS_LIBFUZZER)
  # The libraries get the fuzzer's coverage hooks; only the targets link its main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
else()
  message(STATUS "libFuzzer not supported by this compiler: no fuzz targets")
endif()
