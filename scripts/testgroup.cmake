# Test files of one folder compiled together: one translation unit and one
# program for several tests, so that Qt's headers and the templates they
# instantiate are compiled once for all of them instead of once per test.
#
# Included by tests/CMakeLists.txt for orlyn_test_shareable; run as
#   cmake -DOUT=<group.cpp> -DNAMES=<a|b|…> -DSOURCES=<a.cpp|b.cpp|…> -P testgroup.cmake
# at build time, it writes the group's source from its members' current text:
# first every header the members include, then each member in a namespace of
# its own (its file-local helpers do not meet a neighbour's, and its headers,
# already read, are not read again inside it) with its main renamed and kept
# under its test's name (tests/testgroup.h).

# Why `source` cannot share a program, or "" when it can. Each reason is a
# construct that a namespace around the file breaks or that leaks into the
# files after it.
function(orlyn_test_shareable source out)
  file(READ ${source} text)
  string(REGEX MATCHALL "(QTEST_(GUILESS_|APPLESS_)?MAIN|int[ \t]+main)[ \t]*\\(" mains "${text}")
  list(LENGTH mains main_count)
  if(text MATCHES "Q_DECLARE_(METATYPE|INTERFACE|TYPEINFO)")
    # Their specialisations belong in Qt's namespace, not the test's.
    set(reason "declares a Qt type trait")
  elseif(text MATCHES "template[ \t\n]*<[ \t\n]*>")
    set(reason "specialises a template")
  elseif(text MATCHES "(^|\n)[ \t]*#[ \t]*(define|undef|if|pragma)")
    set(reason "has preprocessor directives besides includes")
  elseif(text MATCHES "application(File|Dir)Path")
    # Started again by path, it would be the group, not the test.
    set(reason "uses its own program's path")
  elseif(NOT main_count EQUAL 1)
    set(reason "does not define main once")
  else()
    set(reason "")
    # `::name` is the global namespace, where the system's functions still
    # are but the file's own no longer: a name the file defines itself.
    string(REGEX MATCHALL "(^|[^A-Za-z0-9_>:])::[A-Za-z_][A-Za-z0-9_]*" globals "${text}")
    foreach(global IN LISTS globals)
      string(REGEX REPLACE "^.*::" "" global "${global}")
      if(text MATCHES "[A-Za-z0-9_>&*][ \t\n]+${global}[ \t]*\\(")
        set(reason "names its own ${global} in the global namespace")
        break()
      endif()
    endforeach()
  endif()
  set(${out} "${reason}" PARENT_SCOPE)
endfunction()

function(_orlyn_test_group_write out names sources)
  set(includes)
  set(members)
  foreach(name source IN ZIP_LISTS names sources)
    orlyn_test_shareable(${source} reason)
    if(reason)
      message(FATAL_ERROR "${source} ${reason}, so it cannot share a program any more: run cmake again, "
        "which gives it one of its own.")
    endif()
    get_filename_component(dir ${source} DIRECTORY)
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
        list(APPEND includes "#include <${CMAKE_MATCH_1}>")
      elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(header ${CMAKE_MATCH_1})
        # The moc output of the member's own classes belongs inside its namespace.
        if(header MATCHES "\\.moc$")
          continue()
        endif()
        # A header beside the member is found first from there, as the
        # member itself finds it.
        if(EXISTS ${dir}/${header})
          get_filename_component(header ${dir}/${header} ABSOLUTE)
        endif()
        list(APPEND includes "#include \"${header}\"")
      endif()
    endforeach()
    # Inside an unnamed namespace, as the file's own program was alone: its
    # names are its file's, and a class of it may hold the file's unnamed helpers.
    string(APPEND members "\nnamespace {\nnamespace orlyn_group_${name} {\n#define main orlyn_group_main\n"
      "#include \"${source}\"\n#undef main\n} // namespace orlyn_group_${name}\n"
      "[[maybe_unused]] const bool orlyn_group_${name}_added =\n"
      "    TestGroup::add(\"${name}\", &orlyn_group_${name}::orlyn_group_main);\n} // namespace\n")
  endforeach()
  list(REMOVE_DUPLICATES includes)
  list(JOIN includes "\n" include_text)
  file(WRITE ${out} "// Written by scripts/testgroup.cmake from its members; do not edit.\n${include_text}\n"
    "#include \"testgroup.h\"\n${members}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  string(REPLACE "|" ";" names "${NAMES}")
  string(REPLACE "|" ";" sources "${SOURCES}")
  _orlyn_test_group_write(${OUT} "${names}" "${sources}")
endif()
