# Nearly every file of the project includes Qt's headers, and parsing them is
# most of a file's compile time. The common Qt and standard headers are
# compiled once per family of targets (whether a target sees Qt Widgets) in a
# small donor target, and every target of that family reuses the donor's
# result. Targets built for a sanitizer parse their headers themselves under
# GCC 12, which crashes on some of them with the headers precompiled; clang
# gives each sanitizer its own families, whose donors are built for it (clang
# refuses headers precompiled for another sanitizer).
#
# A reused header is valid only where the compiler's options and the macros
# it reads match the donor's; where they do not, GCC ignores it and parses the
# headers as text, which is slower but the same program (clang stops with an
# error instead, so a mismatch shows at once). A family's headers
# are ones every member can reach, so that fallback always compiles. Tests
# have families of their own with QtTest in: its header changes with the Qt
# modules a test sees (Gui, Widgets, Network) and reads the test folders'
# macros, which tests/CMakeLists.txt makes the same for every test.
option(ORLYN_PCH "Precompile the common Qt and standard headers" ON)

set(ORLYN_PCH_STD <algorithm> <functional> <memory> <optional> <utility> <vector> <cmath>)
set(ORLYN_PCH_CORE <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QJsonArray>
  <QJsonDocument> <QJsonObject> <QList> <QMutex> <QObject> <QPointer> <QRegularExpression> <QSet> <QString>
  <QStringList> <QTimer> <QUrl> <QVariant>)
set(ORLYN_PCH_WIDGETS <QApplication> <QColor> <QFrame> <QGuiApplication> <QHBoxLayout> <QImage> <QLabel>
  <QPainter> <QPushButton> <QScreen> <QToolButton> <QVBoxLayout> <QWidget>)

