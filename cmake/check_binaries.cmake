# Fails when a program or shared library may load a library from a folder
# its user did not choose, or lacks the loader's hardening. Run by CTest on
# the build tree and on an install of it, and by scripts/test-package on the
# installed package:
#   cmake -DREADELF=readelf [-DFOLDERS=...] [-DFILES=...]
#         [-DINSTALL_FROM=BUILD -DINSTALL_TO=DIR] -P cmake/check_binaries.cmake
#
# FOLDERS are searched for ELF programs and shared objects (CMake's own
# CMakeFiles folders, with its compiler probes and object files, are left
# out); FILES are checked when they are ELF programs or shared objects, and
# skipped otherwise, so a package's whole file list can be given.
# INSTALL_FROM is first installed into INSTALL_TO (emptied), which is then
# searched too: installing rewrites the library search path.
#
# Every binary must:
# - search no relative folder for libraries: a RUNPATH or RPATH entry that
#   is empty (read as the current folder by the loader), ".", or any other
#   path not starting with "/" ($ORIGIN included: nothing of the project is
#   a shared library that the programs link);
# - bind every symbol at load (BIND_NOW) and have read-only relocations
#   (GNU_RELRO), as Debian's hardening asks.
cmake_minimum_required(VERSION 3.25)

if(NOT READELF)
  find_program(READELF readelf REQUIRED)
endif()

# Whether `file` is an ELF program or shared object, not an object file.
function(orvane_is_linked_elf file result)
  set(${result} FALSE PARENT_SCOPE)
  if(IS_DIRECTORY "${file}" OR NOT EXISTS "${file}")
    return()
  endif()
  file(READ "${file}" header LIMIT 18 HEX)
  if(NOT header MATCHES "^7f454c46")
    return()
  endif()
  # e_type, the two bytes at offset 16, in the file's byte order (EI_DATA).
  string(SUBSTRING "${header}" 10 2 byte_order)
  string(SUBSTRING "${header}" 32 4 type)
  if(byte_order STREQUAL "02")
    set(executable "0002")
    set(shared "0003")
  else()
    set(executable "0200")
    set(shared "0300")
  endif()
  if(type STREQUAL executable OR type STREQUAL shared)
    set(${result} TRUE PARENT_SCOPE)
  endif()
endfunction()

set(binaries)
foreach(file IN LISTS FILES)
  orvane_is_linked_elf("${file}" linked)
  if(linked)
    list(APPEND binaries "${file}")
  endif()
endforeach()

if(INSTALL_FROM)
  file(REMOVE_RECURSE "${INSTALL_TO}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} --install "${INSTALL_FROM}" --prefix "${INSTALL_TO}"
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install ${INSTALL_FROM} failed: ${error}")
  endif()
  list(APPEND FOLDERS "${INSTALL_TO}")
endif()

foreach(folder IN LISTS FOLDERS)
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${folder}/*")
  foreach(file IN LISTS files)
    # The install made above is searched as a folder of its own.
    if(file MATCHES "/CMakeFiles/" OR (INSTALL_TO AND NOT folder STREQUAL INSTALL_TO
                                        AND file MATCHES "^${INSTALL_TO}/"))
      continue()
    endif()
    orvane_is_linked_elf("${file}" linked)
    if(linked)
      list(APPEND binaries "${file}")
    endif()
  endforeach()
endforeach()

if(NOT binaries)
  message(FATAL_ERROR "no program or shared library found in ${FOLDERS} ${FILES}")
endif()

set(faults "")
foreach(binary IN LISTS binaries)
  execute_process(COMMAND ${READELF} -W --dynamic --program-headers "${binary}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE elf ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    string(APPEND faults "  ${binary}: readelf failed: ${error}\n")
    continue()
  endif()
  string(REGEX MATCHALL "Library (runpath|rpath): \\[[^\n]*\\]" paths "${elf}")
  foreach(path IN LISTS paths)
    string(REGEX REPLACE "^Library [a-z]+: \\[(.*)\\]$" "\\1" entries "${path}")
    # Entries are separated by ":"; "a::b" holds an empty one, and so does
    # a path that is empty as a whole.
    string(REPLACE ":" ";" entries "${entries}")
    if(entries STREQUAL "")
      set(entries ";")
    endif()
    foreach(entry IN LISTS entries)
      if(NOT entry MATCHES "^/")
        string(APPEND faults "  ${binary}: searches a relative folder for libraries "
                             "(\"${entry}\" in ${path})\n")
        break()
      endif()
    endforeach()
  endforeach()
  if(NOT elf MATCHES "\\(FLAGS\\)[^\n]*BIND_NOW" AND NOT elf MATCHES "\\(FLAGS_1\\)[^\n]* NOW")
    string(APPEND faults "  ${binary}: no immediate binding (link with -z now)\n")
  endif()
  if(NOT elf MATCHES "\n *GNU_RELRO ")
    string(APPEND faults "  ${binary}: no read-only relocations (link with -z relro)\n")
  endif()
endforeach()

list(LENGTH binaries count)
if(faults)
  message(FATAL_ERROR "Of ${count} programs and shared libraries:\n${faults}")
endif()
message(STATUS "${count} programs and shared libraries checked")
