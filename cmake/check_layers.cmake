# Fails when a source file includes a header of a layer above its own, so
# that the folder list keeps telling the architecture. Run by CTest:
#   cmake -DSOURCE_DIR=... -P cmake/check_layers.cmake
#
# Each layer names the layers it may include besides itself; `orvane` is the
# generated build_info.h. tests/ and bench/ may include everything.
# random/ sits beside the layers, for tests and benchmarks only: it includes
# none of them, and no layer includes it.
cmake_minimum_required(VERSION 3.25)

set(allowed_texts "")
set(allowed_files "")
set(allowed_model "texts")
set(allowed_settings "files;texts;orvane")
set(allowed_cases "files;model;settings;texts;orvane")
set(allowed_audit "cases;files;model;texts")
set(allowed_report "files;model;settings;texts")
set(allowed_layout "model;texts")
set(allowed_ui "layout;audit;cases;model;report;settings;texts;files;orvane")
set(allowed_app "ui;layout;audit;cases;model;report;settings;texts;files;orvane")
set(allowed_cli "audit;cases;model;report;settings;texts;files;orvane")
set(allowed_web "layout;model;report;settings;texts;orvane")
set(allowed_random "")
set(layers texts files model settings cases audit report layout ui app cli web random)

set(faults "")
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^/\"]+)/.*" "\\1" included "${line}")
      if(NOT included STREQUAL layer AND NOT included IN_LIST allowed_${layer})
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
        string(APPEND faults "  ${shown}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "A layer includes a layer above it or beside it:\n${faults}")
endif()