# The Qt modules whose headers `target` compiles against: its own links and,
# through the project's libraries, their public ones. Link-only items do not
# count: their headers are not on the include path.
function(_orlyn_pch_modules target out)
  get_property(known GLOBAL PROPERTY _orlyn_pch_modules_${target} SET)
  if(known)
    get_property(result GLOBAL PROPERTY _orlyn_pch_modules_${target})
    set(${out} "${result}" PARENT_SCOPE)
    return()
  endif()
  # Guard against cycles while this target is walked.
  set_property(GLOBAL PROPERTY _orlyn_pch_modules_${target} "")
  set(result)
  get_target_property(imported ${target} IMPORTED)
  if(imported)
    foreach(module IN ITEMS Core Gui Widgets Network Test)
      if(target STREQUAL "Qt6::${module}" OR target STREQUAL "Qt::${module}")
        list(APPEND result ${module})
      endif()
    endforeach()
    if("Widgets" IN_LIST result)
      list(APPEND result Gui Core)
    elseif(result)
      list(APPEND result Core)
    endif()
    # GLib's headers name things `signals`, which Qt's headers, included
    # first, would have made a keyword.
    get_target_property(includes ${target} INTERFACE_INCLUDE_DIRECTORIES)
    if("${includes}" MATCHES "glib-2\\.0")
      list(APPEND result GLib)
    endif()
    # OpenMP changes the language the headers are read in: clang refuses (and
    # clang 14 crashes on) headers precompiled without it.
    get_target_property(options ${target} INTERFACE_COMPILE_OPTIONS)
    if("${options}" MATCHES "openmp")
      list(APPEND result OpenMP)
    endif()
  else()
    get_target_property(type ${target} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(own ${target} LINK_LIBRARIES)
      if(own)
        list(APPEND links ${own})
      endif()
    endif()
    get_target_property(public ${target} INTERFACE_LINK_LIBRARIES)
    if(public)
      list(APPEND links ${public})
    endif()
    foreach(item IN LISTS links)
      if(item MATCHES "^\\$<LINK_ONLY:" OR NOT TARGET "${item}")
        continue()
      endif()
      _orlyn_pch_modules("${item}" sub)
      list(APPEND result ${sub})
    endforeach()
  endif()
  list(REMOVE_DUPLICATES result)
  set_property(GLOBAL PROPERTY _orlyn_pch_modules_${target} "${result}")
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Tests and the AddressSanitizer copies compile unoptimised (tests/CMakeLists.txt);
# ThreadSanitizer's keep their optimisation, without which they run too slowly.
# A family's donor and members agree, since clang refuses headers precompiled
# with another optimisation.
function(_orlyn_pch_unoptimised family out)
  if(family MATCHES "_address$" OR (family MATCHES "^test_" AND NOT family MATCHES "_thread$"))
    set(${out} ON PARENT_SCOPE)
  else()
    set(${out} OFF PARENT_SCOPE)
  endif()
endfunction()

# The donor of one family, made at its first member.
function(_orlyn_pch_donor family modules out)
  set(donor orlyn_pch_${family})
  if(NOT TARGET ${donor})
    set(source ${CMAKE_BINARY_DIR}/pch/${family}.cpp)
    file(WRITE ${source} "// Compiles only the precompiled headers of its family.\n")
    add_library(${donor} STATIC ${source})
    set_target_properties(${donor} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
    set(headers ${ORLYN_PCH_STD} ${ORLYN_PCH_CORE})
    set(libs Qt6::Core)
    if("Widgets" IN_LIST modules)
      list(APPEND headers ${ORLYN_PCH_WIDGETS})
      list(APPEND libs Qt6::Widgets)
    endif()
    # A test family's QtTest reads which of these modules its tests see.
    if(family MATCHES "^test_")
      list(APPEND headers <QTest> <QSignalSpy>)
      list(APPEND libs Qt6::Test)
      if("Gui" IN_LIST modules)
        list(APPEND libs Qt6::Gui)
      endif()
      if("Network" IN_LIST modules)
        list(APPEND libs Qt6::Network)
      endif()
    endif()
    target_link_libraries(${donor} PRIVATE ${libs})
    if(family MATCHES "_(address|thread)$")
      target_compile_options(${donor} PRIVATE -fsanitize=${CMAKE_MATCH_1})
    endif()
    _orlyn_pch_unoptimised(${family} unoptimised)
    if(unoptimised)
      target_compile_options(${donor} PRIVATE -O0)
    endif()
    target_precompile_headers(${donor} PRIVATE ${headers})
  endif()
  set(${out} ${donor} PARENT_SCOPE)
endfunction()

function(_orlyn_pch_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _orlyn_pch_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Gives every C++ target of the project its family's precompiled headers.
function(orlyn_precompile_headers)
  if(NOT ORLYN_PCH)
    return()
  endif()
  _orlyn_pch_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    # Targets that see GLib or OpenMP, hide Qt's keywords or their own
    # symbols, or are built for a sanitizer by GCC, keep parsing their headers
    # themselves.
    get_target_property(definitions ${target} COMPILE_DEFINITIONS)
    get_target_property(options ${target} COMPILE_OPTIONS)
    if("${definitions}" MATCHES "QT_NO_KEYWORDS")
      continue()
    endif()
    # The program's loadable modules hide their symbols, and clang refuses
    # headers precompiled with the default visibility.
    get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
    if(visibility)
      continue()
    endif()
    set(sanitizer)
    if("${options}" MATCHES "-fsanitize=(address|thread)")
      set(sanitizer ${CMAKE_MATCH_1})
    elseif("${options}" MATCHES "-fsanitize")
      continue()
    endif()
    if(sanitizer AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      continue()
    endif()
    _orlyn_pch_modules(${target} modules)
    if(NOT "Core" IN_LIST modules OR "GLib" IN_LIST modules OR "OpenMP" IN_LIST modules)
      continue()
    endif()
    set(family core)
    if("Widgets" IN_LIST modules)
      set(family widgets)
    endif()
    if("Test" IN_LIST modules)
      if(family STREQUAL "core" AND "Gui" IN_LIST modules)
        set(family gui)
      endif()
      set(family test_${family})
      if("Network" IN_LIST modules)
        string(APPEND family _network)
      endif()
    endif()
    if(sanitizer)
      string(APPEND family _${sanitizer})
    endif()
    _orlyn_pch_donor(${family} "${modules}" donor)
    target_precompile_headers(${target} REUSE_FROM ${donor})
    _orlyn_pch_unoptimised(${family} unoptimised)
    if(unoptimised)
      target_compile_options(${target} PRIVATE -O0)
    endif()
    # A program's moc file is nearly always empty (a test includes its own),
    # and loading the precompiled headers costs such a file seconds.
    get_target_property(automoc ${target} AUTOMOC)
    if(type STREQUAL "EXECUTABLE" AND automoc)
      get_target_property(binary_dir ${target} BINARY_DIR)
      set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()
