# How every program and library of the tree is linked on an ELF system:
# immediate binding and read-only relocations, as Debian hardens its own
# packages. The tables the loader fills are made read-only before the first
# line of the program runs, in the programs and in the letter module alike
# (the package's CMAKE_EXE_LINKER_FLAGS reach only the programs). It costs
# a few milliseconds at start-up.
#
# cmake/check_binaries.cmake, run by CTest on every binary of the tree and of
# an install of it, checks these flags and that no binary searches a
# relative folder for libraries (see CMAKE_INSTALL_RPATH in CMakeLists.txt).
if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
