# norvik_library(NAME [QT] [SOURCES file...] [HEADERS file...] [LINKS target...])
#
# A static library of the current folder's files (an interface library when it has no
# sources). Its headers are included as "folder/Header.h", and only the library itself and
# what links it can reach them: each library has an include root of its own in the build
# tree, holding links to the headers it lists and to nothing else. So an include of a
# header from a library that is not linked (a higher layer, a window from a core file)
# fails to compile, and a library without QT never sees Qt's include path. A header nobody
# lists cannot be included as "folder/Header.h" at all.
function(norvik_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "SOURCES;HEADERS;LINKS")
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS arg_HEADERS)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${folder}/${header} SYMBOLIC COPY_ON_ERROR)
  endforeach()

  set(scope PUBLIC)
  if(arg_SOURCES)
    add_library(${name} STATIC ${arg_SOURCES})
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${root})
  target_link_libraries(${name} ${scope} ${arg_LINKS})
  if(arg_QT)
    target_link_libraries(${name} ${scope} Qt6::Widgets)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()

  # Each header also compiles on its own with only this library's links, so a header that
  # reaches above its library fails even where only higher libraries include it.
  set(checks)
  foreach(header IN LISTS arg_HEADERS)
    set(check ${CMAKE_CURRENT_BINARY_DIR}/${name}_headers/${header}.cpp)
    file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${folder}/${header}\"\n")
    list(APPEND checks ${check})
  endforeach()
  if(checks)
    add_library(${name}_headers OBJECT ${checks})
    target_link_libraries(${name}_headers PRIVATE ${name})
    # Only the parse counts: no optimising, no debug information.
    if(NOT MSVC)
      target_compile_options(${name}_headers PRIVATE -O0 -g0)
    endif()
  endif()
endfunction()
