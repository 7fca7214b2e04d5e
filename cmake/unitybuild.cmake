# Every file of a library parses the same headers and compiles the same Qt
# templates again; in batches of a few files, one compiler run does that once
# for all of them. A whole build (scripts/build.sh) turns it on; without it a
# developer's one-file change rebuilds only that file. Programs and tests,
# of one or two files each, stay as they are.
#
# A file that cannot share a batch (a helper of the same name as a
# neighbour's, a macro that would leak) is marked in its folder's
# CMakeLists.txt with SKIP_UNITY_BUILD_INCLUSION; the sanitizer copies of that
# folder follow the mark.
option(ORLYN_UNITY "Compile each library's files in batches" OFF)
set(ORLYN_UNITY_BATCH 8 CACHE STRING "Files in one batch of a library")

function(orlyn_unity_build)
  if(NOT ORLYN_UNITY)
    return()
  endif()
  _orlyn_pch_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY)$" OR target MATCHES "^orlyn_pch_")
      continue()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ORLYN_UNITY_BATCH})
    if(target MATCHES "^(orlyn_.+)_asan_objects$")
      get_target_property(library_dir ${CMAKE_MATCH_1} SOURCE_DIR)
      get_target_property(own_dir ${target} SOURCE_DIR)
      get_target_property(sources ${target} SOURCES)
      foreach(source IN LISTS sources)
        get_source_file_property(alone ${source} DIRECTORY ${library_dir} SKIP_UNITY_BUILD_INCLUSION)
        if(alone)
          set_source_files_properties(${source} DIRECTORY ${own_dir} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()
